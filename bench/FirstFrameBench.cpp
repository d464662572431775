// Process start to the first presented frame: the client run headless for one frame against the
// raw program that presents the same picture, each started as a process. The time is stamped when
// the program reports its frame presented (a line on its standard output written right after the
// present), so that neither side's shutdown is counted; the program is then waited for and must
// exit cleanly.
#include <fcntl.h>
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

void BM_StartToFirstFrame(benchmark::State& state) {
    char home[] = "/tmp/benchhomeXXXXXX";
    if (!mkdtemp(home)) {
        state.SkipWithError("no home directory");
        return;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::vector<std::string> client = {CLIENT_PROGRAM, "--headless",  "--frames", "1",
                                             "--bundle",     CLIENT_BUNDLE, "--home",   home};
    const std::vector<std::string> raw = {RAW_FIRST_FRAME_PROGRAM, kLoadingPicture};
    double clientSeconds = 0;
    double rawSeconds = 0;
    bool ran = true;
    for (auto _ : state) {
        const double rawRun = secondsToPresent(raw, kRawPresented);
        const double clientRun = secondsToPresent(client, kClientPresented);
        ran = ran && rawRun > 0 && clientRun > 0;
        rawSeconds += rawRun;
        clientSeconds += clientRun;
        state.SetIterationTime(clientRun > 0 ? clientRun : 0);
    }
    if (!ran) state.SkipWithError("a program failed");
    bench::reportRatio(state, clientSeconds, rawSeconds);
    const std::string clean = std::string("rm -rf ") + home;
    if (std::system(clean.c_str()) != 0) state.SkipWithError("home directory left behind");
}

}  // namespace

BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
