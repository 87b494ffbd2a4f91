// The scan grid while the surveyor waits: the estimated count on every edited spacing (a
// plane rectangle, a plane polygon of 12 corners with boundary points and a sphere polygon
// all the way round, each reaching the cap of 20001), and the walk over the points of a
// 10^4-point plane polygon with boundary points. Beside each, a plain loop over the same grid
// nodes with Boost.Geometry's within (and, for the walk, the same directions); reported as
// ratios to those and, for the count, to a budget of 100 ms.
#include <benchmark/benchmark.h>

#include "Common/ConfigSetArchiveC.h"
#include "GUI/ModelHandlerC.h"
#include "OBS/SubjectC.h"
#include "REP_ConfigModel.h"
#include "REP_Math.h"
#include "REP_TPS_AreaPointsIterator.h"
#include "REP_TPS_PlaneDirections.h"
#include "REP_TPS_PlaneScanConfigurator.h"
#include "REP_TPS_ScanPlanePointsManager.h"
#include "REP_TPS_SurfaceScanConfigurator.h"
#include "TPI/InstrumentSetupC.h"

#include <boost/geometry.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <unistd.h>
#include <vector>

namespace
{
namespace bg = boost::geometry;
namespace fs = std::filesystem;
using FlatPointT = bg::model::d2::point_xy<double>;
using FlatPolygonT = bg::model::polygon<FlatPointT, false>;
using SpherePointT = bg::model::point<double, 2, bg::cs::spherical_equatorial<bg::radian>>;
using SpherePolygonT = bg::model::polygon<SpherePointT, false>;

constexpr double PI = std::numbers::pi;
constexpr double GON = PI / 200.0;
constexpr double BUDGET_SECONDS = 0.1;
constexpr int32_t CAP = 20001;
constexpr double EYE = 1.5;

// A wall 20 m north of the instrument, its X running east and Z up from the station's foot.
class WallC
{
public:
    WallC() : m_oRoot(fs::temp_directory_path() / ("bench-scangrid-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_oRoot);
        ConfigSetArchiveC::SetSettingsFolder((m_oRoot / "Settings").string());
        m_oConfig.SetModel(new REP::ConfigModelC());
        SensorData::PositionC oStation(0.0, 0.0, 0.0, 3, SensorData::PositionC::CK_Grid);
        oStation.SetHeightKind(SensorData::PositionC::HK_Orthometric);
        TPI::InstrumentSetupC::SetCurrent(oStation, static_cast<float>(EYE), 0.0);
        m_oPlane.GMP::PlaneC::Create(GMP::Point3DC(0.0, 20.0, 0.0), GMP::PlaneC::VectorT{0.0, 1.0, 0.0});
        m_oPlane.UpdateTransformations();
        m_oPlane.SetOrigin(GMP::Point3DC(0.0, 20.0, 0.0), 0.0, 0.0);
    }
    ~WallC()
    {
        TPI::InstrumentSetupC::ClearCurrent();
        fs::remove_all(m_oRoot);
    }
    static void Aim(REP::TPS::ScanConfiguratorC& oConfigurator, const std::vector<FlatPointT>& vecCorners)
    {
        for (const FlatPointT& oCorner : vecCorners)
        {
            double dHz = std::atan2(oCorner.x(), 20.0);
            dHz += dHz < 0.0 ? 2.0 * PI : 0.0;
            oConfigurator.AddAreaPoint(dHz, std::atan2(std::hypot(oCorner.x(), 20.0), oCorner.y() - EYE));
        }
    }
    const REP::REP_PlaneC& GetPlane() const { return m_oPlane; }
    OBS::SubjectC& GetChangeEvent() { return m_oChangeEvent; }

private:
    fs::path m_oRoot;
    GUI::ModelHandlerC m_oConfig;
    REP::REP_PlaneC m_oPlane;
    OBS::SubjectC m_oChangeEvent;
};

FlatPolygonT Flat(const std::vector<FlatPointT>& vecCorners)
{
    FlatPolygonT oPolygon;
    for (const FlatPointT& oCorner : vecCorners)
    {
        bg::append(oPolygon.outer(), oCorner);
    }
    bg::correct(oPolygon);
    return oPolygon;
}

// The lattice of the limits from the top row down, counted up to the cap.
int32_t PlainFlatCount(const FlatPolygonT& oArea, double dStep)
{
    bg::model::box<FlatPointT> oBox;
    bg::envelope(oArea, oBox);
    int32_t nCount = 0;
    for (double dX = oBox.min_corner().x(); dX <= oBox.max_corner().x() + 1e-9 && nCount < CAP; dX += dStep)
    {
        for (double dZ = oBox.max_corner().y(); dZ >= oBox.min_corner().y() - 1e-9 && nCount < CAP; dZ -= dStep)
        {
            nCount += bg::within(FlatPointT(dX, dZ), oArea) ? 1 : 0;
        }
    }
    return nCount;
}

// A 12-corner outline with inward notches, about 40 m wide and 16 m high.
std::vector<FlatPointT> TwelveCorners(double dScale)
{
    std::vector<FlatPointT> vecCorners;
    for (int i = 0; i < 12; ++i)
    {
        const double dAngle = 2.0 * PI * i / 12;
        const double dRadius = (i % 2 == 0 ? 1.0 : 0.7) * dScale;
        vecCorners.emplace_back(dRadius * std::cos(dAngle), 10.0 + 0.4 * dRadius * std::sin(dAngle));
    }
    return vecCorners;
}

template <class FunctionT> double SecondsOf(FunctionT fnRun, int nRuns)
{
    const auto tStart = std::chrono::steady_clock::now();
    for (int k = 0; k < nRuns; ++k)
    {
        benchmark::DoNotOptimize(fnRun());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count() / nRuns;
}

// Every edit is another spacing, so that each estimate counts afresh.
void RunEstimate(benchmark::State& oState, REP::TPS::ScanConfiguratorC& oConfigurator, double dStep, double dPlain)
{
    double dTotal = 0.0;
    int nRuns = 0;
    bool bLimit = false;
    for (auto _ : oState)
    {
        const double dSpacing = dStep * (1.0 + (nRuns % 2) * 1e-6);
        oConfigurator.SetSpacing1(dSpacing);
        oConfigurator.SetSpacing2(dSpacing);
        const auto tStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(oConfigurator.GetEstimatedPointCount(&bLimit));
        dTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
        ++nRuns;
    }
    const double dMean = dTotal / nRuns;
    oState.counters["limit_reached"] = bLimit ? 1.0 : 0.0;
    oState.counters["plain_ms"] = dPlain * 1e3;
    oState.counters["x_plain_within"] = dMean / dPlain;
    oState.counters["x_budget_100ms"] = dMean / BUDGET_SECONDS;
}

void BM_EstimatedPointCount_PlaneRectangle(benchmark::State& oState)
{
    WallC oWall;
    REP::TPS::PlaneScanConfiguratorC oConfigurator(&oWall.GetChangeEvent(), oWall.GetPlane());
    const std::vector<FlatPointT> vecCorners{{-15.0, 0.0}, {15.0, 20.0}};
    WallC::Aim(oConfigurator, vecCorners);
    const FlatPolygonT oArea = Flat({{-15.0, 0.0}, {15.0, 0.0}, {15.0, 20.0}, {-15.0, 20.0}});
    RunEstimate(oState, oConfigurator, 0.1, SecondsOf([&] { return PlainFlatCount(oArea, 0.1); }, 5));
}
BENCHMARK(BM_EstimatedPointCount_PlaneRectangle)->Unit(benchmark::kMillisecond);

void BM_EstimatedPointCount_PlanePolygonWithBoundary(benchmark::State& oState)
{
    WallC oWall;
    REP::TPS::PlaneScanConfiguratorC oConfigurator(&oWall.GetChangeEvent(), oWall.GetPlane());
    const std::vector<FlatPointT> vecCorners = TwelveCorners(20.0);
    WallC::Aim(oConfigurator, vecCorners);
    oConfigurator.SetBoundaryEnabled(true);
    const FlatPolygonT oArea = Flat(vecCorners);
    RunEstimate(oState, oConfigurator, 0.1, SecondsOf([&] { return PlainFlatCount(oArea, 0.1); }, 5));
}
BENCHMARK(BM_EstimatedPointCount_PlanePolygonWithBoundary)->Unit(benchmark::kMillisecond);

void BM_EstimatedPointCount_SphereAllRound(benchmark::State& oState)
{
    WallC oWall;
    REP::TPS::SurfaceScanConfiguratorC oConfigurator(&oWall.GetChangeEvent());
    const double dStep = 0.2 * GON;
    for (const double dHz : {20.0, 110.0, 200.0, 290.0})
    {
        oConfigurator.AddAreaPoint(dHz * GON, 80.0 * GON);
    }
    // The plain count: the nodes of the rows from 80 gon down to 160 gon all the way round,
    // each tested against the polygon of the same corners on the sphere, up to the cap.
    SpherePolygonT oArea;
    for (const double dHz : {20.0, 110.0, 200.0, 290.0, 20.0})
    {
        bg::append(oArea.outer(), SpherePointT(dHz * GON, PI / 2 - 80.0 * GON));
    }
    const auto fnPlain = [&] {
        int32_t nNodes = 0;
        int32_t nInside = 0;
        for (double dV = 80.0 * GON; dV <= 160.0 * GON && nNodes < CAP; dV += dStep)
        {
            for (double dHz = 0.0; dHz < 2.0 * PI && nNodes < CAP; dHz += dStep, ++nNodes)
            {
                nInside += bg::within(SpherePointT(dHz, PI / 2 - dV), oArea) ? 1 : 0;
            }
        }
        return nInside;
    };
    RunEstimate(oState, oConfigurator, dStep, SecondsOf(fnPlain, 5));
}
BENCHMARK(BM_EstimatedPointCount_SphereAllRound)->Unit(benchmark::kMillisecond);

// Per point: the scan's walk with its batches and directions beside a plain loop over the
// same nodes with within and the directions of those inside.
void BM_ScanGridWalk(benchmark::State& oState)
{
    WallC oWall;
    REP::TPS::PlaneScanConfiguratorC oConfigurator(&oWall.GetChangeEvent(), oWall.GetPlane());
    const std::vector<FlatPointT> vecCorners = TwelveCorners(21.0);
    WallC::Aim(oConfigurator, vecCorners);
    oConfigurator.SetBoundaryEnabled(true);
    const double dStep = 0.2;
    oConfigurator.SetSpacing1(dStep);
    oConfigurator.SetSpacing2(dStep);
    const FlatPolygonT oArea = Flat(vecCorners);
    const TPI::InstrumentSetupC oSetup;
    const auto fnPlain = [&] {
        bg::model::box<FlatPointT> oBox;
        bg::envelope(oArea, oBox);
        double dSum = 0.0;
        for (double dX = oBox.min_corner().x(); dX <= oBox.max_corner().x() + 1e-9; dX += dStep)
        {
            for (double dZ = oBox.max_corner().y(); dZ >= oBox.min_corner().y() - 1e-9; dZ -= dStep)
            {
                REP::TPS::ScanPointC oDirection;
                if (bg::within(FlatPointT(dX, dZ), oArea) &&
                    REP::TPS::PlaneCoordsToHzV(GMP::Point3DC(dX, 0.0, dZ), oWall.GetPlane(), oSetup, oDirection))
                {
                    dSum += oDirection.m_dHz;
                }
            }
        }
        return dSum;
    };
    const double dPlain = SecondsOf(fnPlain, 3);
    size_t nPoints = 0;
    double dTotal = 0.0;
    for (auto _ : oState)
    {
        // The walk from its first batch on; starting it also counts the points for the log.
        oConfigurator.StartScan();
        const auto tStart = std::chrono::steady_clock::now();
        nPoints = 0;
        do
        {
            double dHz = 0.0, dV = 0.0;
            oConfigurator.GetPointDir(dHz, dV);
            benchmark::DoNotOptimize(dHz);
            ++nPoints;
        } while (oConfigurator.MoveToNextPoint());
        dTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
    }
    oState.counters["points"] = static_cast<double>(nPoints);
    oState.counters["x_plain_within"] = dTotal / oState.iterations() / dPlain;
}
BENCHMARK(BM_ScanGridWalk)->Unit(benchmark::kMillisecond);
} // namespace
