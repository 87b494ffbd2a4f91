// A survey of n points, 1 % of them on break lines (or none), triangulated the way the engine
// does it (Delaunay build, taken over by the constrained triangulation, each segment forced)
// beside CGAL's constrained Delaunay triangulation of the same points and segments: both
// timed in turns in one run, and each also in a process of its own for its peak memory.
#include "TRI_Delaunay.h"

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using KernelT = CGAL::Exact_predicates_inexact_constructions_kernel;
using CdtT = CGAL::Constrained_Delaunay_triangulation_2<KernelT, CGAL::Default, CGAL::Exact_predicates_tag>;
using ClockT = std::chrono::steady_clock;
constexpr std::size_t LINE_VERTICES = 10;

struct SurveyS
{
    std::vector<TRI::NodeC> vNodes;
    // Break lines as runs of LINE_VERTICES consecutive nodes from the start of vNodes.
    std::size_t nLines = 0;
};

// Points at the density of 1000 on a square kilometre; each break line crosses a cell of its
// own with a little wander, so that no two lines cross. Without lines, the points alone.
SurveyS MakeSurvey(std::size_t n, bool bLines)
{
    SurveyS S;
    S.vNodes.reserve(n);
    const double dSize = 1000.0 * std::sqrt(static_cast<double>(n) / 1000.0);
    std::mt19937 oRandom(static_cast<unsigned>(n));
    std::uniform_real_distribution<double> oUnit(0.0, 1.0);
    S.nLines = bLines ? std::max<std::size_t>(1, n / 100 / LINE_VERTICES) : 0;
    const auto nCells =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(S.nLines)))));
    const double dCell = dSize / static_cast<double>(nCells);
    for (std::size_t l = 0; l < S.nLines; ++l)
    {
        const double dX0 = dCell * static_cast<double>(l % nCells);
        const double dY0 = dCell * (static_cast<double>(l / nCells) + 0.5);
        for (std::size_t k = 0; k < LINE_VERTICES; ++k)
        {
            const double x = dX0 + dCell * (0.1 + 0.8 * static_cast<double>(k) / (LINE_VERTICES - 1));
            const double y = dY0 + dCell * 0.2 * (oUnit(oRandom) - 0.5);
            S.vNodes.emplace_back(x, y, 100.0 + 40.0 * oUnit(oRandom));
        }
    }
    while (S.vNodes.size() < n)
    {
        S.vNodes.emplace_back(dSize * oUnit(oRandom), dSize * oUnit(oRandom), 100.0 + 40.0 * oUnit(oRandom));
    }
    return S;
}

// The engine's path; the number of triangles.
std::size_t Ours(const SurveyS& S)
{
    std::vector<TRI::NodeC*> vNodes;
    vNodes.reserve(S.vNodes.size());
    for (const TRI::NodeC& N : S.vNodes)
    {
        vNodes.push_back(const_cast<TRI::NodeC*>(&N));
    }
    std::vector<TRI::NodeC*> vCoincident;
    auto pConstrained = std::make_unique<TRI::ConstrainedC>();
    {
        TRI::DelaunayC oDelaunay(vNodes, &vCoincident, nullptr, 3, 0);
        pConstrained->TakeOver(oDelaunay);
    }
    for (std::size_t l = 0; l < S.nLines; ++l)
    {
        for (std::size_t k = 1; k < LINE_VERTICES; ++k)
        {
            const std::size_t i = l * LINE_VERTICES + k;
            pConstrained->AddConstraint(&S.vNodes[i - 1], &S.vNodes[i], true);
        }
    }
    return pConstrained->GetTrigs().size();
}

std::vector<CdtT::Point> CgalPoints(const SurveyS& S)
{
    std::vector<CdtT::Point> vPoints;
    vPoints.reserve(S.vNodes.size());
    for (const TRI::NodeC& N : S.vNodes)
    {
        vPoints.emplace_back(N.GetX(), N.GetY());
    }
    return vPoints;
}

// CGAL's way: the points inserted in its spatially sorted order, then each line as a
// polyline of constraints between vertices already there.
std::size_t Cgal(const SurveyS& S, const std::vector<CdtT::Point>& vPoints)
{
    CdtT oCdt;
    oCdt.insert(vPoints.begin(), vPoints.end());
    for (std::size_t l = 0; l < S.nLines; ++l)
    {
        const auto itFirst = vPoints.begin() + static_cast<std::ptrdiff_t>(l * LINE_VERTICES);
        oCdt.insert_constraint(itFirst, itFirst + LINE_VERTICES, false);
    }
    return oCdt.number_of_faces();
}

