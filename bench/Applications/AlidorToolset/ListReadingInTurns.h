#pragma once
#include <benchmark/benchmark.h>
#include <chrono>

// A list's reading and its plain loop over the same elements in turns in one run, both
// figures and their ratio in the benchmark's counters.
template <class ReadT, class PlainT>
void MeasureInTurns(benchmark::State& oState, ReadT Read, PlainT Plain)
{
    using ClockT = std::chrono::steady_clock;
    double dOurs = 0.0;
    double dPlain = 0.0;
    for (auto _ : oState)
    {
        auto oStart = ClockT::now();
        Read();
        dOurs += std::chrono::duration<double, std::milli>(ClockT::now() - oStart).count();
        oStart = ClockT::now();
        Plain();
        dPlain += std::chrono::duration<double, std::milli>(ClockT::now() - oStart).count();
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dIterations;
    oState.counters["plain_ms"] = dPlain / dIterations;
    oState.counters["ratio"] = dOurs / dPlain;
}
