// Process start to the first presented frame: the client run headless for one frame against the
// raw program that presents the same picture, each started as a process. The time is stamped when
// the program reports its frame presented (a line on its standard output written right after the
// present), so that neither side's shutdown is counted; the program is then waited for and must
// exit cleanly.
//
// Two baselines: the plain program as it links (SDL2, GLES2, libpng), and the same program linked
// with every library the client links, in the client's order and with its link options
// ("baseline:1"), so that the second figure is the client's own start-up: what the dynamic linker
// does for the libraries is paid by both sides. Cold, each run without the GL driver's shader
// cache, as the benchmarks run; warm (BM_WarmStartToFirstFrame), the client with the driver's
// cache in its own cache directory as it ships, against the linked program with a cache directory
// of its own, each filled by a first run that is not timed.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Paired.h"
#include "Spawn.h"

namespace {

using Clock = std::chrono::steady_clock;

// The line each program writes after its first present.
const char* const kClientPresented = "cardclient: 1 frames presented";
const char* const kRawPresented = "raw: 1 frames presented";

// Reads the program's output until the line that starts with the mark; the time it came.
bool awaitLine(FILE* output, const char* mark, Clock::time_point& at) {
    char line[4096];
    while (std::fgets(line, sizeof line, output)) {
        if (std::strncmp(line, mark, std::strlen(mark)) == 0) {
            at = Clock::now();
            return true;
        }
    }
    return false;
}

// Seconds from the start of the program to its line; negative when it fails.
double secondsToPresent(const std::vector<std::string>& args, const char* mark) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return -1;
    const Clock::time_point start = Clock::now();
    const pid_t pid = bench::spawnProgram(args, pipeFds[1]);
    close(pipeFds[1]);
    FILE* output = fdopen(pipeFds[0], "r");
    Clock::time_point presented;
    const bool seen = pid > 0 && output && awaitLine(output, mark, presented);
    if (output) {
        while (std::fgetc(output) != EOF) {
        }
        std::fclose(output);
    }
    int status = 0;
    const bool exited = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return seen && exited ? std::chrono::duration<double>(presented - start).count() : -1;
}

// What the client's first frame shows: the loading page's background, the whole frame.
const char* const kLoadingPicture = CLIENT_BUNDLE "/ui_res/game_loading_background.png";

// Times the client and the plain program (the linked one, or the one of its own), each run in turn.
void timeFirstFrames(benchmark::State& state, bool linked, bool warm) {
    char home[] = "/tmp/benchhomeXXXXXX";
    if (!mkdtemp(home)) {
        state.SkipWithError("no home directory");
        return;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::vector<std::string> client = {CLIENT_PROGRAM, "--headless",  "--frames", "1",
                                             "--bundle",     CLIENT_BUNDLE, "--home",   home};
    const std::vector<std::string> raw = {linked ? LINKED_FIRST_FRAME_PROGRAM : RAW_FIRST_FRAME_PROGRAM,
                                          kLoadingPicture};
    const std::string rawCache = std::string(home) + "/raw-shader-cache";
    const char* disabled = std::getenv("MESA_SHADER_CACHE_DISABLE");
    const std::string wasDisabled = disabled ? disabled : "";
    bool ran = true;
    if (warm) {
        // The client's cache directory (under XDG_CACHE_HOME) and the plain program's are both in
        // the benchmark's home. The first run of each fills its cache.
        unsetenv("MESA_SHADER_CACHE_DISABLE");
        // A user's cache directory is there before the client runs: Mesa makes its own directory
        // in the client's, not the ones above it.
        const std::string cache = std::string(home) + "/cache";
        ran = mkdir(cache.c_str(), 0700) == 0;
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        setenv("MESA_SHADER_CACHE_DIR", rawCache.c_str(), 1);
        ran = secondsToPresent(raw, kRawPresented) > 0 && ran;
        unsetenv("MESA_SHADER_CACHE_DIR");
        ran = secondsToPresent(client, kClientPresented) > 0 && ran;
    }
    double clientSeconds = 0;
    double rawSeconds = 0;
    for (auto _ : state) {
        if (warm) setenv("MESA_SHADER_CACHE_DIR", rawCache.c_str(), 1);
        const double rawRun = secondsToPresent(raw, kRawPresented);
        if (warm) unsetenv("MESA_SHADER_CACHE_DIR");
        const double clientRun = secondsToPresent(client, kClientPresented);
        ran = ran && rawRun > 0 && clientRun > 0;
        rawSeconds += rawRun;
        clientSeconds += clientRun;
        state.SetIterationTime(clientRun > 0 ? clientRun : 0);
    }
    if (warm) unsetenv("XDG_CACHE_HOME");
    if (disabled) setenv("MESA_SHADER_CACHE_DISABLE", wasDisabled.c_str(), 1);
    if (!ran) state.SkipWithError("a program failed");
    bench::reportRatio(state, clientSeconds, rawSeconds);
    const std::string clean = std::string("rm -rf ") + home;
    if (std::system(clean.c_str()) != 0) state.SkipWithError("home directory left behind");
}

void BM_StartToFirstFrame(benchmark::State& state) { timeFirstFrames(state, state.range(0) != 0, false); }

void BM_WarmStartToFirstFrame(benchmark::State& state) { timeFirstFrames(state, true, true); }

}  // namespace

BENCHMARK(BM_StartToFirstFrame)
    ->ArgName("baseline")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_WarmStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
