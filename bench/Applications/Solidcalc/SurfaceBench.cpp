// Surfaces from scans through the library, beside the kit calls they make and beside CGAL
// alone on the same points. Clouds shaped like scans: a pile on sloping ground with the
// scanner's noise, an unscanned strip, stray points above, a boundary ring and a few control
// points. Each prints the time per point (items_per_second), the phases' times, the mesh's
// counts, the kit's peak memory and the process's.
#include "SolidcalcBenchSupport.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Projection_traits_xy_3.h>
#include <CGAL/Simple_cartesian.h>
#include <CGAL/cluster_point_set.h>
#include <CGAL/property_map.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <random>

namespace
{
using MscKernel::Mesh::GPolyhedron;

// n points of a scan over 100 × 100 m: a pile 8 m high and 50 m across on ground sloping 2 %,
// noise of ±5 mm, no points in a strip 1 m wide, and one point in 2000 a stray 5 to 15 m up.
const std::vector<C3D::Point3>& ScanPoints(long nPoints)
{
    // Kept for the life of the process, as Google Benchmark may call a benchmark several times
    // while it settles the iteration count. A std::map leaves its elements in place when others
    // are added, so the reference returned for one size stays valid after another size is made.
    static std::map<long, std::vector<C3D::Point3>> s_mapScans;
    std::vector<C3D::Point3>& vecPoints = s_mapScans[nPoints];
    if (vecPoints.empty())
    {
        // Seeding with the size gives the same cloud for the same size in every run, so that
        // timings can be compared.
        std::mt19937 oRandom(static_cast<unsigned>(nPoints));
        std::uniform_real_distribution<double> oPlace(0.0, 100.0);
        std::uniform_real_distribution<double> oNoise(-0.005, 0.005);
        while (static_cast<long>(vecPoints.size()) < nPoints)
        {
            const double dX = oPlace(oRandom);
            const double dY = oPlace(oRandom);
            // A point in the strip is drawn again, not counted, so the cloud still ends with
            // exactly nPoints points.
            if (dX > 70.0 && dX < 71.0)
            {
                continue;
            }
            // A cone on a slope: at the centre (50, 50) it is 400 + 1 + 8 = 409 before noise. From
            // 25 m outwards the cone term would turn negative, and max holds it at 0 so that the
            // plain slope is left.
            double dZ = 400.0 + 0.02 * dX + std::max(0.0, 8.0 * (1.0 - std::hypot(dX - 50.0, dY - 50.0) / 25.0)) + oNoise(oRandom);
            // The size is read before the point is added, so the strays have index 1999, 3999 and
            // so on: 5 of them in a cloud of 10,000. The draw over 0 to 100 is scaled to a lift of
            // 5 to 15 m.
            if (vecPoints.size() % 2000 == 1999)
            {
                dZ += 5.0 + 10.0 * oPlace(oRandom) / 100.0;
            }
            vecPoints.push_back({2600000.0 + dX, 1200000.0 + dY, dZ});
        }
    }
    return vecPoints;
}

// The height ScanPoints gives before noise and strays, in local coordinates without the 2600000
// and 1200000 offsets. The two formulas must change together, or the boundary and control points
// built from this one would leave the scanned surface.
double GroundAt(double dX, double dY)
{
    return 400.0 + 0.02 * dX + std::max(0.0, 8.0 * (1.0 - std::hypot(dX - 50.0, dY - 50.0) / 25.0));
}

// The scan in two holders (two set-ups of the scanner), a control cloud and a boundary ring.
boost::shared_ptr<C3D::SurfaceConstrainC> ScanSurface(const std::vector<C3D::Point3>& vecPoints)
{
    auto poSurface = boost::make_shared<C3D::SurfaceConstrainC>();
    // The points were drawn at random over the whole square, so both halves cover the same ground
    // and the merge has to join overlapping clouds. An odd count puts the extra point in the
    // second half.
    const auto itHalf = vecPoints.begin() + static_cast<std::ptrdiff_t>(vecPoints.size() / 2);
    std::vector<C3D::Point3> vecFirst(vecPoints.begin(), itHalf);
    std::vector<C3D::Point3> vecSecond(itHalf, vecPoints.end());
    for (std::vector<C3D::Point3>* pvecScan : {&vecFirst, &vecSecond})
    {
        Holder poScan = boost::make_shared<C3D::CloudC>();
        poScan->AddPoints(*pvecScan);
        poSurface->AddCloud(poScan);
    }
    std::vector<C3D::Point3> vecRing;
    // Sixteen points at steps of 22.5° on a circle of radius 45 m: k = 0 gives (95, 50), k = 4
    // gives (50, 95). The ring lies beyond the foot of the pile, so its heights follow the slope
    // alone, 401.9 at k = 0. The first point is not repeated at the end.
    for (int k = 0; k < 16; ++k)
    {
        const double dX = 50.0 + 45.0 * std::cos(k * M_PI / 8);
        const double dY = 50.0 + 45.0 * std::sin(k * M_PI / 8);
        vecRing.push_back({2600000.0 + dX, 1200000.0 + dY, GroundAt(dX, dY)});
    }
    std::vector<C3D::Point3> vecControl;
    // One point on the top of the pile, at 409, and three on the slope around it: (20, 20) is 42 m
    // from the centre and gets 400.4.
    for (const auto& [dX, dY] : {std::pair{20.0, 20.0}, std::pair{80.0, 30.0}, std::pair{50.0, 50.0}, std::pair{35.0, 75.0}})
    {
        vecControl.push_back({2600000.0 + dX, 1200000.0 + dY, GroundAt(dX, dY)});
    }
    Holder poBoundary = boost::make_shared<C3D::CloudC>();
    Holder poControl = boost::make_shared<C3D::CloudC>();
    poBoundary->AddPoints(vecRing);
    poControl->AddPoints(vecControl);
    // Only the control cloud is marked fixed, which sets it apart from the two scans added by the
    // same AddCloud.
    poControl->SetFixed(true);
    poSurface->SetBoundary(poBoundary);
    poSurface->AddCloud(poControl);
    return poSurface;
}

// The time each phase of a build takes, added to adMs. One clock a build: a progress object
// keeps its position from the build before.
class PhaseClock : public C3D::ProgressStateC
{
public:
    // The array belongs to the caller, must hold six values and must start at zero, since times
    // are added to it. That lets a new clock for each build go on summing into the same array.
    explicit PhaseClock(double* padMs) : adMs(padMs) {}
    void OnProgress(float fFraction) override
    {
        static constexpr float s_afEnds[] = {0.1f, 0.4f, 0.5f, 0.8f, 1.0f};
        // The index test has to come first, as it guards the read of s_afEnds. One report can pass
        // several ends: a step from 0.05 to 0.45 closes phases 0 and 1 together, and all the time
        // since the last mark goes to phase 0 and next to none to phase 1. After the fifth end
        // further reports change nothing.
        while (m_nPhase < 5 && fFraction >= s_afEnds[m_nPhase])
        {
            const auto tNow = std::chrono::steady_clock::now();
            adMs[m_nPhase++] += std::chrono::duration<double, std::milli>(tNow - m_tLast).count();
            m_tLast = tNow;
        }
    }
    // Has to be called right before the build, because the first phase is measured from here.
    void Start()
    {
        m_nPhase = 0;
        m_tLast = std::chrono::steady_clock::now();
    }
    // What follows the last phase's end: the exact insertion of the control and boundary points.
    void Stop() { adMs[5] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_tLast).count(); }
    // Milliseconds summed over the builds: entries 0 to 4 are filled by OnProgress, entry 5 by
    // Stop.
    double* adMs;

private:
    std::size_t m_nPhase = 0;
    // The end of the last closed phase, or the start of the build while none is closed.
    std::chrono::steady_clock::time_point m_tLast;
};

