#include "base/net/thread_ex.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

// Counts its runs; each run ends at once.
class CountingThread : public thread_ex {
public:
    void Run() override {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_runs;
        m_ran.notify_all();
    }
    void waitForRuns(int runs) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ran.wait(lock, [&] { return m_runs >= runs; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ran;
    int m_runs = 0;
};

// A worker started again after its run ended (the resolver's next lookup, the downloader's next
// queue) runs again, and the thread before is let go: under ThreadSanitizer a thread left
// unjoined is reported when the program ends.
TEST(ThreadExTest, StartedAgainAfterItsRunEndedRunsAgainAndLeavesNoThreadBehind) {
    CountingThread thread;
    for (int run = 1; run <= 3; ++run) {
        thread.Start();
        thread.waitForRuns(run);
    }
    thread.Join();
}

}  // namespace
