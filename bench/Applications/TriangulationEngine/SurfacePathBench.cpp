// The path the surface engine runs (Delaunay build, copy into a constrained triangulation,
// boundary, statistics) beside CGAL's constrained Delaunay triangulation of the same nodes
// and ring, with time per node and peak heap memory.
#include "CgalReference.h"
#include "TRI_Delaunay.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <new>
#include <random>
#include <vector>

namespace
{
// Bytes now held through operator new, and their high-water mark. The replaced global operators
// below keep both, so they count all such allocations in the process, not only the
// triangulation's; the benchmarks therefore work with differences from a base. Atomic, as any
// thread may allocate.
std::atomic<std::size_t> s_nHeapNow{0};
std::atomic<std::size_t> s_nHeapPeak{0};

void* Allocate(std::size_t nSize)
{
    // malloc may return null for zero bytes, which would be taken for exhausted memory, so at
    // least one byte is asked for.
    void* p = std::malloc(nSize ? nSize : 1);
    if (!p)
    {
        throw std::bad_alloc();
    }
    // The usable size can exceed nSize, but Release can read the same figure back from the
    // pointer, so additions and subtractions cancel.
    const std::size_t nNow = s_nHeapNow += malloc_usable_size(p);
    std::size_t nPeak = s_nHeapPeak.load();
    // A failed exchange reloads nPeak. With a peak of 100 and nNow 120, if another thread stores
    // 130 first, nPeak becomes 130 and the loop ends without lowering it.
    while (nNow > nPeak && !s_nHeapPeak.compare_exchange_weak(nPeak, nNow))
    {
    }
    return p;
}

void Release(void* p)
{
    if (p)
    {
        // The size has to be read before free, while the block is still valid.
        s_nHeapNow -= malloc_usable_size(p);
        std::free(p);
    }
}
} // namespace

void* operator new(std::size_t nSize)
{
    return Allocate(nSize);
}
void* operator new[](std::size_t nSize)
{
    return Allocate(nSize);
}
void operator delete(void* p) noexcept
{
    Release(p);
}
void operator delete[](void* p) noexcept
{
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    Release(p);
}

