#pragma once

#include "DungeonModes.h"
#include "MonsterSlotInfo.h"
#include "cocoa/CCObject.h"

#include <string>
#include <utility>

namespace engine {
class CCDictionary;
}
namespace out_base {
class Dungeon;
}
class MapData;

namespace qorv {

class DungeonTaskInfo;

// The player's progress in the copies of one mode as the server reports it, combined with the
// mode's tables: open and finished maps, the current chapter and its five fights (four monsters,
// then the boss), their texts and awards, and the resets.
template <typename Mode>
class DungeonProgress : public engine::CCObject {
public:
    static const int kSlotCount = 5;

    ~DungeonProgress() override;

    // Asks for the list once per login.
    void requestDungeonList();
    void setDungeonList(const typename Mode::ListReply& message);
    void addDungeons(const typename Mode::AddReply& message);
    void setDungeons(const typename Mode::SetReply& message);
    void setResetPrice(int gold) { m_resetPrice = gold; }
    int getResetPrice() const { return m_resetPrice; }
    void notifyResetDone();
    void onExecuteDungeon() {}
    bool isLoaded() const { return m_loaded; }

    // A new list of the mode's maps that the caller owns.
    MapData* createMapData() const;
    void selectChapter(int chapterId);
    // The status of the slot's task, -1 when the server has not reported it; an open task
    // becomes the current one.
    int selectTask(int slot);
    int getCurrentChapterId() const { return m_currentChapterId; }
    int getCurrentTaskIndex() const { return m_currentTaskIndex; }
    int getCurrentTaskId() const;
    bool isChapterComplete(int chapterId) const;
    bool isChapterReached(int chapterId) const;
    bool hasTaskInChapter(int chapterId) const;
    bool hasCompletedTask() const;
    int getRemainingResetCount() const { return int(m_allCount) - int(m_resetCount); }
    std::string getChapterName(int chapterId) const;
    std::string getChapterDesc(int chapterId) const;
    std::string getMapBackground(int id) const;
    std::string getTaskDesc(int slot) const;
    std::string getTaskComment(int slot) const;
    // Experience and money of the slot's fight.
    std::pair<int, int> getTaskAwards(int slot) const;
    MonsterSlotInfo getMonsterSlotInfo(int slot) const;
    static MonsterShowInfo getMonsterShowInfo(int monsterId);

protected:
    DungeonProgress();
    // Back to the state before the first list (the re-login reset).
    void clear();

private:
    struct Slot {
        int taskId = 0;
        int status = 0;
    };
    template <typename Records>
    void applyChanges(const Records& records);
    void updateTaskInfo(const out_base::Dungeon& record);
    DungeonTaskInfo* taskInfo(int taskId) const;
    const DungeonTaskCfg* slotTask(int slot) const;
    // The chapter after the current one, when the current one is complete; 0 otherwise.
    int nextChapterOfCompleteCurrent() const;
    void moveToChapter(int chapterId);

    int m_resetPrice = 0;
    int m_currentChapterId = 0;
    int m_currentTaskIndex = 0;
    engine::CCDictionary* m_taskInfos = nullptr;
    Slot m_chapterSlots[kSlotCount];
    bool m_loaded = false;
    unsigned m_resetCount = 0;
    unsigned m_allCount = 0;
};

}  // namespace qorv
