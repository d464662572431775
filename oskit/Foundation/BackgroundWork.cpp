#include "Foundation/BackgroundWork.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <map>
#include <mutex>
#include <thread>

namespace {

// How long a wait lasts after an earlier one ran out, until one settles again.
constexpr double kShortPatience = 0.05;
constexpr auto kPollPause = std::chrono::microseconds(200);

struct Registry {
    std::mutex mutex;
    std::map<int, std::pair<std::string, BackgroundWork::Probe>> probes;
    int nextId = 1;
    std::atomic<int> requestsOut{0};
    std::atomic<int> answersHeld{0};
    bool ranOut = false;
    // The workers' pauses, apart from the probes' lock: a probe takes its worker's own lock.
    std::mutex pauseMutex;
    std::condition_variable pauseEnded;
    uint64_t wakeUps = 0;
};

Registry& registry() {
    static Registry* instance = new Registry();
    return *instance;
}

}  // namespace

int BackgroundWork::addProbe(const std::string& name, Probe busy) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const int id = r.nextId++;
    r.probes[id] = {name, std::move(busy)};
    return id;
}

void BackgroundWork::removeProbe(int id) {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.probes.erase(id);
}

void BackgroundWork::webRequestStarted() { ++registry().requestsOut; }
void BackgroundWork::webRequestFinished() { --registry().requestsOut; }
void BackgroundWork::webAnswerHeld() { ++registry().answersHeld; }
void BackgroundWork::webAnswerReleased() { --registry().answersHeld; }

// Each probe looks at one side of a connection at its own moment, and what is under way moves from
// one side to the other: a frame the client wrote may be in the server when the client is asked and
// back in the client when the server is. Two rounds see it on one side or the other, unless it
// came all the way through, which is what is waited for.
bool BackgroundWork::settled(std::vector<std::string>* busy) { return quietRound(busy) && quietRound(busy); }

bool BackgroundWork::quietRound(std::vector<std::string>* busy) {
    Registry& r = registry();
    bool quiet = true;
    if (r.requestsOut.load() > r.answersHeld.load()) {
        quiet = false;
        if (busy) busy->push_back("web requests");
    }
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto& [id, probe] : r.probes) {
        if (!probe.second()) continue;
        quiet = false;
        if (!busy) return false;
        busy->push_back(probe.first);
    }
    return quiet;
}

void BackgroundWork::pause(std::chrono::milliseconds duration) {
    Registry& r = registry();
    std::unique_lock<std::mutex> lock(r.pauseMutex);
    const uint64_t wakeUps = r.wakeUps;
    r.pauseEnded.wait_for(lock, duration, [&] { return r.wakeUps != wakeUps; });
}

void BackgroundWork::wakePausedWorkers() {
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> lock(r.pauseMutex);
        ++r.wakeUps;
    }
    r.pauseEnded.notify_all();
}

bool BackgroundWork::waitUntilSettled(double maxSeconds) {
    Registry& r = registry();
    const double patience = r.ranOut ? std::min(maxSeconds, kShortPatience) : maxSeconds;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
    while (!settled()) {
        wakePausedWorkers();
        if (std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(kPollPause);
            continue;
        }
        if (!r.ranOut) {
            std::vector<std::string> busy;
            settled(&busy);
            std::string names;
            for (const std::string& name : busy) names += (names.empty() ? "" : ", ") + name;
            std::fprintf(stderr, "background work still under way after %.1f s: %s\n", patience, names.c_str());
        }
        r.ranOut = true;
        return false;
    }
    r.ranOut = false;
    return true;
}
