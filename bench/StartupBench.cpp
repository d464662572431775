// The start-up road, each run a process of its own (bench_startup):
//  - cold start to the login page, in frames, against its floor: the loading scene's percentage
//    climbs one point a frame, so the login page cannot come before 100 progress frames (the tables
//    load one a frame within them); "device_s" is that count at the device's 30 frames a second;
//  - peak resident memory of the client's process with the demo player on the home page, every
//    frame of its road drawn, against the peak of the plainest GLES2 program with the same 640x960
//    surface that uploads and samples, in one frame, the textures the home page's frame samples
//    (bench_first_frame --textures, with the list the road prints), each in its own process. Both
//    run with Mesa's rasteriser threads, as a player's client does (scripts/bench keeps Mesa on one
//    thread for the timed benchmarks);
//    "resident" is what the client holds once the home page has entered ("ratio" compares the
//    peaks, "resident_ratio" the client's resident memory then with the plain program's peak);
//    "heap" and "heap_free" what malloc has then handed out and what it keeps freed.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Paired.h"
#include "Spawn.h"

namespace {

const double kFloorFrames = 100;
const double kDeviceFramesPerSecond = 30;

// Runs the road program and reads the figures it prints after their labels, each on a line of its
// own among the client's log lines; false when it fails or leaves one out. Its "texture" lines go
// to textures when asked for.
bool runRoad(const char* road, const std::vector<std::pair<const char*, double*>>& figures,
             std::string* textures = nullptr) {
    const std::string command = std::string(STARTUP_ROAD_PROGRAM) + " " + road + " 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (!output) return false;
    size_t read = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, output)) {
        if (textures && std::string(line).compare(0, 8, "texture ") == 0) *textures += line;
        for (const auto& [label, figure] : figures) {
            const std::string prefix = std::string(label) + " ";
            if (std::string(line).compare(0, prefix.size(), prefix) == 0 &&
                std::sscanf(line + prefix.size(), "%lf", figure) == 1)
                ++read;
        }
    }
    return pclose(output) == 0 && read == figures.size();
}

void BM_ColdStartToLoginPage(benchmark::State& state) {
    double frames = 0;
    for (auto _ : state) {
        const double seconds = bench::secondsOf([&] {
            if (!runRoad("login", {{"frames", &frames}})) state.SkipWithError("the start-up road failed");
        });
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = frames;
    state.counters["floor_frames"] = kFloorFrames;
    state.counters["ratio"] = frames / kFloorFrames;
    state.counters["device_s"] = frames / kDeviceFramesPerSecond;
}

// Runs the raw program over the list of textures and reads the peak resident memory it reports of
// itself (the rusage of a child started by this process would count this process's own memory as
// well) and how many textures it sampled.
bool rawPeakKiB(const std::string& textures, double& kib, double& sampled) {
    char listPath[] = "/tmp/benchtexturesXXXXXX";
    const int listFd = mkstemp(listPath);
    if (listFd < 0) return false;
    const bool listed = write(listFd, textures.data(), textures.size()) == ssize_t(textures.size());
    close(listFd);
    int pipeFds[2];
    if (!listed || pipe2(pipeFds, O_CLOEXEC) != 0) {
        unlink(listPath);
        return false;
    }
    const pid_t pid = bench::spawnProgram({RAW_FIRST_FRAME_PROGRAM, "--textures", listPath}, pipeFds[1]);
    close(pipeFds[1]);
    FILE* output = fdopen(pipeFds[0], "r");
    int read = 0;
    char line[256];
    while (output && std::fgets(line, sizeof line, output))
        if (std::sscanf(line, "raw: peak_kib %lf", &kib) == 1 ||
            (std::strstr(line, " textures sampled") && std::sscanf(line, "raw: %lf", &sampled) == 1))
            ++read;
    if (output) std::fclose(output);
    int status = 0;
    const bool ran = pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    unlink(listPath);
    return ran && read == 2;
}

// The work with Mesa rasterising on its own threads in the programs it starts, as for a player.
template <typename Work>
void withMesaThreads(Work work) {
    const char* value = std::getenv("LP_NUM_THREADS");
    const std::string saved = value ? value : "";
    unsetenv("LP_NUM_THREADS");
    work();
    if (value) setenv("LP_NUM_THREADS", saved.c_str(), 1);
}

void BM_PeakMemoryAtHomePage(benchmark::State& state) {
    double clientKiB = 0;
    double residentKiB = 0;
    double rawKiB = 0;
    double heapKiB = 0;
    double heapFreeKiB = 0;
    double textures = 0;
    for (auto _ : state) {
        const double seconds = bench::secondsOf([&] {
            withMesaThreads([&] {
                std::string sampled;
                if (!runRoad("home",
                             {{"peak_kib", &clientKiB},
                              {"resident_kib", &residentKiB},
                              {"heap_kib", &heapKiB},
                              {"heap_free_kib", &heapFreeKiB}},
                             &sampled) ||
                    sampled.empty())
                    state.SkipWithError("the road to the home page failed");
                if (!rawPeakKiB(sampled, rawKiB, textures)) state.SkipWithError("the raw GLES2 program failed");
            });
        });
        state.SetIterationTime(seconds);
    }
    state.counters["peak_MiB"] = clientKiB / 1024;
    state.counters["baseline_MiB"] = rawKiB / 1024;
    state.counters["ratio"] = rawKiB > 0 ? clientKiB / rawKiB : 0;
    state.counters["resident_MiB"] = residentKiB / 1024;
    state.counters["resident_ratio"] = rawKiB > 0 ? residentKiB / rawKiB : 0;
    state.counters["heap_MiB"] = heapKiB / 1024;
    state.counters["heap_free_MiB"] = heapFreeKiB / 1024;
    state.counters["textures"] = textures;
}

}  // namespace

BENCHMARK(BM_ColdStartToLoginPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryAtHomePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
