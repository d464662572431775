// The leak check over a thread storage block placed where the sanitizer's guess of its bounds reads
// the sanitizer's own chunk header instead: the check must finish, find nothing, and still follow a
// pointer that only that block holds.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdlib>
#include <dlfcn.h>
#include <vector>

namespace {

constexpr uintptr_t kPage = 4096;
constexpr uintptr_t kChunk = 48;  // a 32-byte block and the sanitizer's 16-byte header

// Out of line, so that no copy of the pointer stays in the test's frame.
[[gnu::noinline]] void holdOnlyIn(char* block) { *reinterpret_cast<void**>(block) = std::malloc(100); }

TEST(LeakCheckTest, AThreadBlockSixteenBytesIntoAPageIsFollowedAndDoesNotStopTheCheck) {
    void* probe = dlopen(THREAD_BLOCK_PROBE, RTLD_NOW);
    ASSERT_TRUE(probe) << dlerror();
    auto threadBlock = reinterpret_cast<char* (*)()>(dlsym(probe, "thread_block"));
    ASSERT_TRUE(threadBlock) << dlerror();

    // Take blocks of the size the C library will ask for until the next one starts 16 bytes into a page.
    std::vector<void*> taken;
    taken.reserve(kPage);
    while (taken.size() < kPage) {
        taken.push_back(std::malloc(32));
        if ((reinterpret_cast<uintptr_t>(taken.back()) + kChunk) % kPage == 16) break;
    }
    char* block = threadBlock();
    ASSERT_EQ(16u, reinterpret_cast<uintptr_t>(block) % kPage) << "the block did not land where the guess misreads";

    holdOnlyIn(block);
    EXPECT_EQ(0, __lsan_do_recoverable_leak_check());

    std::free(*reinterpret_cast<void**>(block));
    for (void* p : taken) std::free(p);
}

}  // namespace
