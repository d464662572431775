#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "SeptChapterInfo.h"
#include "SeptTaskExecuteData.h"
#include "SeptTaskInfo.h"

namespace brel {
class S2C_ExecuteSeptTask;
}
namespace out_base {
class SeptTask;
}

// The clan tasks by id, one state per chapter of the clan chapter table, the last execution, the
// price of a reset and the task the clan pages show as current.
class SeptTaskDataManager {
public:
    static SeptTaskDataManager* getInstance();
    virtual ~SeptTaskDataManager();

    void addOrUpdateTask(const out_base::SeptTask& message);
    // Only for a task already known.
    void updateTask(const out_base::SeptTask& message);
    // Stores the result; the executed task (when known) takes its progress and becomes current.
    void setExecuteResult(const brel::S2C_ExecuteSeptTask& message);
    SeptTaskExecuteData* getExecuteResult() const { return m_executeResult; }
    // Marks the stored result read (ret -1) and returns it.
    SeptTaskExecuteData* consumeExecuteResult();
    void setResetPrice(int gold) { m_resetPrice = gold; }
    int getResetPrice() const { return m_resetPrice; }
    // A reset this client asked for and whose reply has not come: only its reply asks for the new
    // price, so a reset reply that answers something else (the price request itself) asks nothing.
    void setResetAsked(bool asked) { m_resetAsked = asked; }
    bool takeResetAsked() { return std::exchange(m_resetAsked, false); }

    SeptTaskInfo* findTask(int id) const;
    SeptChapterInfo* getChapterAt(size_t index) const;
    const std::vector<std::unique_ptr<SeptChapterInfo>>& getChapterList() const { return m_chapters; }
    int getCurrentTaskId() const { return m_currentTaskId; }
    int getCurrentTaskProgress() const;
    bool isTwoStageTask(int taskId) const;
    // The progress one execution of the current task adds.
    int getProgressStep() const;
    void selectOpenTaskOfChapter(int chapterId);
    // A finished current task hands over to the task that follows it.
    void advanceCurrentTask();
    bool isChapterCompleted(int chapterId) const;
    bool isChapterOpened(int chapterId) const;

    // Re-login: forgets the tasks and the last execution.
    void reset();

private:
    SeptTaskDataManager();
    void updateChapterState(const SeptTaskInfo& task);
    SeptChapterInfo* findChapter(int chapterId) const;

    std::map<int, std::unique_ptr<SeptTaskInfo>> m_tasks;
    std::vector<std::unique_ptr<SeptChapterInfo>> m_chapters;
    SeptTaskExecuteData* m_executeResult = nullptr;
    int m_resetPrice = 0;
    bool m_resetAsked = false;
    int m_currentTaskId = 0;
};
