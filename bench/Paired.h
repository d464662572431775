#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench {

template <typename Work>
double secondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "ratio" = subject over baseline, and the baseline's mean time per iteration.
inline void reportRatio(benchmark::State& state, double subjectSeconds, double baselineSeconds) {
    state.counters["ratio"] = baselineSeconds > 0 ? subjectSeconds / baselineSeconds : 0;
    state.counters["baseline_us"] = benchmark::Counter(baselineSeconds * 1e6 / double(state.iterations()));
}

// Times the subject and its baseline in turn on every iteration, so that both see the same
// machine; the iteration time is the subject's, "ratio" is subject over baseline.
// Register with ->UseManualTime().
template <typename Subject, typename Baseline>
void runPaired(benchmark::State& state, Subject subject, Baseline baseline) {
    double subjectSeconds = 0;
    double baselineSeconds = 0;
    for (auto _ : state) {
        baselineSeconds += secondsOf(baseline);
        const double seconds = secondsOf(subject);
        subjectSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    reportRatio(state, subjectSeconds, baselineSeconds);
}

}  // namespace bench
