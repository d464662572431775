#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cocoa/CCObject.h"

#include "TaskAwardData.h"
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
    using AwardData = TaskAwardData;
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
    // What a reward is: kind 1 a knight, 2 an equipment, 3 an item (which wins over a card), 0
    // nothing the player holds; and its name.
    enum AwardKind { kNoAward = 0, kKnightAward = 1, kEquipmentAward = 2, kItemAward = 3 };
    static std::pair<int, std::string> getAwardName(uint32_t cardType, uint32_t cardId, uint32_t itemId);
    // The experience and money of a reward in words: one text for each choice of the four bonuses
    // that are not 0, filled with the experience, its bonuses, the money and its bonuses.
    static std::string getAwardDescription(int exp, int additionalExp, int equipExp, int money, int additionalMoney,
                                           int equipMoney);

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

    // ---- What the task pages ask ----
    // The energy cost and the experience reward of the current task at its difficulty, the money
    // reward and the progress one execution adds; 0 without a row.
    int getEnergyCost() const;
    int getExpAward() const;
    int getMoneyAward() const;
    int getProgressStep() const;
    // Sends C2S_ExecuteTask for the current task (and the guide's step where the guide waits for
    // it); with too little energy it opens the purchase dialog instead. True when it was sent.
    bool executeCurrentTask();
    // After a task's execution was played: what follows it (see AfterState), then the current
    // task moves on when it is complete. True when a finished battle task was evaluated.
    bool prepareNextStep();
    enum AfterState { kAfterNothing = 0, kAfterProgress = 1, kAfterTaskFinished = 2, kAfterChapterFinished = 3 };
    int getAfterState() const { return m_afterState; }
    bool isMapChanged() const { return m_mapChanged; }
    // Forgets the last result and plays on from the highest task.
    void selectLatestTask();
    // A battle task whose next task lies in another chapter.
    bool isChapterLastTask(uint32_t id) const;
    // The first task from this one on, in id order, that is a chapter's boss; -1 for none or for
    // an id outside the table.
    int64_t getBossTaskFrom(uint32_t id) const;
    // The current task is the fresh first task of a map the player has not played yet.
    bool isCurrentTaskNewMapStart() const;
    // The last of the player's tasks of the chapter that is short of 100 and does not complete
    // the chapter; 0 for none.
    uint32_t getUnfinishedTaskInChapter(int chapterId) const;
    // (child id - 1, difficulty) of a task the player has; false and (0, 1) otherwise.
    bool getTaskChildAndDifficulty(uint32_t id, int& child, int& difficulty) const;
    // The first unbroken run, in chapter-id order, of the chapters on the map.
    std::vector<int> getChapterIdsOfMap(int mapId) const;

private:
    TaskModel() = default;

    static const TaskCfg* taskRow(uint32_t id);
    static int scaledForDifficulty(int base, const TaskCfg& row, uint32_t difficulty);
    int afterStateOf(uint32_t played, int64_t next);
    static int statusOf(const std::map<int, int>& statuses, int id);
    void resetStatuses();
    void markTask(const TaskInfo& task, int& previousMap, bool& mapDone);

    std::map<uint32_t, TaskInfo> m_tasks;
    std::optional<TaskExecuteResultInfo> m_executeResult;
    std::optional<TaskInfo> m_currentTask;
    std::map<int, int> m_chapterStatus;
    std::map<int, int> m_mapStatus;
    int m_afterState = kAfterNothing;
    bool m_mapChanged = false;
};
