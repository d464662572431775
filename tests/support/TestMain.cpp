// Test entry point: headless GL, silent audio and the log's info lines unless the caller chose otherwise.
// The software rasteriser draws on the calling thread, so parallel tests do not oversubscribe the cores.
// Its compiled shaders are kept in the build tree: every client a test starts makes its GL programs
// anew, and compiling them for the rasteriser was a fifth of an end-to-end test's processor time. The
// cache changes how soon a program is ready, never what it draws, and lives in no home or temporary
// folder.
#include "testsupport/TestPaths.h"

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// No input a test gives may make the code under test ask for more than 256 MB at once: such an
// allocation fails the test instead of taking the machine's memory.
//
// The sanitizer's record of the thread storage of libraries loaded at run time (Mesa's driver) is
// off. When such a block starts 16 bytes into a page, the record takes the 16 bytes before it for
// the C library's block header, but the sanitizer's own chunk header stands there: the leak check
// then scans a made-up range and dies ("Tracer caught signal 11"). The blocks are heap chunks that
// each thread's storage table points to, so the leak check still follows what they hold.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=256:intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_SHADER_CACHE_DIR", (TestPaths::binaryDir() + "/mesa-shader-cache").c_str(), 0);
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Tests read every line of the log, the engine's tracing (the debug level) too.
    setenv("CARDCLIENT_LOG_LEVEL", "debug", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
