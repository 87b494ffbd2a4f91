#include "BenchWalk.h"
#include "ProjectionAlignment.h"
#include "KRT/DtmC.h"
#include <benchmark/benchmark.h>
#ifdef FIELD_BENCH_CGAL
#include "CgalReference.h"
#endif
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cmath>
#include <map>
#include <memory>
#include <random>

namespace
{

const KRT::StringlineC& Alignment(int nCount, double dLength)
{
    static std::map<std::pair<int, double>, std::shared_ptr<KRT::StringlineC>> s_mapLines;
    auto& spLine = s_mapLines[{nCount, dLength}];
    if (!spLine)
    {
        spLine = std::make_shared<KRT::StringlineC>();
        BuildProjectionAlignment(*spLine, nCount, dLength);
    }
    return *spLine;
}

// Query points up to 30 m either side of the line, at random distances and offsets (cold) or
// walking on and weaving from side to side (warm).
std::vector<GMP::Point3DC> QueryPoints(const KRT::StringlineC& oLine, bool bWalking)
{
    constexpr double MAX_OFFSET = 30.0;
    std::vector<GMP::Point3DC> vecPoints;
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oAlong(0.0, oLine.GetLength());
    std::uniform_real_distribution<double> oAcross(-MAX_OFFSET, MAX_OFFSET);
    for (int i = 0; i < 1024; ++i)
    {
        const double dDistance = bWalking ? std::fmod(i * 0.8, oLine.GetLength()) : oAlong(oRandom);
        const double dOffset = bWalking ? MAX_OFFSET * std::sin(i * 0.02) : oAcross(oRandom);
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        oLine.ComputeAtDistance(dDistance, dOffset, 0.0, spAt);
        vecPoints.push_back(spAt->GetPoint());
    }
    return vecPoints;
}

void RunProjection(benchmark::State& oState, const KRT::StringlineC& oLine, bool bWarm)
{
    const std::vector<GMP::Point3DC> vecPoints = QueryPoints(oLine, bWarm);
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    oLine.ProjectPointToCurve(vecPoints[0], oInfos, oResults); // builds the index
    size_t nNext = 0;
    for (auto _ : oState)
    {
        if (!bWarm)
        {
            oInfos.Clear();
        }
        benchmark::DoNotOptimize(oLine.ProjectPointToCurve(vecPoints[nNext], oInfos, oResults));
        nNext = (nNext + 1) % vecPoints.size();
    }
    oState.counters["elements"] = static_cast<double>(oLine.GetHorizontalCount());
}

// The reference: the nearest of the alignment's chords from a Boost.Geometry R-tree, built
// for the benchmark alone. Each element is cut into the fewest equal chords whose middles lie
// within 1 mm of its arc: as exact as a projection of 1 mm tolerance, and no finer.
namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using ChordPointT = bg::model::d2::point_xy<double>;
using ChordT = bg::model::segment<ChordPointT>;
using ChordTreeT = bgi::rtree<ChordT, bgi::quadratic<16>>;
constexpr double CHORD_SAGITTA = 0.001;

// The element's points at nChords + 1 equal steps, when no chord between them is farther
// from the arc than CHORD_SAGITTA at its middle.
bool ChordPoints(const GMP::SegmentC& oElement, int nChords, std::vector<GMP::Point2DC>& vecPoints)
{
    vecPoints.clear();
    const double dStep = oElement.GetLength() / nChords;
    vecPoints.push_back(oElement.EvaluatePoint(0.0));
    for (int j = 1; j <= nChords; ++j)
    {
        const GMP::Point2DC oTo = oElement.EvaluatePoint(dStep * j);
        const GMP::Point2DC oMiddle = oElement.EvaluatePoint(dStep * (j - 0.5));
        const GMP::Point2DC& oFrom = vecPoints.back();
        const double dX = oTo.GetX() - oFrom.GetX();
        const double dY = oTo.GetY() - oFrom.GetY();
        const double dChord = std::hypot(dX, dY);
        const double dApart =
            dChord > 0.0 ? std::fabs((oMiddle.GetX() - oFrom.GetX()) * dY - (oMiddle.GetY() - oFrom.GetY()) * dX) / dChord : 0.0;
        if (dApart > CHORD_SAGITTA)
        {
            return false;
        }
        vecPoints.push_back(oTo);
    }
    return true;
}

// Doubled until the chords are close enough, then narrowed between the last two counts.
int FewestChords(const GMP::SegmentC& oElement, std::vector<GMP::Point2DC>& vecPoints)
{
    int nEnough = 1;
    while (!ChordPoints(oElement, nEnough, vecPoints))
    {
        nEnough *= 2;
    }
    int nTooFew = nEnough / 2;
    while (nEnough - nTooFew > 1)
    {
        const int nMiddle = nTooFew + (nEnough - nTooFew) / 2;
        (ChordPoints(oElement, nMiddle, vecPoints) ? nEnough : nTooFew) = nMiddle;
    }
    return nEnough;
}

const ChordTreeT& ChordTree(const KRT::StringlineC& oLine)
{
    static const KRT::StringlineC* s_poFor = nullptr;
    static std::unique_ptr<ChordTreeT> s_poTree;
    if (s_poFor != &oLine)
    {
        s_poTree.reset();
        std::vector<ChordT> vecChords;
        std::vector<GMP::Point2DC> vecPoints;
        for (size_t i = 0; i < oLine.GetHorizontalCount(); ++i)
        {
            const GMP::SegmentC& oElement = *oLine.GetHorizontalElement(i);
            ChordPoints(oElement, FewestChords(oElement, vecPoints), vecPoints);
            for (size_t j = 1; j < vecPoints.size(); ++j)
            {
                vecChords.emplace_back(ChordPointT(vecPoints[j - 1].GetX(), vecPoints[j - 1].GetY()),
                                       ChordPointT(vecPoints[j].GetX(), vecPoints[j].GetY()));
            }
        }
        s_poTree = std::make_unique<ChordTreeT>(vecChords.begin(), vecChords.end());
        s_poFor = &oLine;
    }
    return *s_poTree;
}

// The bits of every value of every result of the points, folded: equal across two builds
// when both give the same results.
double ResultBits(const KRT::StringlineC& oLine, const std::vector<GMP::Point3DC>& vecPoints)
{
    std::uint64_t nBits = 0;
    const auto fnFold = [&nBits](double d) {
        nBits = (nBits << 7 | nBits >> 57) ^ std::bit_cast<std::uint64_t>(d);
    };
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    for (const GMP::Point3DC& oPoint : vecPoints)
    {
        const int nCount = oLine.ProjectPointToCurve(oPoint, oInfos, oResults);
        for (int i = 0; i < nCount; ++i)
        {
            GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
            oResults.GetItem(i, spResult);
            const GMP::Point3DC& oBase = spResult->GetBasePt();
            for (const double d : {oBase.GetX(), oBase.GetY(), oBase.GetZ(), spResult->GetHeight().GetDbl()})
            {
                fnFold(d);
            }
            for (const KRT::AlignmentE e : {KRT::ALN_Horizontal, KRT::ALN_Vertical})
            {
                for (const double d : {spResult->GetDirection(e).GetDbl(), spResult->GetDistance(e).GetDbl(),
                                       spResult->GetOffset(e).GetDbl(), spResult->GetRadius(e).GetDbl(),
                                       spResult->GetElementDistance(e).GetDbl(),
                                       static_cast<double>(spResult->GetElementType(e)),
                                       static_cast<double>(spResult->GetExtStatus(e))})
                {
                    fnFold(d);
                }
            }
        }
    }
    return static_cast<double>(nBits >> 12);
}

// Ours and the reference on the same points in the same run, in alternating blocks so that
// a busy machine slows both alike; the counters give both times per point and their ratio.
void RunProjectionBesideRTree(benchmark::State& oState, const KRT::StringlineC& oLine, bool bWarm)
{
    const std::vector<GMP::Point3DC> vecPoints = QueryPoints(oLine, bWarm);
    const ChordTreeT& oTree = ChordTree(oLine);
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    oLine.ProjectPointToCurve(vecPoints[0], oInfos, oResults); // builds the index
    std::vector<ChordT> vecNearest;
    using ClockT = std::chrono::steady_clock;
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    size_t nPoints = 0;
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        for (const GMP::Point3DC& oPoint : vecPoints)
        {
            if (!bWarm)
            {
                oInfos.Clear();
            }
            benchmark::DoNotOptimize(oLine.ProjectPointToCurve(oPoint, oInfos, oResults));
        }
        const ClockT::time_point oMiddle = ClockT::now();
        for (const GMP::Point3DC& oPoint : vecPoints)
        {
            vecNearest.clear();
            oTree.query(bgi::nearest(ChordPointT(oPoint.GetX(), oPoint.GetY()), 1), std::back_inserter(vecNearest));
            benchmark::DoNotOptimize(vecNearest.data());
        }
        oReference += ClockT::now() - oMiddle;
        oOurs += oMiddle - oStart;
        nPoints += vecPoints.size();
    }
    const double dOurs = std::chrono::duration<double, std::micro>(oOurs).count() / static_cast<double>(nPoints);
    const double dReference = std::chrono::duration<double, std::micro>(oReference).count() / static_cast<double>(nPoints);
    oState.counters["elements"] = static_cast<double>(oLine.GetHorizontalCount());
    oState.counters["ours_us"] = dOurs;
    oState.counters["rtree_us"] = dReference;
    oState.counters["chords"] = static_cast<double>(oTree.size());
    oState.counters["ratio"] = dOurs / dReference;
    oState.counters["result_bits"] = ResultBits(oLine, vecPoints);
}

