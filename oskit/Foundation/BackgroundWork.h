#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// What the process's own worker threads (connections, web requests, image decoding) and the
// servers a test runs in the process still have under way for the main thread. The program never
// asks: a test that steps the main loop waits here before each frame, so that what a frame sees
// does not depend on how soon another thread gets the processor.
//
// Each kind of work adds a probe that says, under its own lock, whether it has anything on its
// way to the main thread. Web requests are counted apart: a request a client has out is on its
// way unless a server of this process holds its answer back on purpose (a test's slow or stalled
// answer), so the work is settled while the requests out are as many as the answers held.
class BackgroundWork {
public:
    using Probe = std::function<bool()>;

    // The probe is called from the waiting thread until it is removed; the id removes it.
    static int addProbe(const std::string& name, Probe busy);
    static void removeProbe(int id);

    static void webRequestStarted();
    static void webRequestFinished();
    static void webAnswerHeld();
    static void webAnswerReleased();

    // Whether nothing is under way now; the names of what is, when something is.
    static bool settled(std::vector<std::string>* busy = nullptr);
    // Waits until settled, at most the given wall-clock seconds (a guard against a hang, not a
    // timing): false, with a line naming what was still under way on stderr, when that ran out.
    // What was still under way then is stuck (a test left it running for good): the next waits
    // do not wait for it until it has been seen at rest, so it costs the time once, and they wait
    // as long as ever for all the rest, however slowly the machine runs it.
    static bool waitUntilSettled(double maxSeconds = kPatience);

    static constexpr double kPatience = 10.0;

    // A worker thread's pause between two rounds of its work: the given time, or less while a
    // thread waits here for the work to settle. A program that steps its main loop on its own
    // pauses as long as it says; one that waits for every frame's work does not wait for a worker
    // to wake up by itself.
    static void pause(std::chrono::milliseconds duration);

private:
    // One look at every kind of work: whether none but the stuck is under way; the names of what
    // is, the stuck among them, in `busy`. A stuck kind seen at rest is stuck no more.
    static bool quietRound(std::vector<std::string>& busy);
    static bool settledButTheStuck(std::vector<std::string>& busy);
    static bool markStuck(double maxSeconds);
    static void wakePausedWorkers();
};
