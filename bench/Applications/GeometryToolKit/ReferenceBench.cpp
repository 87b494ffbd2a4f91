// The reference's point at a chainage and projection (which walk the elements), beside the
// road computation's indexed projection and GEOS on the alignment densified to 1 m; the
// design points manager; offset lines.
#include "GTK_DesignPointsManager.h"
#include "GTK_Reference2D.h"

#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "KRT/StringlineC.h"
#include "MAT/Angle.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

#ifdef FIELD_WITH_GEOS
#include "../../Common/GeosLineC.h"
#endif

namespace
{
// The benchmarks measure chainage, projection, design point and offset computations on one family
// of generated alignments. For each element count, Alignment builds the reference, the stringline
// and the 1 m vertices from the same elements and keeps them for the life of the process, so every
// engine answers for the same geometry. The query positions come from a generator with a fixed
// seed and are worked out before the timed loops. The alignments are shared, so a benchmark that
// changes one has to work on a copy.
constexpr double LENGTH = 10000.0;
constexpr double OFFSET = 6.0;

// Straights and arcs turning either way, tangential, n elements over 10 km.
std::vector<std::unique_ptr<GMP::SegmentC>> Elements(int nCount)
{
    std::vector<std::unique_ptr<GMP::SegmentC>> vecElements;
    GMP::Point3DC oEnd(1e6, 2e6);
    double dDirection = 0.3;
    // The total length is fixed, so more elements means shorter ones: 50 give 200 m each, 5000
    // give 2 m.
    const double dElement = LENGTH / nCount;
    for (int i = 0; i < nCount; ++i)
    {
        GMP::SegmentC* poElement = nullptr;
        if (i % 2 == 0)
        {
            auto* poLine = new GMP::LineC;
            poLine->Create(oEnd, dDirection, dElement);
            poElement = poLine;
        }
        else
        {
            auto* poArc = new GMP::CircularArcC;
            // The radius grows with the element so that an arc never turns by more than a quarter
            // radian: 200 m elements get 800 m, while elements of 75 m or less get 300 m.
            poArc->Create(oEnd, dDirection, std::max(300.0, 4.0 * dElement), dElement, (i / 2) % 2 == 0);
            poElement = poArc;
        }
        // The next element starts at this one's end point and in its end direction, which is what
        // makes the joints tangential.
        oEnd = poElement->GetToPoint();
        dDirection = poElement->GetToDir();
        vecElements.emplace_back(poElement);
    }
    return vecElements;
}

// The same alignment in the three forms the engines need: the elements for the reference, the road
// computation's stringline, and plain vertices for GEOS.
struct AlignmentS
{
    std::unique_ptr<GTK::GtkReference2DC> poReference;
    KRT::StringlineC oStringline;
    std::vector<GMP::Point3DC> vecDensified;
};

const AlignmentS& Alignment(int nCount)
{
    // Built at the first request for a count and then reused, so benchmarks with the same argument
    // share one alignment. The returned reference stays valid as the map grows, because each
    // alignment is held through its own pointer.
    static std::map<int, std::unique_ptr<AlignmentS>> s_mapAlignments;
    auto& poAlignment = s_mapAlignments[nCount];
    if (!poAlignment)
    {
        poAlignment = std::make_unique<AlignmentS>();
        poAlignment->poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
        for (const auto& poElement : Elements(nCount))
        {
            poAlignment->poReference->AppendSegment(poElement.get());
            poAlignment->oStringline.AddHorizontalElement(*poElement);
        }
        // Called once all elements are appended and before the first point is computed from the
        // reference.
        poAlignment->poReference->BuildExtensions();
        // Steps of 1.0 add up exactly, so the end at 10,000 is reached and there are 10,001
        // vertices whatever the element count. On the tightest arc, 300 m, a 1 m chord leaves the
        // curve by about 0.4 mm.
        for (double d = 0.0; d <= LENGTH; d += 1.0)
        {
            GMP::Point3DC oPoint;
            poAlignment->poReference->ComputePointAtChainage(d, 0.0, oPoint);
            poAlignment->vecDensified.push_back(oPoint);
        }
    }
    return *poAlignment;
}

std::vector<double> Chainages()
{
    // The fixed seed gives the same 1024 chainages at every call, so projections and chainage
    // queries visit the same places in each run.
    std::mt19937 oRandom(11);
    std::uniform_real_distribution<double> oAlong(0.0, LENGTH);
    std::vector<double> vecChainages(1024);
    for (double& d : vecChainages)
    {
        d = oAlong(oRandom);
    }
    return vecChainages;
}

// Points 6 m to the side of known chainages, so a projection has to find its way back to the
// chainage each was made from. The offset is far below the smallest radius of 300 m.
std::vector<GMP::Point3DC> QueryPoints(const AlignmentS& oAlignment)
{
    std::vector<GMP::Point3DC> vecPoints;
    for (const double d : Chainages())
    {
        GMP::Point3DC oPoint;
        oAlignment.poReference->ComputePointAtChainage(d, OFFSET, oPoint);
        vecPoints.push_back(oPoint);
    }
    return vecPoints;
}

void BM_ComputePointAtChainage(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(static_cast<int>(oState.range(0)));
    const std::vector<double> vecChainages = Chainages();
    size_t n = 0;
    for (auto _ : oState)
    {
        GMP::Point3DC oPoint;
        benchmark::DoNotOptimize(oAlignment.poReference->ComputePointAtChainage(vecChainages[n], OFFSET, oPoint));
        // The index wraps after 1024 queries, so the library may run as many iterations as it
        // likes.
        n = (n + 1) % vecChainages.size();
    }
}
BENCHMARK(BM_ComputePointAtChainage)->Arg(50)->Arg(500)->Arg(5000);

void BM_ProjectPoint(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(static_cast<int>(oState.range(0)));
    const std::vector<GMP::Point3DC> vecPoints = QueryPoints(oAlignment);
    size_t n = 0;
    for (auto _ : oState)
    {
        GMP::Point3DC oFoot;
        double dChainage = 0.0, dOffset = 0.0;
        benchmark::DoNotOptimize(oAlignment.poReference->ProjectPoint(vecPoints[n], oFoot, dChainage, dOffset, 0.0));
        n = (n + 1) % vecPoints.size();
    }
}
BENCHMARK(BM_ProjectPoint)->Arg(50)->Arg(500)->Arg(5000);

// The road computation answers the same projection through its spatial index.
void BM_StringlineIndexedProject(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(static_cast<int>(oState.range(0)));
    const std::vector<GMP::Point3DC> vecPoints = QueryPoints(oAlignment);
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    // One projection runs ahead of the loop, so anything set up at first use stays out of the
    // timing.
    oAlignment.oStringline.ProjectPointToCurve(vecPoints[0], oInfos, oResults);
    size_t n = 0;
    for (auto _ : oState)
    {
        oInfos.Clear();
        benchmark::DoNotOptimize(oAlignment.oStringline.ProjectPointToCurve(vecPoints[n], oInfos, oResults));
        n = (n + 1) % vecPoints.size();
    }
}
BENCHMARK(BM_StringlineIndexedProject)->Arg(50)->Arg(500)->Arg(5000);

#ifdef FIELD_WITH_GEOS
void BM_GeosProjectDensified(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(static_cast<int>(oState.range(0)));
    // The line is made once outside the loop. It has the same number of vertices for every
    // argument; just the shape they follow changes.
    const GeosLineC oLine(oAlignment.vecDensified);
    const std::vector<GMP::Point3DC> vecPoints = QueryPoints(oAlignment);
    size_t n = 0;
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(oLine.Project(vecPoints[n]));
        n = (n + 1) % vecPoints.size();
    }
    oState.counters["vertices"] = static_cast<double>(oAlignment.vecDensified.size());
}
BENCHMARK(BM_GeosProjectDensified)->Arg(50)->Arg(500)->Arg(5000);

