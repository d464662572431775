#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "Foundation/BackgroundWork.h"
#include "Foundation/NSOperationQueue.h"

namespace {

class Record : public NSOperation {
public:
    Record(std::vector<int>* log, std::mutex* mutex, int value) : log_(log), mutex_(mutex), value_(value) {}
    void main() override {
        std::lock_guard<std::mutex> lock(*mutex_);
        log_->push_back(value_);
        threads.push_back(std::this_thread::get_id());
    }
    static std::vector<std::thread::id> threads;

private:
    std::vector<int>* log_;
    std::mutex* mutex_;
    int value_;
};

std::vector<std::thread::id> Record::threads;

TEST(NSOperationQueueTest, RunsOperationsInOrderOffTheCallingThread) {
    std::vector<int> log;
    std::mutex mutex;
    Record::threads.clear();
    {
        NSOperationQueue queue;
        for (int i = 0; i < 5; ++i) queue.addOperation(std::make_shared<Record>(&log, &mutex, i));
        queue.waitUntilAllOperationsAreFinished();
        EXPECT_EQ(0u, queue.operationCount());
        EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), log);
        queue.addOperation(std::make_shared<Record>(&log, &mutex, 5));
    }
    // Destroying the queue waited for the last one.
    EXPECT_EQ(6u, log.size());
    for (std::thread::id id : Record::threads) EXPECT_NE(std::this_thread::get_id(), id);
}

// Whether a wait for the background work has looked at it yet.
std::atomic<bool> g_workLookedAt{false};

// A record that runs only once a wait has looked at the work and found it under way, as a worker
// that gets the processor late does.
class LateRecord : public Record {
public:
    using Record::Record;
    void main() override {
        while (!g_workLookedAt.load()) std::this_thread::yield();
        Record::main();
    }
};

// A loop that waits for the other threads before each frame finds the operations added by then
// run, however late the queue's worker gets to them.
TEST(NSOperationQueueTest, AddedOperationsAreBackgroundWorkUntilTheyHaveRun) {
    std::vector<int> log;
    std::mutex mutex;
    g_workLookedAt = false;
    const int looks = BackgroundWork::addProbe("a look at the work", [] {
        g_workLookedAt = true;
        return false;
    });
    NSOperationQueue queue;
    for (int i = 0; i < 3; ++i) queue.addOperation(std::make_shared<LateRecord>(&log, &mutex, i));
    EXPECT_TRUE(BackgroundWork::waitUntilSettled());
    BackgroundWork::removeProbe(looks);
    std::lock_guard<std::mutex> lock(mutex);
    EXPECT_EQ((std::vector<int>{0, 1, 2}), log);
}

}  // namespace
