#pragma once
#include "../Platform/LXml2Db4/PeakMemory.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <malloc.h>

// A reader and the streaming read of its file in turns in one run, each also once in a process
// of its own for its peak memory. The file must exist before: made in the child, it would
// count in the child's peak. Where given, the model alone (the design the reader builds, made
// from the figures directly and freed, without the file) takes its turn too: the stream and
// the model together are what no reader of this design into this model can go below.
namespace StreamingPair
{
inline double Milliseconds(bool (*Work)())
{
    const auto oStart = std::chrono::steady_clock::now();
    const bool bDone = Work();
    const double dMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count();
    return bDone ? dMs : -1.0;
}

inline void Measure(benchmark::State& oState, bool (*Work)(), bool (*Stream)(), bool (*Model)() = nullptr)
{
    // What an earlier run left free in this process would count in the child's peak too.
    malloc_trim(0);
    const double dPeak = PeakMemoryMiB(Work);
    const double dStreamPeak = PeakMemoryMiB(Stream);
    const double dModelPeak = Model != nullptr ? PeakMemoryMiB(Model) : 0.0;
    double dOurs = 0.0;
    double dStream = 0.0;
    double dModel = 0.0;
    for (auto _ : oState)
    {
        const double dOne = Milliseconds(Work);
        const double dOther = Milliseconds(Stream);
        const double dAlone = Model != nullptr ? Milliseconds(Model) : 0.0;
        if (dOne < 0.0 || dOther < 0.0 || dAlone < 0.0)
        {
            oState.SkipWithError("the work failed");
            return;
        }
        dOurs += dOne;
        dStream += dOther;
        dModel += dAlone;
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dIterations;
    oState.counters["stream_ms"] = dStream / dIterations;
    oState.counters["ratio"] = dOurs / dStream;
    oState.counters["peak_MiB"] = dPeak;
    oState.counters["stream_peak_MiB"] = dStreamPeak;
    oState.counters["peak_ratio"] = dPeak / dStreamPeak;
    if (Model != nullptr)
    {
        oState.counters["model_ms"] = dModel / dIterations;
        oState.counters["floor_ratio"] = (dStream + dModel) / dStream;
        oState.counters["model_peak_MiB"] = dModelPeak;
        oState.counters["model_peak_ratio"] = dModelPeak / dStreamPeak;
    }
}
} // namespace StreamingPair
