// F3 on a plane of 1000 defining points: a point switched out of the fit, the plane fitted
// again and every point's distance from it computed for the list, beside Eigen's fit of the
// same points; reported as ratios to that fit and to a budget of 100 ms.
#include <benchmark/benchmark.h>

#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbTransactionC.h"
#include "REP_ConfigModel.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_RefPlaneModel.h"

#include <Eigen/Dense>

#include <chrono>
#include <random>

namespace
{
constexpr int POINT_COUNT = 1000;
constexpr double BUDGET_SECONDS = 0.1;

// The least application model that lets a plane be defined: no survey model, an empty station and
// every task available. The defining model needs one to refer to, and nothing here measures.
class BenchRefPlaneModelC : public REP::RefPlaneModelC
{
public:
    using REP::RefPlaneModelC::RefPlaneModelC;
    GUI::ModelC* GetSurveyModel() override { return nullptr; }
    bool IsTaskAvailable(long) const override { return true; }
    ODM::DbObjectC GetStationPoint() override { return {}; }
    SensorData::PositionC GetStationPosition() override { return {}; }
    bool IsPositionWithoutOffsets() override { return false; }
};

// A wall of that many points, each a centimetre or so off it, defining a plane.
class WallC
{
public:
    WallC() : m_oBench("bench-refplane")
    {
        ConfigSetArchiveC::SetSettingsFolder((m_oBench.GetRoot() / "Settings").string());
        m_poDb = &m_oBench.OpenJob(L"Wall");
        m_oConfig.SetModel(new REP::ConfigModelC());
        // The defining model gets a plain pointer to this application model, so this one is made
        // first and has to outlive it.
        m_poApplication = std::make_unique<BenchRefPlaneModelC>(m_poDb);
        m_poModel = new REP::DefineReferencePlaneModelC(m_poDb, m_poApplication.get());
        m_oModel.SetModel(m_poModel);
        // The fixed seed gives the same wall on every run with the same standard library, so that
        // timings can be compared.
        std::mt19937 oRandom(1000);
        std::uniform_real_distribution<double> oSpread(0.0, 30.0);
        std::normal_distribution<double> oNoise(0.0, 0.01);
        m_matPoints.resize(3, POINT_COUNT);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        for (int k = 0; k < POINT_COUNT; ++k)
        {
            const double dAlong = oSpread(oRandom);
            const double dUp = oSpread(oRandom);
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"W%d", k);
            // The wall runs along (0.8, 0.6), a unit vector, so dAlong is in true metres, and it
            // leans 0.1 m north per metre of height. With dAlong 10 and dUp 20 the point is at
            // 2508, 1208, 450 before noise. The noise acts on the north only, so 10 mm of it puts
            // a point about 8 mm off the plane.
            oPoint.m_dEast = 2500.0 + dAlong * 0.8;
            oPoint.m_dNorth = 1200.0 + dAlong * 0.6 + dUp * 0.1 + oNoise(oRandom);
            oPoint.m_dHeight = 430.0 + dUp;
            // The same coordinates are kept for Eigen, so both fits work on the same wall.
            m_matPoints.col(k) = Eigen::Vector3d(oPoint.m_dEast, oPoint.m_dNorth, oPoint.m_dHeight);
            m_poModel->GetMultipointIterator()->InsertPoint(m_poDb->StorePoint(oPoint));
        }
        oTransaction.Commit();
        m_poModel->UpdatePoints(false, false);
    }
    ~WallC()
    {
        // The defining model is let go before the application model it points to. Left to the
        // members' reverse order, m_poApplication would be destroyed first.
        m_oModel.SetModel(nullptr);
        m_poApplication.reset();
    }

    // F3 on the middle point and the list's refill.
    double SwitchAndRefit()
    {
        // Entry 500 is chosen anew on each call. Since the point is toggled, successive calls
        // alternate between a fit without it and one with it.
        m_poModel->GetMultipointIterator()->GoToEntry(POINT_COUNT / 2);
        m_poModel->ToggleCurrentPoint();
        REP::REP_PlaneC oPlane;
        m_poModel->CreatePlane(oPlane, false);
        // Summing and returning the distances keeps their computation from being optimised away.
        // The sum itself has no further use.
        double dSum = 0.0;
        const GMP::MultipointC& oPoints = *m_poModel->GetMultipoint();
        for (size_t k = 0; k < oPoints.GetPointCount(); ++k)
        {
            double dDistance = 0.0;
            oPlane.GetClosestDistance(oPoints.GetPoint(k), dDistance, GMP::PlaneC::e3D);
            dSum += dDistance;
        }
        return dSum;
    }

    // Plain least-squares fit: the normal is the eigenvector of the smallest eigenvalue of the
    // centred points' scatter matrix. Eigen sorts eigenvalues in increasing order, so it is column
    // 0. One component is returned just to keep the work alive. All 1000 points take part whatever
    // is toggled, and no distances are computed.
    double EigenFit() const
    {
        const Eigen::Vector3d vecCentroid = m_matPoints.rowwise().mean();
        const Eigen::Matrix3Xd matCentred = m_matPoints.colwise() - vecCentroid;
        // The matrix is not divided by the number of points, which would scale the eigenvalues but
        // leave the directions as they are.
        const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> oSolver(matCentred * matCentred.transpose());
        return oSolver.eigenvectors()(0, 0);
    }

private:
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poDb = nullptr;
    GUI::ModelHandlerC m_oConfig;
    GUI::ModelHandlerC m_oModel;
    std::unique_ptr<BenchRefPlaneModelC> m_poApplication;
    REP::DefineReferencePlaneModelC* m_poModel = nullptr;
    Eigen::Matrix3Xd m_matPoints;
};

// Mean seconds of one call over nRuns calls, which must be at least 1 because the total is divided
// by it.
template <class FunctionT> double SecondsOf(FunctionT fnRun, int nRuns)
{
    const auto tStart = std::chrono::steady_clock::now();
    for (int k = 0; k < nRuns; ++k)
    {
        benchmark::DoNotOptimize(fnRun());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count() / nRuns;
}

void BM_SwitchPointOfThousand(benchmark::State& oState)
{
    WallC oWall;
    // Taken once, before the measured loop. A single fit is short, so 200 are averaged.
    const double dEigen = SecondsOf([&] { return oWall.EigenFit(); }, 200);
    double dTotal = 0.0;
    int nRuns = 0;
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(oWall.SwitchAndRefit());
        dTotal += std::chrono::duration<double>(std::chrono::steady_clock::now() - tStart).count();
        ++nRuns;
    }
    const double dMean = dTotal / nRuns;
    oState.counters["eigen_fit_us"] = dEigen * 1e6;
    // With a mean of 0.02 s and an Eigen fit of 20 us, this ratio is 1000 and the one to the
    // budget 0.2. The first also carries the toggling and the distances, which the plain fit
    // lacks.
    oState.counters["x_eigen_fit"] = dMean / dEigen;
    oState.counters["x_budget_100ms"] = dMean / BUDGET_SECONDS;
}
BENCHMARK(BM_SwitchPointOfThousand)->Unit(benchmark::kMillisecond);
} // namespace
