#ifndef CLASSES_RESOURCE_UPDATER_UNZIPWORKER_H
#define CLASSES_RESOURCE_UPDATER_UNZIPWORKER_H

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// A thread that unpacks queued archives, in order, into the storage directory, and reports
// each job's statuses to the main thread, which takes them once per frame.
class UnzipWorker {
public:
    enum Code { kRunning = -1, kFinished = 0, kFailed = -2 };
    struct Status {
        std::string path;
        int percent = 0;
        int code = kRunning;
    };

    explicit UnzipWorker(const std::string& storageDirectory);
    // Asks the worker to stop and waits for it.
    ~UnzipWorker();
    UnzipWorker(const UnzipWorker&) = delete;
    UnzipWorker& operator=(const UnzipWorker&) = delete;

    void queue(const std::string& archivePath);
    // The oldest status not taken yet; false when there is none.
    bool takeStatus(Status* status);
    // The worker ends once its queue is empty.
    void requestStop();
    bool hasEnded();

private:
    void unzipWorkerMain(std::string storageDirectory);
    void publish(const Status& status);

    std::mutex m_queueMutex;
    std::condition_variable m_wake;
    std::deque<std::string> m_queue;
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
