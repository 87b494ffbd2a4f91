// Starting the stake-out of points with the total-station plug-in loaded: the settings made
// and stored, job selection built (0), and on to the stake-out with its controller, dialog
// and map (1), as a surveyor waits for it after choosing the application and then the jobs.
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ControllerC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "STO_StakeoutNoDtmAppl.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);

void BM_StakeoutApplicationStart(benchmark::State& oState)
{
    GUI::ClockC::Instance().SetVirtual(true);
    BenchJobC oBench("sto-applbench", BenchJobC::F_Framework);
    ODM::DbDatabaseC& oDesign = oBench.OpenJob(L"Design");
    for (int n = 1; n <= 200; ++n)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(std::to_wstring(n));
        oPoint.m_dEast = 100.0 + n;
        oPoint.m_dNorth = 200.0;
        oDesign.StorePoint(oPoint);
    }
    for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        oBench.SetAppJob(lKind, oDesign, ODM::JobInfoC());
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
BENCHMARK(BM_StakeoutApplicationStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
