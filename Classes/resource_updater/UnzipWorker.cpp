#include "UnzipWorker.h"

#include "Foundation/BackgroundWork.h"

#include <chrono>

namespace {

const auto kPause = std::chrono::milliseconds(300);

}  // namespace

UnzipWorker::UnzipWorker(const std::string& storageDirectory)
    : m_probe(BackgroundWork::addProbe("archive unpacking", [this] { return hasStatusOnItsWay(); })),
      m_thread(&UnzipWorker::unzipWorkerMain, this, storageDirectory) {}

UnzipWorker::~UnzipWorker() {
    BackgroundWork::removeProbe(m_probe);
    requestStop();
    m_thread.join();
}

void UnzipWorker::queue(const std::string& archivePath, uint64_t declaredSize) {
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(Job{archivePath, declaredSize});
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

bool UnzipWorker::hasStatusOnItsWay() {
    bool working = false;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        if (!m_queue.empty()) return true;
        working = m_unzipping;
    }
    std::lock_guard<std::mutex> lock(m_statusMutex);
    return working && m_statuses.empty();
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
    // A newer percent of the same job replaces the one not taken yet; final statuses all stay.
    if (status.code == kRunning && !m_statuses.empty() && m_statuses.back().code == kRunning &&
        m_statuses.back().path == status.path) {
        m_statuses.back() = status;
        return;
    }
    m_statuses.push_back(status);
}

void UnzipWorker::unzipWorkerMain(std::string storageDirectory) {
    for (;;) {
        // A test that waits for each frame's work wakes the thread sooner (BackgroundWork::pause).
        BackgroundWork::pause(kPause);
        Job job;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            if (m_queue.empty()) {
                if (m_stopRequested) break;
                m_wake.wait(lock);
                continue;
            }
            job = m_queue.front();
            m_queue.pop_front();
            m_unzipping = true;
        }
        Status running;
        running.path = job.path;
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            running.percent = m_lastPercent;
        }
        publish(running);
        int published = running.percent;
        const UnpackResult result = unzipArchive(job.path, storageDirectory, job.declaredSize, [&](int percent) {
            if (percent == published) return;
            published = percent;
            Status progress = running;
            progress.percent = percent;
            publish(progress);
        });
        Status done = running;
        done.percent = result == UnpackResult::kUnpacked ? 100 : 0;
        done.code = result == UnpackResult::kUnpacked ? kFinished : kFailed;
        done.result = result;
        publish(done);
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_unzipping = false;
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_ended = true;
}
