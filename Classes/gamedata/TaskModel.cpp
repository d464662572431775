#include "TaskModel.h"

#include <cstdlib>

#include "ConfigDataManager.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "IGuideSteps.h"
#include "RoleSenders.h"
#include "TaskSenders.h"
#include "brel.pb.h"
#include "out_base.pb.h"

namespace {

const uint32_t kFullProgress = 100;
const int kBossChildId = 9;  // child ids above this are the chapter's boss task

TaskModel* g_instance = nullptr;
bool g_exitHandlerSet = false;

}  // namespace

TaskModel* TaskModel::getInstance() {
    if (!g_instance) {
        g_instance = new TaskModel();
        if (!g_exitHandlerSet) std::atexit(&TaskModel::destroyInstance);
        g_exitHandlerSet = true;
    }
    return g_instance;
}

void TaskModel::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

const TaskCfg* TaskModel::taskRow(uint32_t id) { return ConfigDataManager::getInstance()->getTaskCfg(id); }

void TaskModel::updateTaskFromMessage(const out_base::Task& task) {
    setTaskState(task.id(), task.progress(), task.difficulty());
}

void TaskModel::setTaskState(uint32_t id, uint32_t progress, uint32_t difficulty) {
    TaskInfo& task = m_tasks.try_emplace(id, id).first->second;
    task.setDifficulty(difficulty);
    task.setProgress(progress);
}

void TaskModel::onTaskListLoaded() {
    if (m_executeResult) m_executeResult = TaskExecuteResultInfo::create();
    if (m_tasks.empty()) return;
    const uint32_t highest = m_tasks.rbegin()->first;
    setCurrentTask(highest);
    if (retireTaskIfCompleted(highest)) advanceCurrentTask();
}

bool TaskModel::setCurrentTask(uint32_t id) {
    const TaskInfo* task = getTask(id);
    if (!task && !taskRow(id)) return false;
    m_currentTask = task ? *task : TaskInfo(id, 1, 0);
    return true;
}

bool TaskModel::retireTaskIfCompleted(uint32_t id) {
    const TaskInfo* task = getTask(id);
    if (!task || task->getProgress() < kFullProgress) return false;
    if (isChapterCompletedBy(*task)) refreshChapterAndMapStatus();
    return true;
}

bool TaskModel::isChapterCompletedBy(const TaskInfo& task) const {
    const TaskCfg* row = taskRow(task.getId());
    if (!task.isDone() || !row) return false;
    const int64_t next = getNextTaskId(task.getId());
    if (next < 0) return true;
    const TaskCfg* nextRow = taskRow(uint32_t(next));
    return nextRow && nextRow->chapter_id != 0 && nextRow->chapter_id != row->chapter_id;
}

void TaskModel::advanceCurrentTask() {
    const uint32_t current = getCurrentTaskId();
    if (!retireTaskIfCompleted(current)) return;
    int64_t next = findNextTask(current);
    if (next <= 0) {
        next = 0;
        for (const auto& entry : m_tasks) {
            if (entry.first != 0 && !entry.second.isDone()) {
                next = entry.first;
                break;
            }
        }
        if (next == 0) return;
    }
    setCurrentTask(uint32_t(next));
}

int64_t TaskModel::getNextTaskId(uint32_t id) const {
    const auto& rows = ConfigDataManager::getInstance()->getTaskCfgs();
    if (rows.find(id) == rows.end()) return -1;
    const auto follows = [id](const TaskCfg* row) {
        return row->front_task_id > 0 && uint32_t(row->front_task_id) == id;
    };
    if (follows(rows.begin()->second)) return rows.begin()->first;
    for (auto it = rows.upper_bound(id); it != rows.end(); ++it) {
        if (follows(it->second)) return it->first;
    }
    return -1;
}

int64_t TaskModel::findNextTask(uint32_t id) const {
    const int64_t next = getNextTaskId(id);
    if (next < 1 || m_tasks.count(uint32_t(next))) return next;
    int64_t candidate = next;
    for (auto it = m_tasks.rbegin(); it != m_tasks.rend(); ++it) {
        if (it->second.isDone()) continue;
        if (it->first <= id) return candidate == next ? int64_t(it->first) : candidate;
        candidate = it->first;
    }
    return next;
}

void TaskModel::resetStatuses() {
    m_chapterStatus.clear();
    m_mapStatus.clear();
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    for (const auto& row : tables->getMapCfgs()) m_mapStatus[int(row.first)] = kClosed;
    for (const auto& row : tables->getChapterCfgs()) m_chapterStatus[int(row.first)] = kClosed;
}