// Times only BuildSurface: fnMake must return a new surface at each call, and making it, reading
// its counts and releasing it all happen while the benchmark's timer is paused. nPoints is the
// number of points the rate is reckoned on.
void BuildAndCount(benchmark::State& oState, const std::function<boost::shared_ptr<C3D::SurfaceC>()>& fnMake, long nPoints)
{
    C3D::MeshParamsC oMesh;
    C3D::CleanParamsC oClean;
    Library().GetDefaultMeshParams(oMesh);
    Library().GetDefaultCleanParams(oClean);
    double adMs[6] = {};
    std::size_t nVertices = 0;
    std::size_t nTriangles = 0;
    unsigned nMerged = 0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        boost::shared_ptr<C3D::SurfaceC> poSurface = fnMake();
        // A new clock for each iteration, as its phase position and the base class's progress
        // would otherwise carry over; the sums live on in adMs.
        PhaseClock oClock(adMs);
        oClock.Start();
        oState.ResumeTiming();
        const int nResult = Library().BuildSurface(poSurface, oMesh, oClean, &oClock);
        oClock.Stop();
        oState.PauseTiming();
        GPolyhedron* poMesh = nullptr;
        // The result is tested first, so the mesh is asked for only after a build that returned 0.
        if (nResult != 0 || !poSurface->GetMesh(poMesh))
        {
            oState.SkipWithError(("BuildSurface result " + std::to_string(nResult)).c_str());
            // SkipWithError does not end a range-for over the state, so the loop has to be left by
            // hand.
            break;
        }
        // After the build the surface's first cloud is the merged one, so its size tells how many
        // points were left to mesh.
        Holder poMerged;
        poSurface->GetFirstCloud(poMerged);
        nMerged = poMerged->GetNumberOfPoints();
        nVertices = poMesh->GetNbVertices();
        nTriangles = poMesh->GetNbTriangles();
        // Released before the timer resumes, so that taking down the surface and its mesh is not
        // counted as build time. poMesh must not be used after this.
        poSurface.reset();
        oState.ResumeTiming();
    }
    // In the order of adMs: the five phases OnProgress closes, then the remainder Stop adds.
    const char* apszPhases[] = {"merge_ms", "clip_clean_ms", "fixed_ms", "direct_ms", "refine_ms", "exact_ms"};
    for (int p = 0; p < 6; ++p)
    {
        // The mean for one build. The lower limit of 1 avoids a division by zero when the first
        // build failed and no iteration was completed.
        oState.counters[apszPhases[p]] = benchmark::Counter(adMs[p] / std::max<double>(1.0, static_cast<double>(oState.iterations())));
    }
    // These three counts come from the last build and are not averaged: the input is the same in
    // each iteration.
    oState.counters["merged"] = nMerged;
    oState.counters["vertices"] = static_cast<double>(nVertices);
    oState.counters["triangles"] = static_cast<double>(nTriangles);
    Finish(oState, nPoints);
}

