// One epoch of the receiver through the receiver's stake-out: the epoch converted into the
// grid and reduced by the antenna height, the differences to the design point worked out,
// the stake page with its bull's-eye or the map, whichever is shown, brought up to date and
// the beep tuned, beside the receiver's rate of one epoch a second. And the start of the
// stake-out of points with both plug-ins loaded (both settings, their mergers, both
// controllers and their dialogs) up to job selection (0) and on to the stake-out (1).
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "CVT/ConverterC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "Kesta/ReceiverC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbJobC.h"
#include "ODM/DbPointS.h"
#include "SensorData/AntennaSetupC.h"
#include "STO_GPS_ConfigModel.h"
#include "STO_GPS_StakePageDialog.h"
#include "STO_GPS_StakeoutController.h"
#include "STO_GPS_StakeoutModel.h"
#include "STO_StakeoutNoDtmAppl.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
using Kesta::ReceiverC;
using SensorData::PositionC;

const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
constexpr double EPOCH_MS = 1000.0;
constexpr double DESIGN_E = 500000.0;
constexpr double DESIGN_N = 5200000.0;

// A measurement job in UTM 32N with the design points, the receiver on.
class JobsC
{
public:
    JobsC() : m_oBench("sto-gpsbench", BenchJobC::F_Framework)
    {
        GUI::ClockC::Instance().SetVirtual(true);
        ODM::DbDatabaseC& oMeas = m_oBench.OpenJob(L"Meas");
        oMeas.GetJob().SetCoordSystem(ODM::DbJobC::CS_Named, StringC(L"UTM"), "EPSG:32632");
        ODM::DbDatabaseC& oDesign = m_oBench.OpenJob(L"Design");
        for (int n = 1; n <= 200; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(std::to_wstring(n));
            oPoint.m_dEast = DESIGN_E + n;
            oPoint.m_dNorth = DESIGN_N;
            oPoint.m_dHeight = 400.0;
            oPoint.m_nCoordSystemKind = PositionC::CK_Grid;
            oDesign.StorePoint(oPoint);
        }
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, oMeas);
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_DataJob, oDesign, ODM::JobInfoC());
        ReceiverC::Instance().Reset();
        SensorData::AntennaSetupC::ResetCurrent();
        ReceiverC::Instance().SwitchOn();
    }
    ~JobsC()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        ReceiverC::Instance().Reset();
    }
    JobsC(const JobsC&) = delete;
    JobsC& operator=(const JobsC&) = delete;

private:
    BenchJobC m_oBench;
};

void BM_GnssEpoch(benchmark::State& oState)
{
    JobsC oJobs;
    auto* poConfig = new STO::GPS::StoGpsConfigModelC();
    poConfig->AddRef();
    poConfig->SetLoaded(true);
    poConfig->SetOrientation(0);
    poConfig->SetBeep(STO::YES);
    auto* poApplication = new GUI::ApplicationC();
    auto* poController = new STO::GPS::GpsStakeoutControllerC(poConfig, nullptr, true, false);
    poApplication->AddController(1, poController, true);
    GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
    poController->GetStakePage()->SelectPointId(StringC(L"1"), false);
    poController->GetStakePage()->OnComboSelectionChanged();
    // 0 the stake page shown, 1 the map page.
    if (oState.range(0) == 1)
        poController->ActivatePage(STO::StakeoutControllerC::PAGE_Map);
    double dEast = DESIGN_E - 4.0;
    for (auto _ : oState)
    {
        oState.PauseTiming();
        dEast = dEast > DESIGN_E ? DESIGN_E - 4.0 : dEast + 0.01;
        ReceiverC::Instance().SetRover(CVT::ConverterC().ToWgs84(PositionC(dEast, DESIGN_N - 0.5, 399.5, 3, PositionC::CK_Grid)));
        oState.ResumeTiming();
        // The clock moves on by one epoch: the receiver hands it to the stake-out.
        GUI::AppManagerC::Instance().AdvanceClock(static_cast<int64_t>(EPOCH_MS));
        benchmark::DoNotOptimize(poController->GetStakeModel()->GetDeltaInOut());
    }
    oState.counters["epoch_ms"] = EPOCH_MS;
    // The stake page showed the last epoch's differences (a fill of 0.5 m).
    auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(poController->GetStakePage()->GetCtrl(12));
    oState.counters["shown_fill"] = poHeight != nullptr ? poHeight->GetDistanceInputCtrl()->GetValue() : -1.0;
    GUI::AppManagerC::Instance().DeleteApplications();
    poConfig->Release();
}
BENCHMARK(BM_GnssEpoch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StakeoutApplicationStartBothSensors(benchmark::State& oState)
{
    JobsC oJobs;
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    for (auto _ : oState)
    {
        auto* poApplication = new STO::StakeoutNoDtmApplC();
        oManager.StartApplication(poApplication, 10005);
        if (oState.range(0) == 1)
        {
            poApplication->GetActiveController()->Close(STO::StakeoutApplC::EC_Continue);
            oManager.DispatchEvents();
        }
        benchmark::DoNotOptimize(poApplication->GetActiveController());
        oState.PauseTiming();
        oManager.DeleteApplications();
        oState.ResumeTiming();
    }
}
BENCHMARK(BM_StakeoutApplicationStartBothSensors)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
