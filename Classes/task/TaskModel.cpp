#include "TaskModel.h"

#include <cstdlib>

#include "ConfigDataManager.h"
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
    if (m_executeResult) m_executeResult = TaskExecuteResultInfo();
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
    m_executeResult = TaskExecuteResultInfo(message);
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
