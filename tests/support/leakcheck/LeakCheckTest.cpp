// The leak check over a thread storage block placed where the sanitizer's guess of its bounds reads
// the sanitizer's own chunk header instead: the check must finish, find nothing, and still follow a
// pointer that only that block holds.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <thread>
#include <vector>

namespace {

constexpr uintptr_t kPage = 4096;
constexpr uintptr_t kChunk = 48;  // a 32-byte block and the sanitizer's 16-byte header

// Out of line, so that no copy of the pointer stays in the caller's frame.
[[gnu::noinline]] void holdOnlyIn(char* block) { *reinterpret_cast<void**>(block) = std::malloc(100); }

struct Attempt {
    bool placed = false;
    int leaks = -1;
};

// A thread of its own takes the library's block on its first use. Before that, it takes blocks of
// the size the C library will ask for until the next one starts 16 bytes into a page; when the
// library's block lands there, the leak check runs while it is held.
Attempt attemptOnANewThread(char* (*threadBlock)()) {
    Attempt attempt;
    std::thread([&] {
        std::vector<void*> taken;
        taken.reserve(kPage);
        while (taken.size() < kPage) {
            taken.push_back(std::malloc(32));
            if ((reinterpret_cast<uintptr_t>(taken.back()) + kChunk) % kPage == 16) break;
        }
        char* block = threadBlock();
        attempt.placed = reinterpret_cast<uintptr_t>(block) % kPage == 16;
        if (attempt.placed) {
            holdOnlyIn(block);
            attempt.leaks = __lsan_do_recoverable_leak_check();
            std::free(*reinterpret_cast<void**>(block));
        }
        for (void* p : taken) std::free(p);
    }).join();
    return attempt;
}

TEST(LeakCheckTest, AThreadBlockSixteenBytesIntoAPageIsFollowedAndDoesNotStopTheCheck) {
    void* probe = dlopen(THREAD_BLOCK_PROBE, RTLD_NOW);
    ASSERT_TRUE(probe) << dlerror();
    auto threadBlock = reinterpret_cast<char* (*)()>(dlsym(probe, "thread_block"));
    ASSERT_TRUE(threadBlock) << dlerror();

    // The allocator may start a new batch between the last block taken and the library's: try again.
    Attempt attempt;
    for (int i = 0; i < 16 && !attempt.placed; ++i) attempt = attemptOnANewThread(threadBlock);
    ASSERT_TRUE(attempt.placed) << "no block landed where the guess misreads";
    EXPECT_EQ(0, attempt.leaks);
}

}  // namespace