void BM_BuildSurface(benchmark::State& oState)
{
    // A reference into the cache of ScanPoints, so the lambda can hold it through all iterations.
    // The rate counts the scan's points only, not the 16 of the ring or the 4 control points.
    const std::vector<C3D::Point3>& vecPoints = ScanPoints(oState.range(0));
    BuildAndCount(oState, [&vecPoints] { return ScanSurface(vecPoints); }, oState.range(0));
}

// The two files of a million points each: each thinned to 300,000 when read, merged to the
// budget. Their heights are spread over 5 m, far beyond the tolerance: the mesh keeps nearly
// every point, the kit's memory at its ceiling.
void BM_BuildSurfaceOfTwoFiles(benchmark::State& oState)
{
    // The files are written before the loop starts. Loading them is part of the lambda, which
    // BuildAndCount calls with the timer paused, so neither writing nor reading is in the measured
    // time. The rate is based on the 2,000,000 points in the files, not on those left after
    // thinning.
    const std::string strFirst = ScanFile(1000000, 1);
    const std::string strSecond = ScanFile(1000000, 2);
    BuildAndCount(
        oState,
        [&] {
            auto poSurface = boost::make_shared<C3D::SurfaceC>();
            int nFormat = C3D::FORMAT_PTS;
            bool bSingle = true;
            for (const std::string& strPath : {strFirst, strSecond})
            {
                Holder poScan;
                Library().LoadCloud(nFormat, strPath, poScan, bSingle, nullptr);
                poSurface->AddCloud(poScan);
            }
            return poSurface;
        },
        2000000);
}

