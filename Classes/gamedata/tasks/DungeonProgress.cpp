#include "DungeonProgress.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DungeonTaskInfo.h"
#include "MapData.h"
#include "MonsterConfigTable.h"
#include "Notification.h"
#include "NotificationManager.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"

#include <cstdlib>

using namespace engine;

namespace qorv {

namespace {

const unsigned kOpen = 2, kDefeated = 3;

}  // namespace

template <typename Mode>
DungeonProgress<Mode>::DungeonProgress() : m_taskInfos(new CCDictionary) {
    Mode::Chapters::getInstance();
    Mode::Maps::getInstance();
    Mode::Tasks::getInstance();
    MonsterConfigTable::getInstance();
}

template <typename Mode>
DungeonProgress<Mode>::~DungeonProgress() {
    CC_SAFE_RELEASE(m_taskInfos);
}

template <typename Mode>
void DungeonProgress<Mode>::clear() {
    m_loaded = false;
    m_resetPrice = m_currentChapterId = m_currentTaskIndex = 0;
    for (Slot& slot : m_chapterSlots) slot = Slot();
    m_resetCount = m_allCount = 0;
    m_taskInfos->release();
    m_taskInfos = new CCDictionary;
}

template <typename Mode>
void DungeonProgress<Mode>::requestDungeonList() {
    if (!m_loaded) Mode::sendList();
}

template <typename Mode>
void DungeonProgress<Mode>::updateTaskInfo(const out_base::Dungeon& record) {
    DungeonTaskInfo* info = taskInfo(int(record.id()));
    if (!info) {
        info = DungeonTaskInfo::create();
        m_taskInfos->setObject(info, int(record.id()));
    }
    info->id = record.id();
    info->status = record.status();
    info->count = record.count();
}

template <typename Mode>
DungeonTaskInfo* DungeonProgress<Mode>::taskInfo(int taskId) const {
    return static_cast<DungeonTaskInfo*>(m_taskInfos->objectForKey(taskId));
}

template <typename Mode>
void DungeonProgress<Mode>::setDungeonList(const typename Mode::ListReply& message) {
    m_resetCount = message.reset_count();
    m_allCount = message.all_count();
    if (m_resetPrice == 0) Mode::sendResetPrice();
    for (const auto& record : message.dungeon()) updateTaskInfo(record);
    if (!m_loaded) {
        m_loaded = true;
        Notification::post<Mode::kListLoaded>();
    }
}

template <typename Mode>
template <typename Records>
void DungeonProgress<Mode>::applyChanges(const Records& records) {
    for (const auto& record : records) {
        updateTaskInfo(record);
        for (Slot& slot : m_chapterSlots) {
            if (slot.taskId == int(record.id())) slot.status = int(record.status());
        }
    }
}

template <typename Mode>
int DungeonProgress<Mode>::nextChapterOfCompleteCurrent() const {
    if (!isChapterComplete(m_currentChapterId)) return 0;
    const DungeonChapterCfg* next =
        Mode::Chapters::getInstance()->getDungeonChapterCfgByFrontChapterId(m_currentChapterId);
    return next ? int(next->id) : 0;
}

template <typename Mode>
void DungeonProgress<Mode>::moveToChapter(int chapterId) {
    selectChapter(chapterId);
    if constexpr (Mode::kChapterMoved != 0) Notification::post<Mode::kChapterMoved>();
}

template <typename Mode>
void DungeonProgress<Mode>::addDungeons(const typename Mode::AddReply& message) {
    applyChanges(message.dungeon());
    if (message.dungeon_size() == 0) return;
    if (const int next = nextChapterOfCompleteCurrent()) moveToChapter(next);
}

template <typename Mode>
void DungeonProgress<Mode>::setDungeons(const typename Mode::SetReply& message) {
    applyChanges(message.dungeon());
    const int next = nextChapterOfCompleteCurrent();
    if (next && hasTaskInChapter(next)) moveToChapter(next);
}

template <typename Mode>
void DungeonProgress<Mode>::notifyResetDone() {
    Notification::post<Mode::kResetDone>();
}

template <typename Mode>
MapData* DungeonProgress<Mode>::createMapData() const {
    MapData* data = new MapData;
    data->notifyId = Mode::kMapNotify;
    data->isDungeon = true;
    data->titleTextId = Mode::kMapTitle;
    for (const auto& [id, map] : Mode::Maps::getInstance()->getDungeonMapCfgs()) {
        const DungeonChapterCfg* chapter = Mode::Chapters::getInstance()->getDungeonChapterCfgByMapId(int(id));
        if (!chapter) continue;  // a map no chapter names cannot be entered
        MapItem item;
        item.name = map->name;
        item.iconImage = map->icon_path;
        item.frontMapId = map->front_map_id;
        item.id = int(chapter->id);
        item.isOpen = isChapterReached(item.id);
        item.isComplete = isChapterComplete(item.id);
        if (Mode::kMapsHaveOpenLevel) item.openLevel = map->open_level;
        data->items.push_back(item);
    }
    return data;
}

template <typename Mode>
void DungeonProgress<Mode>::selectChapter(int chapterId) {
    m_currentChapterId = chapterId;
    int slot = 0;
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_taskInfos, element) {
        if (slot == kSlotCount) break;
        const DungeonTaskCfg* task = Mode::Tasks::getInstance()->getDungeonTaskCfg(element->getIntKey());
        if (!task || task->chapter_id != chapterId) continue;
        const int status = int(static_cast<DungeonTaskInfo*>(element->getObject())->status);
        m_chapterSlots[slot] = {element->getIntKey(), status};
        if (status == int(kOpen)) m_currentTaskIndex = slot;
        ++slot;
    }
}

