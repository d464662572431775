#include "UnzipWorker.h"

#include "UnzipArchive.h"

#include "Foundation/BackgroundWork.h"

#include <chrono>

namespace {

const auto kPause = std::chrono::milliseconds(300);

}  // namespace

UnzipWorker::UnzipWorker(const std::string& storageDirectory)
    : m_probe(BackgroundWork::addProbe("archive unpacking",
                                       [this] {
                                           std::lock_guard<std::mutex> lock(m_queueMutex);
                                           return m_unzipping || !m_queue.empty();
                                       })),
      m_thread(&UnzipWorker::unzipWorkerMain, this, storageDirectory) {}

UnzipWorker::~UnzipWorker() {
    BackgroundWork::removeProbe(m_probe);
    requestStop();
    m_thread.join();
}

void UnzipWorker::queue(const std::string& archivePath) {
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(archivePath);
        m_stopRequested = false;
    }
    m_wake.notify_one();
}

void UnzipWorker::requestStop() {
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_stopRequested = true;
    }
    m_wake.notify_one();
}

bool UnzipWorker::hasEnded() {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_ended;
}

bool UnzipWorker::takeStatus(Status* status) {
    std::lock_guard<std::mutex> lock(m_statusMutex);
    if (m_statuses.empty()) return false;
    *status = m_statuses.front();
    m_statuses.pop_front();
    return true;
}

void UnzipWorker::publish(const Status& status) {
    std::lock_guard<std::mutex> lock(m_statusMutex);
    m_lastPercent = status.percent;
    m_statuses.push_back(status);
}

void UnzipWorker::unzipWorkerMain(std::string storageDirectory) {
    for (;;) {
        // A test that waits for each frame's work wakes the thread sooner (BackgroundWork::pause).
        BackgroundWork::pause(kPause);
        std::string path;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            if (m_queue.empty()) {
                if (m_stopRequested) break;
                m_wake.wait(lock);
                continue;
            }
            path = m_queue.front();
            m_queue.pop_front();
            m_unzipping = true;
        }
        Status running;
        running.path = path;
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            running.percent = m_lastPercent;
        }
        publish(running);
        const int result = unzipArchive(path, storageDirectory, [&](int percent) {
            Status progress = running;
            progress.percent = percent;
            publish(progress);
        });
        Status done = running;
        done.percent = result == 1 ? 100 : 0;
        done.code = result == 1 ? kFinished : kFailed;
        publish(done);
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_unzipping = false;
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_ended = true;
}
