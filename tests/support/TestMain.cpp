// Test entry point: headless GL, silent audio and no shader cache unless the caller chose otherwise.
// The software rasteriser draws on the calling thread: its worker threads, alive at exit, make the
// leak checker's thread tracer crash now and then (and parallel tests oversubscribe the cores).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>
#include <thread>

#include <gtest/gtest.h>

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// No input a test gives may make the code under test ask for more than 256 MB at once: such an
// allocation fails the test instead of taking the machine's memory.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }

namespace {

long threadCount() {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/self/task", error);
    return error ? 1 : std::distance(tasks, std::filesystem::directory_iterator());
}

// The client's exit handlers join its worker threads, but a joined thread can still be on its way
// out of the kernel when the leak checker, which runs after every other exit handler, starts tracing
// the process; its tracer has been seen to crash on such threads. This handler, the first one
// registered and so the last but the leak checker's to run, waits a moment for them to be gone.
void awaitEndingThreads() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (threadCount() > 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::atexit(&awaitEndingThreads);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
