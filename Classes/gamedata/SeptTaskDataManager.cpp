#include "SeptTaskDataManager.h"

#include "SeptChapterConfig.h"
#include "SeptTaskConfig.h"
#include "brel.pb.h"

namespace {

const int kOpen = 2;
const int kCompleted = 3;
const int kStepped = 1;
const int kTwoStage = 2;
const int kFull = 100;

const SeptTaskCfg* rowOf(int taskId) { return SeptTaskConfig::getInstance()->getSeptTaskCfg(taskId); }

}  // namespace

SeptTaskDataManager* SeptTaskDataManager::getInstance() {
    static SeptTaskDataManager* instance = new SeptTaskDataManager();
    return instance;
}

SeptTaskDataManager::SeptTaskDataManager() {
    for (const auto& row : SeptChapterConfig::getInstance()->getSeptChapterCfgs())
        m_chapters.push_back(std::make_unique<SeptChapterInfo>(row.second));
}

SeptTaskDataManager::~SeptTaskDataManager() { reset(); }

void SeptTaskDataManager::addOrUpdateTask(const out_base::SeptTask& message) {
    std::unique_ptr<SeptTaskInfo>& task = m_tasks[int(message.id())];
    if (!task) task = std::make_unique<SeptTaskInfo>();
    task->initWithMessage(message);
    updateChapterState(*task);
}

void SeptTaskDataManager::updateTask(const out_base::SeptTask& message) {
    if (findTask(int(message.id()))) addOrUpdateTask(message);
}

void SeptTaskDataManager::setExecuteResult(const brel::S2C_ExecuteSeptTask& message) {
    if (!m_executeResult) m_executeResult = new SeptTaskExecuteData();
    m_executeResult->initWithMessage(message);
    if (SeptTaskInfo* task = findTask(int(message.id()))) {
        task->progress = int(message.progress());
        m_currentTaskId = task->id;
    }
}

SeptTaskExecuteData* SeptTaskDataManager::consumeExecuteResult() {
    if (m_executeResult) m_executeResult->ret = -1;
    return m_executeResult;
}

SeptTaskInfo* SeptTaskDataManager::findTask(int id) const {
    const auto found = m_tasks.find(id);
    return found == m_tasks.end() ? nullptr : found->second.get();
}

SeptChapterInfo* SeptTaskDataManager::getChapterAt(size_t index) const {
    return index < m_chapters.size() ? m_chapters[index].get() : nullptr;
}

int SeptTaskDataManager::getCurrentTaskProgress() const {
    const SeptTaskInfo* task = findTask(m_currentTaskId);
    return task ? task->progress : 0;
}

bool SeptTaskDataManager::isTwoStageTask(int taskId) const {
    const SeptTaskCfg* row = rowOf(taskId);
    return row && row->complete_type == kTwoStage;
}

// A stepped task without a step count would divide by zero; it completes in one step.
int SeptTaskDataManager::getProgressStep() const {
    const SeptTaskCfg* row = rowOf(m_currentTaskId);
    if (!row) return 0;
    if (row->complete_type != kStepped || row->complete_val <= 0) return kFull;
    return int(float(kFull) / float(row->complete_val));
}

void SeptTaskDataManager::selectOpenTaskOfChapter(int chapterId) {
    for (const auto& entry : m_tasks) {
        const SeptTaskCfg* row = rowOf(entry.first);
        if (row && row->chapter_id == chapterId && entry.second->status == kOpen) {
            m_currentTaskId = entry.first;
            return;
        }
    }
}

void SeptTaskDataManager::advanceCurrentTask() {
    const SeptTaskInfo* task = findTask(m_currentTaskId);
    if (!task || (task->progress != kFull && task->status != kCompleted)) return;
    if (const SeptTaskCfg* next = SeptTaskConfig::getInstance()->getSeptTaskCfgByFrontTask(m_currentTaskId))
        m_currentTaskId = next->id;
}

bool SeptTaskDataManager::isChapterCompleted(int chapterId) const {
    for (const SeptTaskCfg* row : SeptTaskConfig::getInstance()->getSeptTaskCfgsByChapterId(chapterId)) {
        const SeptTaskInfo* task = findTask(row->id);
        if (!task || task->status != kCompleted) return false;
    }
    return true;
}

bool SeptTaskDataManager::isChapterOpened(int chapterId) const {
    for (const SeptTaskCfg* row : SeptTaskConfig::getInstance()->getSeptTaskCfgsByChapterId(chapterId))
        if (findTask(row->id)) return true;
    return false;
}

void SeptTaskDataManager::reset() {
    if (m_executeResult) m_executeResult->release();
    m_executeResult = nullptr;
    m_tasks.clear();
}

void SeptTaskDataManager::updateChapterState(const SeptTaskInfo& task) {
    const SeptTaskCfg* row = rowOf(task.id);
    SeptChapterInfo* chapter = row ? findChapter(row->chapter_id) : nullptr;
    if (!chapter) return;
    if (task.status != kCompleted) {
        chapter->percent = task.status == kOpen && row->complete_type == kTwoStage ? 50 : 0;
        chapter->completed = 0;
    } else if (task.progress == kFull) {
        chapter->completed = 1;
        chapter->percent = kFull;
    }
}

SeptChapterInfo* SeptTaskDataManager::findChapter(int chapterId) const {
    for (const auto& chapter : m_chapters)
        if (chapter->chapter_id == chapterId) return chapter.get();
    return nullptr;
}
