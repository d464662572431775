// Process start to the first presented frame: the client run headless for one frame against the
// raw program that presents the same picture, each started as a process and waited for.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Paired.h"

extern char** environ;

namespace {

bool runProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const bool started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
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
    bool ran = true;
    bench::runPaired(
        state, [&] { ran = runProcess(client) && ran; },
        [&] {
            ran = runProcess({RAW_FIRST_FRAME_PROGRAM, kLoadingPicture}) && ran;
        });
    if (!ran) state.SkipWithError("a program failed");
    const std::string clean = std::string("rm -rf ") + home;
    if (std::system(clean.c_str()) != 0) state.SkipWithError("home directory left behind");
}

}  // namespace

BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