// A line of /proc/self/status in kibibytes.
double StatusKiB(const char* pszKey)
{
    std::ifstream oStatus("/proc/self/status");
    for (std::string s; std::getline(oStatus, s);)
    {
        if (s.rfind(pszKey, 0) == 0)
        {
            return std::stod(s.substr(std::string(pszKey).size()));
        }
    }
    return -1.0;
}

// In a process of its own: the input made, the peak reset to what it holds, the work run;
// the peak resident memory the work added, in MiB, and the process's whole peak. Negative
// when the process failed.
std::pair<double, double> PeakMiB(std::size_t n, bool bLines, const std::function<void(const SurveyS&)>& fnWork)
{
    int aPipe[2];
    if (pipe(aPipe) != 0)
    {
        return {-1.0, -1.0};
    }
    const pid_t nChild = fork();
    if (nChild == 0)
    {
        close(aPipe[0]);
        // What the benchmark process freed before stays resident in the copy; given back
        // first, it cannot hide the work's own growth.
        malloc_trim(0);
        const SurveyS S = MakeSurvey(n, bLines);
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double dBefore = StatusKiB("VmRSS:");
        fnWork(S);
        const double aPeak[2] = {(StatusKiB("VmHWM:") - dBefore) / 1024.0, StatusKiB("VmHWM:") / 1024.0};
        const bool bWritten = write(aPipe[1], aPeak, sizeof aPeak) == static_cast<ssize_t>(sizeof aPeak);
        _exit(bWritten ? 0 : 1);
    }
    close(aPipe[1]);
    double aPeak[2] = {-1.0, -1.0};
    const bool bRead = nChild > 0 && read(aPipe[0], aPeak, sizeof aPeak) == static_cast<ssize_t>(sizeof aPeak);
    close(aPipe[0]);
    int nStatus = 0;
    if (nChild < 0 || waitpid(nChild, &nStatus, 0) != nChild || !bRead || !WIFEXITED(nStatus) ||
        WEXITSTATUS(nStatus) != 0)
    {
        return {-1.0, -1.0};
    }
    return {aPeak[0], aPeak[1]};
}

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

void Triangulate(benchmark::State& oState, bool bLines)
{
    const auto n = static_cast<std::size_t>(oState.range(0));
    const SurveyS S = MakeSurvey(n, bLines);
    const std::vector<CdtT::Point> vPoints = CgalPoints(S);
    ClockT::duration oOurs{};
    ClockT::duration oCgal{};
    std::size_t nOurs = 0;
    std::size_t nCgal = 0;
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        nOurs = Ours(S);
        const ClockT::time_point oMiddle = ClockT::now();
        nCgal = Cgal(S, vPoints);
        oCgal += ClockT::now() - oMiddle;
        oOurs += oMiddle - oStart;
    }
    const auto [dOursPeak, dOursProcess] =
        PeakMiB(n, bLines, [](const SurveyS& s) { benchmark::DoNotOptimize(Ours(s)); });
    const auto [dCgalPeak, dCgalProcess] = PeakMiB(n, bLines, [](const SurveyS& s) {
        const std::vector<CdtT::Point> v = CgalPoints(s);
        benchmark::DoNotOptimize(Cgal(s, v));
    });
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = Milliseconds(oOurs) / dIterations;
    oState.counters["cgal_ms"] = Milliseconds(oCgal) / dIterations;
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oCgal);
    oState.counters["ours_ns_per_point"] = Milliseconds(oOurs) * 1e6 / dIterations / static_cast<double>(n);
    oState.counters["peak_MiB"] = dOursPeak;
    oState.counters["cgal_peak_MiB"] = dCgalPeak;
    oState.counters["peak_ratio"] = dOursPeak / dCgalPeak;
    oState.counters["process_MiB"] = dOursProcess;
    oState.counters["cgal_process_MiB"] = dCgalProcess;
    // Both triangulate the same hull: the same number of triangles.
    oState.counters["trigs_apart"] = static_cast<double>(nOurs) - static_cast<double>(nCgal);
}

void BM_TriangulateWithBreakLines(benchmark::State& oState)
{
    Triangulate(oState, true);
}

void BM_TriangulatePoints(benchmark::State& oState)
{
    Triangulate(oState, false);
}
} // namespace

BENCHMARK(BM_TriangulateWithBreakLines)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TriangulatePoints)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->ArgName("points")
    ->Unit(benchmark::kMillisecond);
