// The scan's own work per grid point on the simulated instrument: judging the measurement,
// storing the point with its scanning record, the counters, the progress page and the next
// request, over a grid of 32 x 32 points on a wall of panels 10 m away. Counters:
// us_per_point and ratio, its share of the instrument's 100 ms per shot (goal: under 0.1).
#include <benchmark/benchmark.h>

#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "Common/ConfigSetArchiveC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/DbDatabaseC.h"
#include "REP_Application.h"
#include "REP_ConfigModel.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_TPS_FaceScanTabbedController.h"
#include "REP_TPS_RefPlaneModel.h"
#include "REP_TPS_ScanConfigurator.h"
#include "TBL/StationSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SimulatedInstrumentC.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
constexpr double SHOT_US = 100000.0;
// Half the side of the scanned square in metres. The side is 3.1 m, which at a spacing of 0.1 m
// gives 31 steps and so 32 nodes a row, 1024 in all. Changing either value moves the count that
// BM_FaceScanPoint checks against 1000.
constexpr double HALF = 1.55;
constexpr double SPACING = 0.1;

class PlainApplicationC : public GUI::ApplicationC
{
};

// The job with a wall facing south through y = 2010, the plane scanned, panels on it and the
// station 10 m in front.
class ScanningC
{
public:
    ScanningC() : m_oBench("bench-refplane-scan", BenchJobC::F_Framework)
    {
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        ConfigSetArchiveC::SetSettingsFolder((m_oBench.GetRoot() / "Settings").string());
        m_poDb = &m_oBench.OpenJob(L"Bench");
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, *m_poDb);
        auto* poConfig = new REP::ConfigModelC();
        poConfig->SetFaceScanDistance(0.05);
        m_oConfig.SetModel(poConfig);
        // With the virtual clock, time for the instrument passes only when the benchmark advances
        // it, so the shots cost no real waiting.
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
        oInstrument.Reset();
        TBL::StationSetupC::Apply(StringC(L"ST1"),
                                  SensorData::PositionC(1000, 2000, 100, 3, SensorData::PositionC::CK_Grid), 1.5F, 0.0);
        // Two triangles sharing a diagonal make one wall from east 980 to 1020 and height 90 to
        // 120. The scanned square reaches only 1.55 m either side of east 1000, so its sights stay
        // well inside the panels.
        oInstrument.AddPanel({{{980, 2010, 90}, {1020, 2010, 90}, {1020, 2010, 120}}});
        oInstrument.AddPanel({{{980, 2010, 90}, {1020, 2010, 120}, {980, 2010, 120}}});
        m_poModel = std::make_unique<REP::TPS::RepTpsRefPlaneModelC>(m_poDb);
        DefineWall();
    }
    ~ScanningC()
    {
        // The scan controller works on a plain pointer to the model, so the applications have to
        // go before the model does.
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poModel.reset();
        TPI::SimulatedInstrumentC::Instance().Reset();
    }
    // A fresh grid of the area on the plane, the scan on the screen.
    REP::TPS::FaceScanTabbedControllerC* Start()
    {
        m_poModel->SetTask(REP::TSK_ScanPlane);
        REP::TPS::ScanConfiguratorC* poConfigurator = m_poModel->GetScanConfigurator();
        // The model and its configurator live through all rounds, so corners left from the round
        // before are taken off first. Otherwise the new pair would be added to them.
        while (poConfigurator->GetAreaPointCount() > 0)
        {
            poConfigurator->RemoveLastAreaPoint();
        }
        // Two opposite corners describe the square: the left one 1.55 m above the instrument's
        // horizon, the right one 1.55 m below it.
        for (const double dSide : {-HALF, HALF})
        {
            // The left corner gives atan2(-1.55, 10) = -0.154 rad, which is turned into 6.129 so
            // that directions stay within 0 to 2 pi. The second angle counts from the zenith:
            // 1.419 rad for the upper corner, 1.723 for the lower.
            const double dHz = std::atan2(dSide, 10.0);
            poConfigurator->AddAreaPoint(dHz < 0.0 ? dHz + 2.0 * std::numbers::pi : dHz,
                                         std::atan2(std::hypot(dSide, 10.0), -dSide));
        }
        poConfigurator->SetSpacing1(SPACING);
        poConfigurator->SetSpacing2(SPACING);
        auto* poAppl = new PlainApplicationC();
        auto* poScan = new REP::TPS::FaceScanTabbedControllerC(m_poModel.get());
        poAppl->AddController(1, poScan, true);
        GUI::AppManagerC::Instance().StartApplication(poAppl, REP::RefPlaneApplC::APP_ID);
        // Events queued by the start are handled here, before the caller begins its timing. The
        // returned pointer is borrowed and must not be used once DeleteApplications has run.
        GUI::AppManagerC::Instance().DispatchEvents();
        return poScan;
    }
    REP::TPS::ScanConfiguratorC* GetConfigurator() const { return m_poModel->GetScanConfigurator(); }