// The merged and cleaned scan of n points, as direct meshing and refinement see it.
Holder MergedScan(long nPoints)
{
    boost::shared_ptr<C3D::SurfaceC> poSurface = ScanSurface(ScanPoints(nPoints));
    // The clouds have to be merged before the clusters are removed: the cleaning then sees the
    // scan as a whole, and the first cloud of the surface is the merged one. The returned holder
    // shares that cloud, so it outlives the surface made here.
    poSurface->MergeClouds(false, true, nullptr);
    C3D::CleanParamsC oClean;
    Library().GetDefaultCleanParams(oClean);
    Library().RemoveSurfaceClusters(poSurface, oClean, nullptr);
    Holder poMerged;
    poSurface->GetFirstCloud(poMerged);
    return poMerged;
}

// The pointer is borrowed from the holder and must not be deleted. Callers keep their holder in a
// local variable until they are done with the kit's cloud.
MscKernel::Cloud::GCloud* KitCloudOf(Holder& poHolder)
{
    MscKernel::Cloud::GCloud* poCloud = nullptr;
    poHolder->GetCloud(poCloud);
    return poCloud;
}

// Both cluster benchmarks take their distance from here, so the kit and CGAL group the points by
// the same radius.
float ClusterDistance(MscKernel::Cloud::GCloud* poCloud)
{
    C3D::CleanParamsC oClean;
    Library().GetDefaultCleanParams(oClean);
    return Library().GetClusterDistance(poCloud, oClean);
}

// Copies the cloud in index order into the type the CGAL benchmark needs; Point must be
// constructible from three coordinates. It is called before the timed loops, so the copying is not
// measured.
template <typename Point>
std::vector<Point> PointsOf(const MscKernel::Cloud::GCloud& oCloud)
{
    std::vector<Point> vecPoints;
    vecPoints.reserve(oCloud.GetNbPoints());
    for (std::size_t i = 0; i < oCloud.GetNbPoints(); ++i)
    {
        const auto oPoint = oCloud.GetPoint(i);
        vecPoints.emplace_back(oPoint.x, oPoint.y, oPoint.z);
    }
    return vecPoints;
}

void BM_MeshSurfaceTimed(benchmark::State& oState)
{
    // The input is merged and cleaned once, before the loop, so what is timed is the meshing
    // alone.
    Holder poMerged = MergedScan(oState.range(0));
    C3D::MeshParamsC oMesh;
    Library().GetDefaultMeshParams(oMesh);
    double dDirect = 0.0;
    double dRefine = 0.0;
    for (auto _ : oState)
    {
        // A new surface for each iteration, so that none starts with the mesh of the one before;
        // the merged cloud itself is shared by all of them.
        auto poSurface = boost::make_shared<C3D::SurfaceC>();
        poSurface->AddCloud(poMerged);
        boost::shared_ptr<C3D::SurfaceC> poAsSurface = poSurface;
        unsigned nDirect = 0;
        unsigned nRefine = 0;
        if (Library().MeshSurfaceTimed(poAsSurface, oMesh, nDirect, nRefine, nullptr) != 0)
        {
            oState.SkipWithError("MeshSurfaceTimed failed");
            break;
        }
        // The library hands back its own phase times as unsigned numbers; summing them in a double
        // keeps the mean from being cut to a whole number.
        dDirect += nDirect;
        dRefine += nRefine;
    }
    oState.counters["direct_ms"] = dDirect / std::max<double>(1.0, static_cast<double>(oState.iterations()));
    oState.counters["refine_ms"] = dRefine / std::max<double>(1.0, static_cast<double>(oState.iterations()));
    Finish(oState, poMerged->GetNumberOfPoints());
}