// 10 km with 50, 500 and 5000 elements.
void BM_ProjectCold10km(benchmark::State& oState) { RunProjectionBesideRTree(oState, Alignment(static_cast<int>(oState.range(0)), 10000.0), false); }
void BM_ProjectWarm10km(benchmark::State& oState) { RunProjectionBesideRTree(oState, Alignment(static_cast<int>(oState.range(0)), 10000.0), true); }
// Elements of 20 m: the count alone grows (1 km to 100 km), the cold cost grows with its log.
void BM_ProjectColdFixedElement(benchmark::State& oState)
{
    const int nCount = static_cast<int>(oState.range(0));
    RunProjection(oState, Alignment(nCount, 20.0 * nCount), false);
}
// Cold and warm on one alignment after the other, so that one chord tree is held at a time.
BENCHMARK(BM_ProjectCold10km)->Arg(52);
BENCHMARK(BM_ProjectWarm10km)->Arg(52);
BENCHMARK(BM_ProjectCold10km)->Arg(500);
BENCHMARK(BM_ProjectWarm10km)->Arg(500);
BENCHMARK(BM_ProjectCold10km)->Arg(5000);
BENCHMARK(BM_ProjectWarm10km)->Arg(5000);
BENCHMARK(BM_ProjectColdFixedElement)->Arg(52)->Arg(500)->Arg(5000);