namespace
{
// These values serve as benchmark arguments and enter the random seed, which stays distinct per
// case only while they are 0 or 1.
enum SpreadE
{
    SPREAD_Uniform = 0,
    SPREAD_Clustered = 1
};
enum RingE
{
    RING_Convex = 0,
    RING_Concave = 1
};

struct SurveyS
{
    // Nodes are held by pointer, so the raw pointers in vNodes and vRing stay good when the
    // vectors grow or the survey is moved.
    std::vector<std::unique_ptr<TRI::NodeC>> vOwned;
    std::vector<TRI::NodeC*> vNodes;
    std::vector<std::unique_ptr<TRI::NodeC>> vRingOwned;
    std::vector<TRI::NodeC*> vRing;
};

// Density stays that of 1000 nodes on a square kilometre, so spacing is far above the grid.
SurveyS MakeSurvey(std::size_t n, int nSpread, int nRing)
{
    SurveyS S;
    const double dSize = 1000.0 * std::sqrt(static_cast<double>(n) / 1000.0);
    const double dCentre = dSize / 2.0;
    // The same arguments give the same survey in Engine and Cgal; 1000 nodes, clustered and
    // concave, give seed 4003.
    std::mt19937 oRandom(static_cast<unsigned>(n * 4 + nSpread * 2 + nRing));
    std::uniform_real_distribution<double> oCoord(0.0, dSize), oHeight(100.0, 140.0);
    std::normal_distribution<double> oSpread(0.0, dSize / 25.0);
    std::vector<std::pair<double, double>> vCentres;
    for (int i = 0; i < 20; ++i)
    {
        vCentres.push_back({oCoord(oRandom), oCoord(oRandom)});
    }
    // The concave count is even, so that outer and inner corners alternate right round the ring:
    // 1000 nodes give 2 * max(16, 15) = 32 corners, 10000 give 100.
    const int nCorners = nRing == RING_Convex ? 64 : 2 * std::max(16, static_cast<int>(std::sqrt(double(n)) / 2));
    for (int k = 0; k < nCorners; ++k)
    {
        const double a = 2.0 * M_PI * k / nCorners;
        const double r = (nRing == RING_Concave && k % 2 == 1 ? 0.3 : 0.45) * dSize;
        S.vRingOwned.push_back(std::make_unique<TRI::NodeC>(dCentre + r * std::cos(a), dCentre + r * std::sin(a), 120.0));
        S.vRing.push_back(S.vRingOwned.back().get());
        // A copy of each corner joins the survey, so the ring runs through points already among
        // the nodes; the corners count towards n.
        S.vOwned.push_back(std::make_unique<TRI::NodeC>(*S.vRing.back()));
    }
    while (S.vOwned.size() < n)
    {
        double x = oCoord(oRandom), y = oCoord(oRandom);
        if (nSpread == SPREAD_Clustered)
        {
            // Clusters are filled in turn by the count so far; a point rejected outside the square
            // leaves the count alone, so the same cluster is tried again.
            const auto& c = vCentres[S.vOwned.size() % vCentres.size()];
            x = c.first + oSpread(oRandom);
            y = c.second + oSpread(oRandom);
            if (x < 0.0 || y < 0.0 || x > dSize || y > dSize)
            {
                continue;
            }
        }
        S.vOwned.push_back(std::make_unique<TRI::NodeC>(x, y, oHeight(oRandom)));
    }
    for (const auto& p : S.vOwned)
    {
        S.vNodes.push_back(p.get());
    }
    return S;
}

void Report(benchmark::State& state, std::size_t n, std::size_t nPeakBytes)
{
    // Inverting the rate gives time / (iterations * n * 1e-9): 2 ms an iteration for 1000 nodes
    // shows as 2000.
    state.counters["ns_per_node"] =
        benchmark::Counter(static_cast<double>(n) * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
    state.counters["peak_MB"] = static_cast<double>(nPeakBytes) / (1024.0 * 1024.0);
}

void Engine(benchmark::State& state)
{
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const SurveyS S = MakeSurvey(n, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    std::size_t nPeak = 0;
    for (auto _ : state)
    {
        const std::size_t nBase = s_nHeapNow.load();
        // Lowering the peak to the present level leaves the survey out of the figure. The last
        // iteration's peak is the one reported.
        s_nHeapPeak = nBase;
        std::vector<TRI::NodeC*> vCoincident, vRemoved;
        TRI::DelaunayC oDelaunay(S.vNodes, &vCoincident, nullptr, 3, 0);
        auto pConstrained = std::make_unique<TRI::ConstrainedC>();
        *pConstrained = oDelaunay;
        pConstrained->ApplyBoundary(S.vRing, true, &vRemoved);
        TRI::StatisticsC oStats;
        pConstrained->GetStatistics(oStats);
        benchmark::DoNotOptimize(oStats.m_dArea2D);
        nPeak = s_nHeapPeak.load() - nBase;
        for (TRI::NodeC* N : vRemoved)
        {
            delete N;
        }
    }
    Report(state, n, nPeak);
}

void Cgal(benchmark::State& state)
{
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const SurveyS S = MakeSurvey(n, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    // Converted before the timed loop, so neither CGAL's time nor its peak includes these arrays.
    std::vector<CgalReference::PointT> vPoints, vRing;
    for (const TRI::NodeC* N : S.vNodes)
    {
        vPoints.emplace_back(N->GetX(), N->GetY());
    }
    for (const TRI::NodeC* N : S.vRing)
    {
        vRing.emplace_back(N->GetX(), N->GetY());
    }
    std::size_t nPeak = 0;
    for (auto _ : state)
    {
        const std::size_t nBase = s_nHeapNow.load();
        s_nHeapPeak = nBase;
        CgalReference::CdtT oCdt;
        CgalReference::Build(oCdt, vPoints, vRing);
        benchmark::DoNotOptimize(CgalReference::InsideArea(oCdt));
        nPeak = s_nHeapPeak.load() - nBase;
    }
    Report(state, n, nPeak);
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (const long n : {1000L, 10000L, 100000L, 500000L})
    {
        for (const long nSpread : {long(SPREAD_Uniform), long(SPREAD_Clustered)})
        {
            for (const long nRing : {long(RING_Convex), long(RING_Concave)})
            {
                // The order must match range(0), range(1) and range(2) as both benchmarks read
                // them; 4 * 2 * 2 gives 16 cases each.
                b->Args({n, nSpread, nRing});
            }
        }
    }
    b->ArgNames({"nodes", "clustered", "concave"})->Unit(benchmark::kMillisecond);
}
} // namespace

BENCHMARK(Engine)->Apply(Sizes);
BENCHMARK(Cgal)->Apply(Sizes);