// The kit's two calls with the values the library passes them: its overhead is the rest.
void BM_KitDirectAndTolerance(benchmark::State& oState)
{
    Holder poMerged = MergedScan(oState.range(0));
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(poMerged);
    C3D::MeshParamsC oMesh;
    Library().GetDefaultMeshParams(oMesh);
    // The order matters: the count and the area give fSpacing and fMaxEdge, and only then can the
    // edge limit be taken from the spacing. None of these depend on the iteration, so they stay
    // out of the timed loop.
    unsigned nPoints = static_cast<unsigned>(poCloud->GetNbPoints());
    double dArea = Library().GetBoundingFaceArea(poCloud);
    float fSpacing = 0.0f;
    float fMaxEdge = 0.0f;
    Library().EstimateSpacing(nPoints, dArea, fSpacing, fMaxEdge);
    const float fEdge = Library().GetEdgeLimit(fSpacing, oMesh);
    double dDirect = 0.0;
    double dRefine = 0.0;
    for (auto _ : oState)
    {
        const auto t0 = std::chrono::steady_clock::now();
        // The unique_ptr owns the mesh, and Tolerance3DMesh below works on that same mesh, so the
        // two calls cannot be swapped. It is freed at the end of the iteration, after t2: inside
        // the benchmark's total time but in neither phase.
        std::unique_ptr<GPolyhedron> poMesh(GPolyhedron::Direct3DMesh(*poCloud, 0.0, 0.0, fEdge, 0, oMesh.directFactor * fMaxEdge, nullptr, nullptr));
        const auto t1 = std::chrono::steady_clock::now();
        GPolyhedron::Tolerance3DMesh(*poCloud, oMesh.refineTolerance, oMesh.refineLimit, oMesh.refineFactor * fEdge, 0, 1, true, 0, 1,
                                     *poMesh, nullptr, nullptr);
        const auto t2 = std::chrono::steady_clock::now();
        dDirect += std::chrono::duration<double, std::milli>(t1 - t0).count();
        dRefine += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    oState.counters["direct_ms"] = dDirect / std::max<double>(1.0, static_cast<double>(oState.iterations()));
    oState.counters["refine_ms"] = dRefine / std::max<double>(1.0, static_cast<double>(oState.iterations()));
    Finish(oState, nPoints);
}

// The kit's plan Delaunay of every point of the cloud, and CGAL's alone of the same points.
void BM_KitDirect3DMeshEveryPoint(benchmark::State& oState)
{
    Holder poMerged = MergedScan(oState.range(0));
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(poMerged);
    for (auto _ : oState)
    {
        // Gives 0.0 and -1.0 where BM_KitDirectAndTolerance gives its two edge limits, so the
        // limits worked out from the spacing play no part.
        std::unique_ptr<GPolyhedron> poMesh(GPolyhedron::Direct3DMesh(*poCloud, 0.0, 0.0, 0.0, 0, -1.0, nullptr, nullptr));
        benchmark::DoNotOptimize(poMesh->GetNbTriangles());
    }
    Finish(oState, static_cast<long>(poCloud->GetNbPoints()));
}

void BM_CgalPlanDelaunay(benchmark::State& oState)
{
    Holder poMerged = MergedScan(oState.range(0));
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(poMerged);
    using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
    using Delaunay = CGAL::Delaunay_triangulation_2<CGAL::Projection_traits_xy_3<Kernel>>;
    // The projection traits make CGAL triangulate by x and y while each vertex keeps its height.
    // Of points that share x and y only one becomes a vertex.
    const std::vector<Kernel::Point_3> vecPoints = PointsOf<Kernel::Point_3>(*poCloud);
    for (auto _ : oState)
    {
        // Building from the whole range lets CGAL sort the points in space before inserting them,
        // which is much faster than inserting them in an arbitrary order.
        Delaunay oTriangulation(vecPoints.begin(), vecPoints.end());
        benchmark::DoNotOptimize(oTriangulation.number_of_faces());
    }
    Finish(oState, static_cast<long>(vecPoints.size()));
}

// The kit's clusters of the cloud at the library's distance, and CGAL's cluster_point_set.
void BM_KitExplode(benchmark::State& oState)
{
    Holder poMerged = MergedScan(oState.range(0));
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(poMerged);
    const float fDistance = ClusterDistance(poCloud);
    C3D::CleanParamsC oClean;
    Library().GetDefaultCleanParams(oClean);
    // Worked out once before the loop, like the distance, so that only Explode and the release of
    // its result are timed.
    unsigned nSmallest = Library().GetMinClusterSize(poCloud, oClean);
    for (auto _ : oState)
    {
        auto* poTable = new MscKernel::Collection::TableSimpleOf<MscKernel::Cloud::GCloud*>();
        poCloud->Explode(*poTable, fDistance, nSmallest, nullptr, nullptr);
        // The table holds plain pointers, so each cloud is deleted first and then the table.
        // Without this each iteration would add another full set of clusters to the memory, and to
        // the kit's peak.
        for (std::size_t i = 0; i < poTable->GetSize(); ++i)
        {
            delete (*poTable)[i];
        }
        delete poTable;
    }
    Finish(oState, static_cast<long>(poCloud->GetNbPoints()));
}

// Fills the svd_traits parameter with the types and the function its interface asks for, with no
// linear algebra library behind it. Solve does no work and returns 0, which will do here because
// clustering by a neighbour radius solves no equations. It must not be passed to a CGAL function
// that fits or estimates.
struct NoSolver
{
    using FT = double;
    using Vector = int;
    using Matrix = int;
    static FT solve(const Matrix&, Vector&) { return 0.0; }
};

void BM_CgalClusterPointSet(benchmark::State& oState)
{
    Holder poMerged = MergedScan(oState.range(0));
    MscKernel::Cloud::GCloud* poCloud = KitCloudOf(poMerged);
    const float fDistance = ClusterDistance(poCloud);
    using Kernel = CGAL::Simple_cartesian<double>;
    const std::vector<Kernel::Point_3> vecPoints = PointsOf<Kernel::Point_3>(*poCloud);
    for (auto _ : oState)
    {
        // CGAL is given indices, not points: one map leads from an index to its point, the other
        // from an index to the cluster number written for it. Both maps point into the vectors'
        // storage, so the vectors must have their full size before the call and not be resized
        // during it.
        std::vector<std::size_t> vecIndices(vecPoints.size());
        std::iota(vecIndices.begin(), vecIndices.end(), std::size_t{0});
        std::vector<std::size_t> vecCluster(vecPoints.size());
        benchmark::DoNotOptimize(CGAL::cluster_point_set(vecIndices, CGAL::make_property_map(vecCluster),
                                                         CGAL::parameters::point_map(CGAL::make_property_map(vecPoints))
                                                             .neighbor_radius(static_cast<double>(fDistance))
                                                             .svd_traits(NoSolver())
                                                             .geom_traits(Kernel())));
    }
    Finish(oState, static_cast<long>(vecPoints.size()));
}
} // namespace

BENCHMARK(BM_BuildSurface)->Arg(10000)->Arg(100000)->Arg(580000)->Unit(benchmark::kMillisecond);
// One build only, so the phase times printed are those of that build and not a mean.
BENCHMARK(BM_BuildSurfaceOfTwoFiles)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MeshSurfaceTimed)->Arg(100000)->Arg(580000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitDirectAndTolerance)->Arg(100000)->Arg(580000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitDirect3DMeshEveryPoint)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CgalPlanDelaunay)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KitExplode)->Arg(100000)->Arg(580000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CgalClusterPointSet)->Arg(100000)->Arg(580000)->Unit(benchmark::kMillisecond);