void BM_IntersectNormal(benchmark::State& oState)
{
    const KRT::StringlineC& oLine = Alignment(500, 10000.0);
    std::vector<GMP::LineC> vecNormals;
    for (double dDistance = 5.0; dDistance < oLine.GetLength(); dDistance += 97.0)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAt;
        oLine.ComputeAtDistance(dDistance, 0.0, 0.0, spAt);
        GMP::LineC oNormal;
        oNormal.Create(spAt->GetBasePt(), spAt->GetDirection(KRT::ALN_Horizontal).GetDbl() - 1.5707963267948966, 1000.0);
        vecNormals.push_back(oNormal);
    }
    KRT::InfoCollectionT oInfos;
    KRT::IntersectCollectionT oResults;
    size_t nNext = 0;
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(oLine.Intersect(vecNormals[nNext], oInfos, oResults));
        nNext = (nNext + 1) % vecNormals.size();
    }
}
BENCHMARK(BM_IntersectNormal);

// A terrain of n x n squares, two triangles each, 1 m apart.
const KRT::DtmC& Terrain(int nSide)
{
    static std::map<int, std::unique_ptr<KRT::DtmC>> s_mapModels;
    auto& poModel = s_mapModels[nSide];
    if (!poModel)
    {
        poModel = std::make_unique<KRT::DtmC>();
        auto fnPoint = [](int i, int j) { return GMP::Point3DC(1e6 + i, 2e6 + j, 100.0 + 0.01 * i + 0.3 * std::sin(0.1 * j)); };
        for (int i = 0; i < nSide; ++i)
        {
            for (int j = 0; j < nSide; ++j)
            {
                poModel->AddTriangle(fnPoint(i, j), fnPoint(i + 1, j), fnPoint(i + 1, j + 1));
                poModel->AddTriangle(fnPoint(i, j), fnPoint(i + 1, j + 1), fnPoint(i, j + 1));
            }
        }
        KRT::DtmHeightResultC oResult;
        poModel->ComputeHeight(fnPoint(1, 1), oResult); // builds the index
    }
    return *poModel;
}