template <typename Mode>
int DungeonProgress<Mode>::selectTask(int slot) {
    if (slot < 0 || slot >= kSlotCount) return -1;
    const DungeonTaskInfo* info = taskInfo(m_chapterSlots[slot].taskId);
    if (!info) return -1;
    if (info->status == kOpen) m_currentTaskIndex = slot;
    return int(info->status);
}

template <typename Mode>
int DungeonProgress<Mode>::getCurrentTaskId() const {
    return m_chapterSlots[m_currentTaskIndex].taskId;
}

template <typename Mode>
bool DungeonProgress<Mode>::isChapterComplete(int chapterId) const {
    for (const DungeonTaskCfg* task : Mode::Tasks::getInstance()->getDungeonTaskCfgsByChapterId(chapterId)) {
        const DungeonTaskInfo* info = taskInfo(int(task->id));
        if (!info || info->status != kDefeated) return false;
    }
    return true;
}

template <typename Mode>
bool DungeonProgress<Mode>::isChapterReached(int chapterId) const {
    for (const DungeonTaskCfg* task : Mode::Tasks::getInstance()->getDungeonTaskCfgsByChapterId(chapterId)) {
        const DungeonTaskInfo* info = taskInfo(int(task->id));
        if (info && (info->status == kOpen || info->status == kDefeated)) return true;
    }
    return false;
}

template <typename Mode>
bool DungeonProgress<Mode>::hasTaskInChapter(int chapterId) const {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_taskInfos, element) {
        const DungeonTaskCfg* task = Mode::Tasks::getInstance()->getDungeonTaskCfg(element->getIntKey());
        if (task && task->chapter_id == chapterId) return true;
    }
    return false;
}

template <typename Mode>
bool DungeonProgress<Mode>::hasCompletedTask() const {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(m_taskInfos, element) {
        if (static_cast<DungeonTaskInfo*>(element->getObject())->status == kDefeated) return true;
    }
    return false;
}

template <typename Mode>
std::string DungeonProgress<Mode>::getChapterName(int chapterId) const {
    const DungeonChapterCfg* chapter = Mode::Chapters::getInstance()->getDungeonChapterCfg(chapterId);
    return chapter ? chapter->name : "";
}

template <typename Mode>
std::string DungeonProgress<Mode>::getChapterDesc(int chapterId) const {
    const DungeonChapterCfg* chapter = Mode::Chapters::getInstance()->getDungeonChapterCfg(chapterId);
    return chapter ? chapter->desc : "";
}

template <typename Mode>
std::string DungeonProgress<Mode>::getMapBackground(int id) const {
    if (!Mode::Chapters::getInstance()->getDungeonChapterCfgByMapId(id)) return "";
    const DungeonMapCfg* map = Mode::Maps::getInstance()->getDungeonMapCfg(id);
    return map ? map->bg_path : "";
}

template <typename Mode>
const DungeonTaskCfg* DungeonProgress<Mode>::slotTask(int slot) const {
    if (slot < 0 || slot >= kSlotCount) return nullptr;
    return Mode::Tasks::getInstance()->getDungeonTaskCfg(m_chapterSlots[slot].taskId);
}

template <typename Mode>
std::string DungeonProgress<Mode>::getTaskDesc(int slot) const {
    const DungeonTaskCfg* task = slotTask(slot);
    if (!task) return "";
    if (task->desc1.empty()) return task->desc;
    const double draw = std::rand() / 2147483648.0;
    return draw > 0.5 ? task->desc1 : task->desc;
}

template <typename Mode>
std::string DungeonProgress<Mode>::getTaskComment(int slot) const {
    const DungeonTaskCfg* task = slotTask(slot);
    return task ? task->comment : "";
}

template <typename Mode>
std::pair<int, int> DungeonProgress<Mode>::getTaskAwards(int slot) const {
    const DungeonTaskCfg* task = slotTask(slot);
    return task ? std::make_pair(task->award_val_1, task->award_val_2) : std::make_pair(0, 0);
}

template <typename Mode>
MonsterSlotInfo DungeonProgress<Mode>::getMonsterSlotInfo(int slot) const {
    MonsterSlotInfo info;
    const DungeonTaskCfg* task = slotTask(slot);
    if (!task) return info;
    static_cast<MonsterShowInfo&>(info) = getMonsterShowInfo(task->complete_val);
    info.status = m_chapterSlots[slot].status;
    info.type = task->type;
    return info;
}

template <typename Mode>
MonsterShowInfo DungeonProgress<Mode>::getMonsterShowInfo(int monsterId) {
    MonsterShowInfo info;
    const MonsterCfg* monster = MonsterConfigTable::getInstance()->getMonsterCfg(monsterId);
    if (!monster) return info;
    info.name = monster->name;
    if (monster->knight_info_ids.empty()) return info;
    if (const HeroCfg* knight = ConfigDataManager::getInstance()->getHeroCfg(monster->knight_info_ids.front())) {
        info.iconPath = knight->icon_path;
        info.picPath = knight->pic_path;
        info.other1Path = knight->other1_path;
    }
    return info;
}

template class DungeonProgress<NormalDungeonMode>;
template class DungeonProgress<EliteDungeonMode>;

}  // namespace qorv
