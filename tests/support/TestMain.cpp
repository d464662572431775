// Test entry point: headless GL, silent audio and no shader cache unless the caller chose otherwise.
// The software rasteriser draws on the calling thread: its worker threads, alive at exit, make the
// leak checker's thread tracer crash now and then (and parallel tests oversubscribe the cores).
#include <cstdlib>

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// No input a test gives may make the code under test ask for more than 256 MB at once: such an
// allocation fails the test instead of taking the machine's memory.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256"; }
// Fontconfig keeps its caches behind offsets rather than pointers until FcFini frees them at exit,
// so before exit the leak checker cannot see that they are held.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
#if defined(__SANITIZE_ADDRESS__)
    // Leaks are looked for here, while the client's worker threads wait on their queues, and not at
    // exit, while the exit handlers end those threads and unload drivers: the leak checker's thread
    // tracer has been seen to crash then. A leak still fails the program.
    __lsan_do_leak_check();
#endif
    return result;
}
