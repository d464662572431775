#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// One unit of work for an operation queue; subclasses put it in main.
class NSOperation {
public:
    virtual ~NSOperation() = default;
    virtual void main() {}
};

// Runs the operations added to it on a worker thread of its own, one after the other in the
// order they were added. Destroying the queue waits for the operations still in it.
class NSOperationQueue {
public:
    NSOperationQueue();
    ~NSOperationQueue();
    NSOperationQueue(const NSOperationQueue&) = delete;
    NSOperationQueue& operator=(const NSOperationQueue&) = delete;

    void addOperation(std::shared_ptr<NSOperation> operation);
    // Blocks until every operation added so far has run.
    void waitUntilAllOperationsAreFinished();
    // Operations added and not yet finished.
    size_t operationCount() const;

private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::shared_ptr<NSOperation>> pending_;
    size_t running_ = 0;
    bool quit_ = false;
    int probe_ = 0;
    std::thread worker_;
};
