#ifndef CLASSES_RESOURCE_UPDATER_UNZIPWORKER_H
#define CLASSES_RESOURCE_UPDATER_UNZIPWORKER_H

#include "UnzipArchive.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// A thread that unpacks queued archives, in order, into the storage directory, and reports
// each job's statuses to the main thread, which takes them once per frame. Progress statuses
// coalesce: what waits for the main thread is at most the latest percent of the job under way and
// the final status of every job that ended since, however many entries the archives have.
class UnzipWorker {
public:
    enum Code { kRunning = -1, kFinished = 0, kFailed = -2 };
    struct Status {
        std::string path;
        int percent = 0;
        int code = kRunning;
        // How a final status ended.
        UnpackResult result = UnpackResult::kUnpacked;
    };

    explicit UnzipWorker(const std::string& storageDirectory);
    // Asks the worker to stop and waits for it.
    ~UnzipWorker();
    UnzipWorker(const UnzipWorker&) = delete;
    UnzipWorker& operator=(const UnzipWorker&) = delete;

    // declaredSize: the archive's size as the manifest gives it, which bounds what it unpacks to.
    void queue(const std::string& archivePath, uint64_t declaredSize = 0);
    // The oldest status not taken yet; false when there is none.
    bool takeStatus(Status* status);
    // The worker ends once its queue is empty.
    void requestStop();
    bool hasEnded();

private:
    struct Job {
        std::string path;
        uint64_t declaredSize = 0;
    };

    void unzipWorkerMain(std::string storageDirectory);
    void publish(const Status& status);
    // Background work while a job waits to start, or runs with nothing of it left for the main
    // thread: a loop that waits for the work of each frame then sees a new percent every frame,
    // and the unpacking never holds a frame back for long.
    bool hasStatusOnItsWay();

    std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::deque<Job> m_queue;
    // An archive taken from the queue whose final status is not published yet.
    bool m_unzipping = false;
    bool m_stopRequested = false;
    bool m_ended = false;

    std::mutex m_statusMutex;
    std::deque<Status> m_statuses;  // each job's final status survives until taken
    int m_lastPercent = 0;

    int m_probe = 0;
    std::thread m_thread;
};

#endif
