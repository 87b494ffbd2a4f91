// The DTM check per position: the height, fall and difference on a terrain model of 10^6
// triangles and the height on a second one of 2.5*10^5, for a walk of 4 cm and 3 cm steps
// (tracking) and for positions anywhere on the model. Where CGAL is installed its point
// location in the Delaunay triangulation of the same nodes, each query starting from the
// face of the one before, with the height interpolated there, runs beside it on the same
// positions in alternating blocks.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "KRT/DtmC.h"

#ifdef FIELD_BENCH_CGAL
#include "CgalReference.h"
#endif

#include "BenchWalk.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr long METHOD_CheckDtm = 507;
// The origin is added only when a node or position is made; the ground function and the steps work
// in local coordinates from 0 to SIDE.
constexpr double ORIGIN_X = 1e6;
constexpr double ORIGIN_Y = 2e6;
// 708^2 squares of 1 m and 354^2 of 2 m over the same ground, two triangles each.
constexpr int SIDE = 708;
// Half of SIDE, so the squares of the second model are exactly 2 m. The counts are 2 * 708^2 =
// 1002528 and 2 * 354^2 = 250632 triangles.
constexpr int SECOND_SIDE = 354;
constexpr int POSITIONS = 4096;

// Takes local coordinates, without the origin. The ground rises 1 cm per metre in X and waves by
// 0.3 m either way in Y: (100, 0) gives 101.0.
double GroundHeight(double dX, double dY)
{
    return 100.0 + 0.01 * dX + 0.3 * std::sin(0.1 * dY);
}

// The nodes of a grid of squares of a side over the model's extent, at a height below
// the ground.
std::vector<GMP::Point3DC> GridNodes(int nSquares, double dBelow)
{
    const double dStep = static_cast<double>(SIDE) / nSquares;
    std::vector<GMP::Point3DC> vecNodes;
    // The bounds are inclusive because n squares need n + 1 nodes per side, 709 for the first
    // model. The inner loop runs over j, and the index in Terrain relies on that order.
    for (int i = 0; i <= nSquares; ++i)
    {
        for (int j = 0; j <= nSquares; ++j)
        {
            vecNodes.emplace_back(ORIGIN_X + i * dStep, ORIGIN_Y + j * dStep, GroundHeight(i * dStep, j * dStep) - dBelow);
        }
    }
    return vecNodes;
}

GMP::RefCountPtrC<KRT::DtmC> Terrain(const char* pszName, int nSquares, double dBelow)
{
    const std::vector<GMP::Point3DC> vecNodes = GridNodes(nSquares, dBelow);
    // Node (i, j) sits at i * (nSquares + 1) + j, so with 708 squares node (1, 0) is at index 709.
    const auto At = [&](int i, int j) { return vecNodes[static_cast<size_t>(i) * (nSquares + 1) + j]; };
    GMP::RefCountPtrC<KRT::DtmC> spDtm(new KRT::DtmC());
    spDtm->SetName(pszName);
    for (int i = 0; i < nSquares; ++i)
    {
        for (int j = 0; j < nSquares; ++j)
        {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and run
            // counterclockwise, so they cover the square without gap or overlap.
            spDtm->AddTriangle(At(i, j), At(i + 1, j), At(i + 1, j + 1));
            spDtm->AddTriangle(At(i, j), At(i + 1, j + 1), At(i, j + 1));
        }
    }
    return spDtm;
}


// The seed is fixed, so each run measures the same positions. Random positions stay 0.5 m inside
// the edge of the model, where both terrains have triangles.
std::vector<GMP::Point3DC> Positions(bool bTracking)
{
    std::vector<GMP::Point3DC> vecPoints;
    std::mt19937 oRandom(5);
    std::uniform_real_distribution<double> oCoordinate(0.5, SIDE - 0.5);
    const double dSpan = SIDE - 10.6;
    for (int i = 0; i < POSITIONS; ++i)
    {
        // The last step, i = 4095, passes 163.8 here and 122.85 for Y, both well below the span of
        // 697.4. One step of 4 cm and 3 cm is 5 cm of travel.
        const double dX = bTracking ? 5.3 + BenchWalk::Bounce(0.04 * i, dSpan) : oCoordinate(oRandom);
        const double dY = bTracking ? 7.1 + BenchWalk::Bounce(0.03 * i, dSpan) : oCoordinate(oRandom);
        vecPoints.emplace_back(ORIGIN_X + dX, ORIGIN_Y + dY, GroundHeight(dX, dY) + 0.2);
    }
    return vecPoints;
}

// The road application with the DTM check active on both terrain models.
CV::SetoutMethodI& DtmCheck()
{
    // Static, so the million triangles are built on the first call only; the second benchmark puts
    // the same models into the cleared collection again.
    static GMP::RefCountPtrC<KRT::DtmC> s_spFirst = Terrain("Ground", SIDE, 0.0);
    static GMP::RefCountPtrC<KRT::DtmC> s_spSecond = Terrain("Formation", SECOND_SIDE, 0.3);
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    CV::ObjectWizardModelC* poTask = poContainer->GetActiveObjectWizardModel();
    poTask->GetData()->m_oDtmCollection.Clear();
    poTask->GetData()->m_oDtmCollection.AddItem(s_spFirst);
    poTask->GetData()->m_oDtmCollection.AddItem(s_spSecond);
    // The order of the two AddItem calls gives the indices: 0 is the ground model selected here, 1
    // the formation model set as the second DTM below.
    poTask->SetSelectedDTM(0);
    CV::SetoutMethodContainerC* poMethods = poContainer->GetActiveConfig()->GetSetoutMethodContainer();
    poMethods->SetActiveSetoutMethod(METHOD_CheckDtm);
    CV::SetoutMethodI& oMethod = *poMethods->GetActiveSetoutMethod();
    oMethod.Activate();
    CV::SetoutModelC& oModel = *oMethod.GetSetoutModel();
    oModel.SetUse2ndDtm(true);
    oModel.SetLong(CV::MVI_Idx2ndDtm, 1);
    oModel.SetDouble(CV::MVI_DefVosPntStk, 0.0);
    return oMethod;
}