void TaskModel::refreshChapterAndMapStatus() {
    if (m_chapterStatus.empty() || m_mapStatus.empty()) resetStatuses();
    int previousMap = 0;
    bool mapDone = false;
    for (const auto& entry : m_tasks) markTask(entry.second, previousMap, mapDone);
}

void TaskModel::markTask(const TaskInfo& task, int& previousMap, bool& mapDone) {
    const int chapter = getChapterIdOfTask(task.getId());
    const int map = getMapIdOfTask(task.getId());
    if (map == 0) return;
    const bool done = isChapterCompletedBy(task);
    if (map == previousMap) {
        mapDone = mapDone && done;
    } else {
        m_mapStatus[map] = kOpen;
        if (previousMap != 0) m_mapStatus[previousMap] = mapDone ? kCompleted : kOpen;
        mapDone = true;
    }
    if (chapter != 0) m_chapterStatus[chapter] = done ? kCompleted : kOpen;
    previousMap = map;
}

void TaskModel::applyExecuteResult(const brel::S2C_ExecuteTask& message, bool& bossAtFirstDifficulty) {
    if (!m_executeResult) m_executeResult = TaskExecuteResultInfo::create();
    m_executeResult->initWithMessage(message);
    if (message.ret() != 0) return;
    auto played = m_tasks.find(message.id());
    const bool known = played != m_tasks.end();
    if (known) {
        played->second.setProgress(message.progress());
    } else {
        setTaskState(message.id(), message.progress(), getCurrentDifficulty());
    }
    if (!m_currentTask) return;
    if (known && message.id() != m_currentTask->getId()) m_currentTask = played->second;
    m_currentTask->setProgress(message.progress());
    const TaskCfg* row = taskRow(m_currentTask->getId());
    if (m_currentTask->getDifficulty() == 1 && row && row->child_id > kBossChildId) bossAtFirstDifficulty = true;
}

const TaskInfo* TaskModel::getTask(uint32_t id) const {
    auto it = m_tasks.find(id);
    return it == m_tasks.end() ? nullptr : &it->second;
}

int TaskModel::statusOf(const std::map<int, int>& statuses, int id) {
    auto it = statuses.find(id);
    return it == statuses.end() ? 0 : it->second;
}

int TaskModel::getChapterStatus(int chapterId) const { return statusOf(m_chapterStatus, chapterId); }
int TaskModel::getMapStatus(int mapId) const { return statusOf(m_mapStatus, mapId); }

int TaskModel::getChapterIdOfTask(uint32_t id) const {
    const TaskCfg* row = taskRow(id);
    return row ? row->chapter_id : 0;
}

int TaskModel::getMapIdOfTask(uint32_t id) const {
    const int chapter = getChapterIdOfTask(id);
    const ChapterCfg* row = chapter > 0 ? ConfigDataManager::getInstance()->getChapterCfg(unsigned(chapter)) : nullptr;
    return row ? row->map_id : 0;
}

namespace {

const int kCountTask = 1;
const int kBattleTask = 2;
const int kBossChildId10 = 10;
const int kEnergyShortage = 1;
const int kGuideGroupNone = 0;

int roleEnergy() { return DataManager::getInstance()->getRoleInfo().energy; }

}  // namespace

int TaskModel::scaledForDifficulty(int base, const TaskCfg& row, uint32_t difficulty) {
    const float factor = float(row.complete_type == kCountTask ? 1500 : 1200) / 1000.0f;
    for (uint32_t d = 2; d <= difficulty; ++d) base = int(float(base) * factor);
    return base;
}

int TaskModel::getEnergyCost() const {
    const TaskCfg* row = taskRow(getCurrentTaskId());
    return row ? scaledForDifficulty(row->consumption_val, *row, getCurrentDifficulty()) : 0;
}

int TaskModel::getExpAward() const {
    const TaskCfg* row = taskRow(getCurrentTaskId());
    return row ? scaledForDifficulty(row->award_val_1, *row, getCurrentDifficulty()) : 0;
}

int TaskModel::getMoneyAward() const {
    const TaskCfg* row = taskRow(getCurrentTaskId());
    return row ? row->award_val_2 : 0;
}

int TaskModel::getProgressStep() const {
    const TaskCfg* row = taskRow(getCurrentTaskId());
    if (!row) return 0;
    if (row->complete_type == kCountTask && row->complete_val > 0) return int(kFullProgress) / row->complete_val;
    return int(kFullProgress);
}

