#include "Foundation/BackgroundWork.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

constexpr auto kPollPause = std::chrono::microseconds(200);
const char* const kWebRequests = "web requests";

struct Registry {
    std::mutex mutex;
    std::map<int, std::pair<std::string, BackgroundWork::Probe>> probes;
    int nextId = 1;
    std::atomic<int> requestsOut{0};
    std::atomic<int> answersHeld{0};
    // The kinds of work still under way when a wait ran out, until each is seen at rest.
    std::set<std::string> stuck;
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
bool BackgroundWork::settled(std::vector<std::string>* busy) {
    std::vector<std::string> names;
    const bool quiet = quietRound(names) && quietRound(names) && names.empty();
    if (busy) busy->insert(busy->end(), names.begin(), names.end());
    return quiet;
}

bool BackgroundWork::settledButTheStuck(std::vector<std::string>& busy) { return quietRound(busy) && quietRound(busy); }

bool BackgroundWork::quietRound(std::vector<std::string>& busy) {
    Registry& r = registry();
    std::vector<std::string> now;
    if (r.requestsOut.load() > r.answersHeld.load()) now.push_back(kWebRequests);
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto& [id, probe] : r.probes)
        if (probe.second()) now.push_back(probe.first);
    bool quiet = true;
    for (const std::string& name : now) quiet = quiet && r.stuck.count(name);
    for (auto it = r.stuck.begin(); it != r.stuck.end();)
        it = std::find(now.begin(), now.end(), *it) == now.end() ? r.stuck.erase(it) : std::next(it);
    busy.insert(busy.end(), now.begin(), now.end());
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
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    for (std::vector<std::string> busy; !settledButTheStuck(busy); busy.clear()) {
        wakePausedWorkers();
        if (std::chrono::steady_clock::now() >= end) return markStuck(maxSeconds);
        std::this_thread::sleep_for(kPollPause);
    }
    // A stuck kind the last look saw at rest is stuck no more; one still under way stays so.
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.stuck.empty();
}

// What is under way when a wait runs out is stuck: one more look names it, so that work the wait's
// earlier looks saw and that has come to rest since is not marked.
bool BackgroundWork::markStuck(double maxSeconds) {
    Registry& r = registry();
    std::vector<std::string> busy;
    quietRound(busy);
    std::string names;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (const std::string& name : busy)
            if (r.stuck.insert(name).second) names += (names.empty() ? "" : ", ") + name;
    }
    if (names.empty()) return busy.empty();
    std::fprintf(stderr, "background work still under way after %.1f s: %s\n", maxSeconds, names.c_str());
    return false;
}
