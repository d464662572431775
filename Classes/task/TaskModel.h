#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "cocoa/CCObject.h"

#include "TaskExecuteResultInfo.h"
#include "TaskInfo.h"

namespace engine {
class CCDictionary;
}
namespace out_base {
class Task;
}

struct TaskCfg;

// The player's campaign: the tasks the server sent, the task being played, the last battle's
// result and the derived state of each chapter and map.
class TaskModel {
public:
    enum ObjectStatus { kClosed = 1, kOpen = 2, kCompleted = 3 };

    // Awards: what a reward the player received looks like on an award page.
    static constexpr int kItemAwardType = 101;
    class AwardData : public engine::CCObject {
    public:
        static AwardData* create();
        std::string name;
        std::string description;
        std::string picture;
        int star = 0;
        std::string attributeIcon;
        std::string valueText;
        std::string secondValueText;
        int type = 0;
    };
    // A new autoreleased dictionary of CCIntegers under "card_id", "card_type" and "item_id".
    static engine::CCDictionary* createAwardDictionary(uint32_t cardType, uint32_t cardId, uint32_t itemId);
    // The display record of the item (which wins) or card the dictionary names, autoreleased; null
    // for no dictionary or when the player holds nothing that matches.
    static AwardData* createAwardData(engine::CCDictionary* award);
    // The player holds the knight (type 0), the equipment (other types, id above 0) or the item.
    static bool hasAwardObject(uint32_t cardType, uint32_t cardId, uint32_t itemId);
    // A reward line and its tip: "%d" of the base followed by "+%d" of each bonus that is not 0;
    // the tip tells where the bonuses come from. The money twin names the second beauty rate.
    static std::pair<std::string, std::string> getBonusValueText(int base, int plus, int percent);
    static std::pair<std::string, std::string> getMoneyBonusValueText(int base, int plus, int percent);

    static TaskModel* getInstance();
    // The re-login reset: the next getInstance starts with no tasks.
    static void destroyInstance();

    void updateTaskFromMessage(const out_base::Task& task);
    void setTaskState(uint32_t id, uint32_t progress, uint32_t difficulty);
    // After a full task list: forgets the last result and plays on from the highest task.
    void onTaskListLoaded();
    void refreshChapterAndMapStatus();
    // Stores a battle's result; with result 0 moves the task and the current task on. The flag
    // becomes true when a chapter's boss task was played at the first difficulty.
    void applyExecuteResult(const brel::S2C_ExecuteTask& message, bool& bossAtFirstDifficulty);

    // False when neither the player's task nor a table row has that id.
    bool setCurrentTask(uint32_t id);
    bool retireTaskIfCompleted(uint32_t id);
    void advanceCurrentTask();
    bool isChapterCompletedBy(const TaskInfo& task) const;
    // The table's task that follows this one; -1 for none.
    int64_t getNextTaskId(uint32_t id) const;
    // The task to play after this one, stepping back to an unfinished one where the player has
    // not reached the next yet; -1 or 0 for none.
    int64_t findNextTask(uint32_t id) const;

    // Null for a task the player does not have.
    const TaskInfo* getTask(uint32_t id) const;
    size_t getTaskCount() const { return m_tasks.size(); }
    const TaskInfo* getCurrentTask() const { return m_currentTask ? &*m_currentTask : nullptr; }
    uint32_t getCurrentTaskId() const { return m_currentTask ? m_currentTask->getId() : 0; }
    uint32_t getCurrentDifficulty() const { return m_currentTask ? m_currentTask->getDifficulty() : 1; }
    uint32_t getCurrentProgress() const { return m_currentTask ? m_currentTask->getProgress() : 0; }
    const TaskExecuteResultInfo* getExecuteResult() const { return m_executeResult ? &*m_executeResult : nullptr; }
    // 0 for an id without status.
    int getChapterStatus(int chapterId) const;
    int getMapStatus(int mapId) const;
    // 0 when the task or its chapter has no row.
    int getChapterIdOfTask(uint32_t id) const;
    int getMapIdOfTask(uint32_t id) const;

private:
    TaskModel() = default;

    static const TaskCfg* taskRow(uint32_t id);
    static int statusOf(const std::map<int, int>& statuses, int id);
    void resetStatuses();
    void markTask(const TaskInfo& task, int& previousMap, bool& mapDone);

    std::map<uint32_t, TaskInfo> m_tasks;
    std::optional<TaskExecuteResultInfo> m_executeResult;
    std::optional<TaskInfo> m_currentTask;
    std::map<int, int> m_chapterStatus;
    std::map<int, int> m_mapStatus;
};