// Tracking: a walk of 5 cm and 2 cm steps that turns back at the model's edges; random:
// points anywhere on the model.
std::vector<GMP::Point3DC> HeightPoints(int nSide, bool bTracking)
{
    std::vector<GMP::Point3DC> vecPoints;
    std::mt19937 oRandom(3);
    std::uniform_real_distribution<double> oCoordinate(0.0, nSide);
    const double dSpan = nSide - 10.6;
    for (int i = 0; i < 4096; ++i)
    {
        vecPoints.emplace_back(bTracking ? GMP::Point3DC(1e6 + 5.3 + BenchWalk::Bounce(0.05 * i, dSpan),
                                                         2e6 + 7.1 + BenchWalk::Bounce(0.02 * i, dSpan))
                                         : GMP::Point3DC(1e6 + oCoordinate(oRandom), 2e6 + oCoordinate(oRandom)));
    }
    return vecPoints;
}

#ifdef FIELD_BENCH_CGAL
// The reference: CGAL's Delaunay triangulation of the model's nodes, each query located
// from the face of the one before, the height interpolated in the face found.
const CgalReference::DelaunayT& CgalTerrain(int nSide)
{
    static std::map<int, std::unique_ptr<CgalReference::DelaunayT>> s_mapModels;
    auto& poModel = s_mapModels[nSide];
    if (!poModel)
    {
        std::vector<std::pair<CgalReference::PointT, double>> vecNodes;
        for (int i = 0; i <= nSide; ++i)
        {
            for (int j = 0; j <= nSide; ++j)
            {
                vecNodes.emplace_back(CgalReference::PointT(1e6 + i, 2e6 + j), 100.0 + 0.01 * i + 0.3 * std::sin(0.1 * j));
            }
        }
        poModel = std::make_unique<CgalReference::DelaunayT>();
        CgalReference::Build(*poModel, vecNodes);
    }
    return *poModel;
}

#endif

// Ours and, where CGAL is installed, the reference on the same points in alternating blocks;
// the counters give both times per point and their ratio, and how many points found a height.
void RunHeights(benchmark::State& oState, bool bTracking)
{
    const int nSide = static_cast<int>(oState.range(0));
    const KRT::DtmC& oModel = Terrain(nSide);
    const std::vector<GMP::Point3DC> vecPoints = HeightPoints(nSide, bTracking);
    KRT::DtmHeightResultC oResult;
    using ClockT = std::chrono::steady_clock;
    ClockT::duration oOurs{};
    size_t nPoints = 0, nFound = 0;
#ifdef FIELD_BENCH_CGAL
    const CgalReference::DelaunayT& oCgal = CgalTerrain(nSide);
    CgalReference::DelaunayT::Face_handle oHint;
    ClockT::duration oReference{};
#endif
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        for (const GMP::Point3DC& oPoint : vecPoints)
        {
            nFound += oModel.ComputeHeight(oPoint, oResult) ? 1 : 0;
        }
        oOurs += ClockT::now() - oStart;
#ifdef FIELD_BENCH_CGAL
        const ClockT::time_point oMiddle = ClockT::now();
        for (const GMP::Point3DC& oPoint : vecPoints)
        {
            benchmark::DoNotOptimize(CgalReference::LocateHeight(oCgal, CgalReference::PointT(oPoint.GetX(), oPoint.GetY()), oHint));
        }
        oReference += ClockT::now() - oMiddle;
#endif
        nPoints += vecPoints.size();
    }
    const double dOurs = std::chrono::duration<double, std::nano>(oOurs).count() / static_cast<double>(nPoints);
    oState.counters["triangles"] = static_cast<double>(oModel.GetTriangleCount());
    oState.counters["found"] = static_cast<double>(nFound) / static_cast<double>(nPoints);
    oState.counters["ours_ns"] = dOurs;
#ifdef FIELD_BENCH_CGAL
    const double dReference = std::chrono::duration<double, std::nano>(oReference).count() / static_cast<double>(nPoints);
    oState.counters["cgal_ns"] = dReference;
    oState.counters["ratio"] = dOurs / dReference;
#endif
}

// 2 x 100^2 = 2*10^4 and 2 x 708^2 = 10^6 triangles.
void BM_DtmHeightTracking(benchmark::State& oState) { RunHeights(oState, true); }
void BM_DtmHeightRandom(benchmark::State& oState) { RunHeights(oState, false); }
BENCHMARK(BM_DtmHeightTracking)->Arg(100)->Arg(708);
BENCHMARK(BM_DtmHeightRandom)->Arg(100)->Arg(708);
} // namespace
