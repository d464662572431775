#include "Foundation/NSOperationQueue.h"

#include "Foundation/BackgroundWork.h"

NSOperationQueue::NSOperationQueue()
    : probe_(BackgroundWork::addProbe("queued operations", [this] { return operationCount() > 0; })) {}

NSOperationQueue::~NSOperationQueue() {
    BackgroundWork::removeProbe(probe_);
    waitUntilAllOperationsAreFinished();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void NSOperationQueue::addOperation(std::shared_ptr<NSOperation> operation) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_.push_back(std::move(operation));
        if (!worker_.joinable()) worker_ = std::thread(&NSOperationQueue::work, this);
    }
    changed_.notify_all();
}

void NSOperationQueue::waitUntilAllOperationsAreFinished() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty() && running_ == 0; });
}

size_t NSOperationQueue::operationCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pending_.size() + running_;
}

void NSOperationQueue::work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return quit_ || !pending_.empty(); });
        if (pending_.empty()) return;
        std::shared_ptr<NSOperation> operation = std::move(pending_.front());
        pending_.pop_front();
        ++running_;
        lock.unlock();
        operation->main();
        operation.reset();
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}
