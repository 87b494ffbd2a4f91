// One record of the instrument while tracking through the total station's stake-out: the
// survey model takes it, the differences to the design point are worked out and the stake
// page with its bull's-eye or the map, whichever is shown, is brought up to date, beside
// the instrument's tracking rate of one distance every 0.5 s.
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "STO_StakePageDialog.h"
#include "STO_TPS_ConfigModel.h"
#include "STO_TPS_StakeoutController.h"
#include "STO_TPS_StakeoutModel.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
using SensorData::PositionC;

const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
constexpr double TRACKING_MS = 500.0;

class StakeoutRunC
{
public:
    StakeoutRunC() : m_oBench("sto-tpsbench"), m_oDesign(m_oBench.OpenJob(L"Design"))
    {
        GUI::ClockC::Instance().SetVirtual(true);
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_DataJob, m_oDesign, ODM::JobInfoC());
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, m_oBench.OpenJob(L"Meas"), ODM::JobInfoC());
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(L"D1");
        oPoint.m_dEast = 110.0;
        oPoint.m_dNorth = 200.0;
        oPoint.m_dHeight = 10.0;
        oPoint.m_nCoordSystemKind = PositionC::CK_Grid;
        m_oDesign.StorePoint(oPoint);
        TPI::InstrumentSetupC::SetCurrent(PositionC(100.0, 200.0, 10.0, 3, PositionC::CK_Grid), 1.5F);
        m_poConfig->AddRef();
        m_poConfig->SetLoaded(true);
        auto* poApplication = new GUI::ApplicationC();
        m_poController = new STO::TPS::TpsStakeoutControllerC(m_poConfig, nullptr, true, false);
        poApplication->AddController(1, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 4711);
        m_poController->GetStakePage()->SelectPointId(StringC(L"D1"), false);
        m_poController->GetStakePage()->OnComboSelectionChanged();
    }
    ~StakeoutRunC()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        m_poConfig->Release();
    }
    STO::TPS::TpsStakeoutControllerC& Controller() { return *m_poController; }

private:
    BenchJobC m_oBench;
    ODM::DbDatabaseC& m_oDesign;
    STO::TPS::TpsConfigModelC* m_poConfig = new STO::TPS::TpsConfigModelC();
    STO::TPS::TpsStakeoutControllerC* m_poController = nullptr;
};

void BM_TrackedRecord(benchmark::State& oState)
{
    StakeoutRunC oRun;
    STO::TPS::TpsStakeoutControllerC& oController = oRun.Controller();
    // 0 the stake page shown, 1 the map page.
    if (oState.range(0) == 1)
        oController.ActivatePage(STO::StakeoutControllerC::PAGE_Map);
    double dEast = 105.0;
    for (auto _ : oState)
    {
        dEast = dEast > 109.0 ? 105.0 : dEast + 0.01;
        oController.GetStakeModel()->OnSensorRecord(TPI::MeasDataC(), PositionC(dEast, 201.0, 9.5, 3, PositionC::CK_Grid));
        oController.UpdateBullsEye();
        oController.UpdateDisplay();
        benchmark::DoNotOptimize(oController.GetStakeModel()->GetDeltaA());
    }
    oState.counters["tracking_ms"] = TRACKING_MS;
    // The stake page showed the last record's differences (a fill of 0.5 m) while it was shown.
    auto* poHeight = dynamic_cast<GUI::ComboLineCtrlC*>(oController.GetStakePage()->GetCtrl(12));
    oState.counters["shown_fill"] = poHeight != nullptr ? poHeight->GetDistanceInputCtrl()->GetValue() : -1.0;
}
BENCHMARK(BM_TrackedRecord)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
} // namespace
