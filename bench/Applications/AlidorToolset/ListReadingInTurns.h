#pragma once
#include "CVE_PIList.h"
#include "GTK_Reference2D.h"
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

// The rows of an element list read anew, in turns with a plain loop over the alignment the
// list built from them: what reading the rows cannot do without.
template <class ListT, class PlainT>
void ReadRowsInTurns(benchmark::State& oState, ListT& oList, PlainT Plain)
{
    CVE::PIListResultC oResult;
    oList.poList->BuildAlignment(oResult);
    const GTK::GtkReference2DC& oElements = *oList.oModel.m_pAlignmentCopy;
    MeasureInTurns(
        oState,
        [&] {
            oList.poList->Refresh(true);
            benchmark::DoNotOptimize(oList.poList->GetItemCount());
        },
        [&] { benchmark::DoNotOptimize(Plain(oElements)); });
    oState.counters["elements"] = static_cast<double>(oElements.GetSegmentCount());
    oState.counters["rows"] = static_cast<double>(oList.poList->GetItemCount());
}