private:
    ODM::DbObjectC StorePoint(const wchar_t* pszId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(pszId);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        return m_poDb->StorePoint(oPoint);
    }
    // Defines the wall as a user would, from four stored corners 20 m wide and 15 m high, then
    // loads the stored record into the scan's model. The point at north 2005 lies between wall and
    // station and so makes the station's side the positive one.
    void DefineWall()
    {
        // The holder keeps the defining model to the end of this method, long enough for its
        // record reference to be read after StorePlane.
        GUI::ModelHandlerC oHolder;
        auto* poDefine = new REP::DefineReferencePlaneModelC(m_poDb, m_poModel.get());
        oHolder.SetModel(poDefine);
        poDefine->AddPoint(StorePoint(L"A", 990, 2010, 95));
        poDefine->AddPoint(StorePoint(L"B", 1010, 2010, 95));
        poDefine->AddPoint(StorePoint(L"C", 1010, 2010, 110));
        poDefine->AddPoint(StorePoint(L"D", 990, 2010, 110));
        poDefine->SetPositiveSidePointRef(StorePoint(L"Front", 1000, 2005, 100));
        poDefine->SetItemVal(REP::DefineReferencePlaneModelC::MI_PLANE_ID, StringC(L"Wall"));
        poDefine->StorePlane();
        m_poModel->LoadPlane(poDefine->GetPlaneRecordRef());
    }

    // Members are destroyed in reverse order, so the job outlasts the configuration and the model.
    // The database pointer refers to the job opened through this member and is not owned.
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poDb = nullptr;
    GUI::ModelHandlerC m_oConfig;
    std::unique_ptr<REP::TPS::RepTpsRefPlaneModelC> m_poModel;
};

void BM_FaceScanPoint(benchmark::State& oState)
{
    ScanningC oScanning;
    double dTotal = 0.0;
    int nRounds = 0;
    for (auto _ : oState)
    {
        REP::TPS::FaceScanTabbedControllerC* poScan = oScanning.Start();
        const auto tStart = std::chrono::steady_clock::now();
        // Each pass moves the virtual clock on by one second and lets the framework work through
        // what falls due. The loop ends on any state other than scanning, so success is checked
        // separately below.
        while (poScan->GetScanState() == REP::TPS::FaceScanTabbedControllerC::SS_Scanning)
        {
            GUI::AppManagerC::Instance().AdvanceClock(1000);
        }
        const double dUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tStart).count();
        const REP::TPS::ScanConfiguratorC* poConfigurator = oScanning.GetConfigurator();
        // Rejected points count as handled, but the check then demands that there are none:
        // scanned must equal the sum. A round with 1023 stored and 1 rejected fails.
        const int nPoints = poConfigurator->GetScannedCount() + poConfigurator->GetRejectedCount();
        if (poScan->GetScanState() != REP::TPS::FaceScanTabbedControllerC::SS_Completed || nPoints < 1000 ||
            poConfigurator->GetScannedCount() != nPoints)
        {
            oState.SkipWithError("the scan did not store its grid");
            // Returning here also keeps a failure in the first round from reaching the division by
            // nRounds, still zero then.
            return;
        }
        // Only the time since tStart enters the counters. Setting up the grid and removing the
        // application count in the library's own time per iteration, not here.
        dTotal += dUs / nPoints;
        GUI::AppManagerC::Instance().DeleteApplications();
        ++nRounds;
    }
    oState.counters["us_per_point"] = dTotal / nRounds;
    // A mean of 5000 us per point, for example, gives 0.05, half of the goal.
    oState.counters["ratio"] = dTotal / nRounds / SHOT_US;
}
BENCHMARK(BM_FaceScanPoint)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