void BM_GeosPointAtDistanceDensified(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(static_cast<int>(oState.range(0)));
    const GeosLineC oLine(oAlignment.vecDensified);
    const std::vector<double> vecChainages = Chainages();
    size_t n = 0;
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(oLine.PointAt(vecChainages[n]));
        n = (n + 1) % vecChainages.size();
    }
}
BENCHMARK(BM_GeosPointAtDistanceDensified)->Arg(50)->Arg(500)->Arg(5000);
#endif

// The key points of the whole reference and the first window, as the manager's constructor
// builds them.
void BM_DesignPointsManagerBuild(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(static_cast<int>(oState.range(0)));
    for (auto _ : oState)
    {
        // The manager is made and destroyed in each iteration, so both are part of the measured
        // time.
        GTK::GtkDesignPointsManagerC oManager(oAlignment.poReference.get(), OFFSET, 1.0, 0xFFFFFFFF, 0, false, 1.0, 1.0,
                                              false);
        benchmark::DoNotOptimize(oManager.GetMergedPoints().size());
    }
}
BENCHMARK(BM_DesignPointsManagerBuild)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Stepping on through the points, the window rebuilt at its bound.
void BM_DesignPointsStep(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(500);
    GTK::GtkDesignPointsManagerC oManager(oAlignment.poReference.get(), OFFSET, 1.0, 0xFFFFFFFF, 0, false, 1.0, 1.0,
                                          false);
    for (auto _ : oState)
    {
        const GTK::DesignPointC* poPoint = oManager.GetNextPoint(true);
        // At the end of the reference the manager is sent back to the first point, so the stepping
        // never runs out. The manager lives outside the loop and keeps its position between
        // iterations.
        if (poPoint->m_eType == GTK::DPT_EOP)
        {
            oManager.GetFirstPoint(true);
        }
        benchmark::DoNotOptimize(poPoint);
    }
}
BENCHMARK(BM_DesignPointsStep);

// The model asks before offsetting more than 100 elements because it "may take several
// minutes".
void BM_ShiftParallel(benchmark::State& oState)
{
    const AlignmentS& oAlignment = Alignment(static_cast<int>(oState.range(0)));
    for (auto _ : oState)
    {
        oState.PauseTiming();
        GTK::GtkReference2DC oCopy(GTK::RT_Line2D, false);
        // ShiftParallel works on the object itself, so each iteration needs a fresh copy;
        // otherwise the second would shift a line already 2 m off, and the shared alignment would
        // be altered for other benchmarks. Copying is done while the timing is paused.
        oCopy.CopyFrom(oAlignment.poReference.get(), true);
        oState.ResumeTiming();
        benchmark::DoNotOptimize(oCopy.ShiftParallel(2.0));
    }
}
BENCHMARK(BM_ShiftParallel)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
} // namespace