#ifdef FIELD_BENCH_CGAL
const CgalReference::DelaunayT& CgalTerrain(int nSquares, double dBelow)
{
    static std::map<int, std::unique_ptr<CgalReference::DelaunayT>> s_mapModels;
    // A reference to the map's own slot, so the assignment below fills the cache. The unique_ptr
    // keeps the triangulation at a fixed address, and the returned reference holds when entries
    // are added.
    auto& poModel = s_mapModels[nSquares];
    if (!poModel)
    {
        std::vector<std::pair<CgalReference::PointT, double>> vecNodes;
        for (const GMP::Point3DC& oNode : GridNodes(nSquares, dBelow))
        {
            vecNodes.emplace_back(CgalReference::PointT(oNode.GetX(), oNode.GetY()), oNode.GetZ());
        }
        poModel = std::make_unique<CgalReference::DelaunayT>();
        CgalReference::Build(*poModel, vecNodes);
    }
    return *poModel;
}

#endif

void RunDtmCheck(benchmark::State& oState, bool bTracking)
{
    // Terrain models, positions and triangulations are all made before the loop, so none of the
    // building is timed.
    CV::SetoutMethodI& oMethod = DtmCheck();
    CV::SetoutModelC& oModel = *oMethod.GetSetoutModel();
    const std::vector<GMP::Point3DC> vecPositions = Positions(bTracking);
    using ClockT = std::chrono::steady_clock;
    ClockT::duration oOurs{};
    size_t nPositions = 0, nFound = 0;
#ifdef FIELD_BENCH_CGAL
    const CgalReference::DelaunayT& oFirst = CgalTerrain(SIDE, 0.0);
    const CgalReference::DelaunayT& oSecond = CgalTerrain(SECOND_SIDE, 0.3);
    // One hint for each triangulation, since a face handle belongs to the one it came from. They
    // are declared outside the loop and carry over from one block to the next.
    CgalReference::DelaunayT::Face_handle oFirstHint;
    CgalReference::DelaunayT::Face_handle oSecondHint;
    ClockT::duration oReference{};
#endif
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        for (const GMP::Point3DC& oPosition : vecPositions)
        {
            // The position and its height are inputs of the two computations, so both are set anew
            // before each pair of calls.
            oModel.SetPoint(CV::MVI_ActPnt, oPosition);
            oModel.SetDouble(CV::MVI_ActHgt, oPosition.GetZ());
            oMethod.ComputeActualValues();
            oMethod.ComputeSecondDtmValues();
            // Counts a position only if both models gave a value; a result missing on either one
            // lowers the "found" share. Reading the values is part of our time.
            nFound += oModel.GetDouble(CV::MVI_ActVosPntDtm).IsValid() && oModel.GetDouble(CV::MVI_ActHgt2ndDtm).IsValid() ? 1 : 0;
        }
        oOurs += ClockT::now() - oStart;
#ifdef FIELD_BENCH_CGAL
        const ClockT::time_point oMiddle = ClockT::now();
        for (const GMP::Point3DC& oPosition : vecPositions)
        {
            const CgalReference::PointT oPoint(oPosition.GetX(), oPosition.GetY());
            // Nothing else uses these results, and without DoNotOptimize the compiler could drop
            // the lookups being timed.
            benchmark::DoNotOptimize(oPosition.GetZ() - CgalReference::LocateHeight(oFirst, oPoint, oFirstHint));
            benchmark::DoNotOptimize(CgalReference::LocateHeight(oSecond, oPoint, oSecondHint));
        }
        oReference += ClockT::now() - oMiddle;
#endif
        nPositions += vecPositions.size();
    }
    // Each iteration adds 4096 positions, so this is the mean time of a single position in
    // nanoseconds.
    const double dOurs = std::chrono::duration<double, std::nano>(oOurs).count() / static_cast<double>(nPositions);
    oState.counters["found"] = static_cast<double>(nFound) / static_cast<double>(nPositions);
    oState.counters["ours_ns"] = dOurs;
#ifdef FIELD_BENCH_CGAL
    const double dReference = std::chrono::duration<double, std::nano>(oReference).count() / static_cast<double>(nPositions);
    oState.counters["cgal_ns"] = dReference;
    oState.counters["ratio"] = dOurs / dReference;
#endif
}

void BM_DtmCheckTracking(benchmark::State& oState) { RunDtmCheck(oState, true); }
void BM_DtmCheckRandom(benchmark::State& oState) { RunDtmCheck(oState, false); }
// No iteration count is fixed here, so the library picks it. Its own time is for a block of 4096
// positions and includes the CGAL loop where that is built in; ours_ns holds our part alone.
BENCHMARK(BM_DtmCheckTracking)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DtmCheckRandom)->Unit(benchmark::kMicrosecond);
} // namespace