bool TaskModel::executeCurrentTask() {
    if (roleEnergy() < getEnergyCost()) {
        GameServices::ui().showPurchaseDialog(kEnergyShortage);
        return false;
    }
    TaskSenders::sendExecuteTask(getCurrentTaskId());
    if (IGuideSteps* guide = GameServices::guide(); guide && guide->isTaskGuideStep())
        RoleSenders::sendGuide(uint32_t(guide->getCurrentGuideId()), kGuideGroupNone);
    return true;
}

bool TaskModel::prepareNextStep() {
    m_afterState = kAfterNothing;
    m_mapChanged = false;
    const uint32_t played = getCurrentTaskId();
    const TaskCfg* row = taskRow(played);
    if (!row) return false;
    if (!m_currentTask || getCurrentProgress() < kFullProgress || row->complete_type != kBattleTask) {
        const TaskExecuteResultInfo* result = getExecuteResult();
        if (result && (result->card_id != 0 || result->item_id != 0)) m_afterState = kAfterProgress;
        return false;
    }
    m_afterState = afterStateOf(played, findNextTask(played));
    advanceCurrentTask();
    return true;
}

int TaskModel::afterStateOf(uint32_t played, int64_t next) {
    if (next <= 0) return kAfterNothing;
    const TaskInfo* record = getTask(uint32_t(next));
    const TaskCfg* nextRow = taskRow(uint32_t(next));
    if (!record || !nextRow) return kAfterProgress;
    const bool freshChapter = nextRow->chapter_id != getChapterIdOfTask(played) && record->getProgress() == 0 &&
                              record->getDifficulty() == 1 && nextRow->child_id == 1;
    if (!freshChapter) return kAfterTaskFinished;
    m_mapChanged = getMapIdOfTask(uint32_t(next)) != getMapIdOfTask(played);
    return kAfterChapterFinished;
}

void TaskModel::selectLatestTask() {
    m_executeResult.reset();
    onTaskListLoaded();
}

bool TaskModel::isChapterLastTask(uint32_t id) const {
    const TaskCfg* row = taskRow(id);
    if (!row || row->complete_type != kBattleTask) return false;
    const int64_t next = getNextTaskId(id);
    return next >= 0 && getChapterIdOfTask(uint32_t(next)) != row->chapter_id;
}

int64_t TaskModel::getBossTaskFrom(uint32_t id) const {
    const auto& rows = ConfigDataManager::getInstance()->getTaskCfgs();
    auto from = rows.find(id);
    if (from == rows.end()) return -1;
    for (auto it = from; it != rows.end(); ++it) {
        if (it->second->child_id == kBossChildId10) return it->first;
    }
    return -1;
}

bool TaskModel::isCurrentTaskNewMapStart() const {
    if (!m_currentTask || getCurrentProgress() != 0) return false;
    const TaskCfg* row = taskRow(getCurrentTaskId());
    if (!row || row->child_id >= 2) return false;
    if (row->front_task_id == 0) return true;
    const TaskCfg* front = row->front_task_id > 0 ? taskRow(uint32_t(row->front_task_id)) : nullptr;
    if (!front || front->chapter_id == row->chapter_id) return false;
    ConfigDataManager* tables = ConfigDataManager::getInstance();
    const ChapterCfg* chapter = row->chapter_id > 0 ? tables->getChapterCfg(unsigned(row->chapter_id)) : nullptr;
    const ChapterCfg* frontChapter =
        front->chapter_id > 0 ? tables->getChapterCfg(unsigned(front->chapter_id)) : nullptr;
    return chapter && frontChapter && chapter->map_id != frontChapter->map_id;
}

uint32_t TaskModel::getUnfinishedTaskInChapter(int chapterId) const {
    uint32_t last = 0;
    for (const auto& entry : m_tasks) {
        const TaskInfo& task = entry.second;
        if (!isChapterCompletedBy(task) && task.getProgress() < kFullProgress &&
            getChapterIdOfTask(entry.first) == chapterId)
            last = entry.first;
    }
    return last;
}

bool TaskModel::getTaskChildAndDifficulty(uint32_t id, int& child, int& difficulty) const {
    const TaskInfo* task = getTask(id);
    const TaskCfg* row = taskRow(id);
    child = 0;
    difficulty = 1;
    if (!task || !row) return false;
    child = row->child_id - 1;
    difficulty = int(task->getDifficulty());
    return true;
}

std::vector<int> TaskModel::getChapterIdsOfMap(int mapId) const {
    std::vector<int> chapters;
    for (const auto& entry : ConfigDataManager::getInstance()->getChapterCfgs()) {
        if (entry.second->map_id == mapId)
            chapters.push_back(int(entry.first));
        else if (!chapters.empty())
            break;
    }
    return chapters;
}
