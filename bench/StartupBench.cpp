// The start-up road, each run a process of its own (bench_startup):
//  - cold start to the login page, in frames, against its floor: the loading scene's percentage
//    climbs one point a frame, so the login page cannot come before 100 progress frames (the tables
//    load one a frame within them); "device_s" is that count at the device's 30 frames a second;
//  - resident memory with the demo player on the home page.
#include <cstdio>
#include <string>

#include "Paired.h"

namespace {

const double kFloorFrames = 100;
const double kDeviceFramesPerSecond = 30;

// Runs the road program and reads the figure it prints after the label, on a line of its own among
// the client's log lines; false when it fails.
bool runRoad(const char* road, const char* label, double& figure) {
    const std::string command = std::string(STARTUP_ROAD_PROGRAM) + " " + road + " 2>/dev/null";
    FILE* output = popen(command.c_str(), "r");
    if (!output) return false;
    const std::string prefix = std::string(label) + " ";
    bool read = false;
    char line[4096];
    while (std::fgets(line, sizeof line, output)) {
        if (std::string(line).compare(0, prefix.size(), prefix) == 0)
            read = std::sscanf(line + prefix.size(), "%lf", &figure) == 1;
    }
    return pclose(output) == 0 && read;
}

void BM_ColdStartToLoginPage(benchmark::State& state) {
    double frames = 0;
    for (auto _ : state) {
        const double seconds = bench::secondsOf([&] {
            if (!runRoad("login", "frames", frames)) state.SkipWithError("the start-up road failed");
        });
        state.SetIterationTime(seconds);
    }
    state.counters["frames"] = frames;
    state.counters["floor_frames"] = kFloorFrames;
    state.counters["ratio"] = frames / kFloorFrames;
    state.counters["device_s"] = frames / kDeviceFramesPerSecond;
}

void BM_ResidentMemoryAtHomePage(benchmark::State& state) {
    double kib = 0;
    for (auto _ : state) {
        const double seconds = bench::secondsOf([&] {
            if (!runRoad("home", "rss_kib", kib)) state.SkipWithError("the road to the home page failed");
        });
        state.SetIterationTime(seconds);
    }
    state.counters["rss_MiB"] = kib / 1024;
}

}  // namespace

BENCHMARK(BM_ColdStartToLoginPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ResidentMemoryAtHomePage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
