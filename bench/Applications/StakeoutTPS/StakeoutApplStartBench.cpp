// Starting the stake-out of points with the total-station plug-in loaded: the settings made
// and stored, job selection built (0), and on to the stake-out with its controller, dialog
// and map (1), as a surveyor waits for it after choosing the application and then the jobs.
#include "ABL/AppSystemInfoC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "GUI/ControllerC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "STO_StakeoutNoDtmAppl.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);

void BM_StakeoutApplicationStart(benchmark::State& oState)
{
    GUI::ClockC::Instance().SetVirtual(true);
    char szTemplate[] = "/tmp/sto-applbench-XXXXXX";
    const std::string strRoot = mkdtemp(szTemplate);
    ABL::AppSystemInfoC::Instance()->SetDataFolder(strRoot);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    ODM::DbDatabaseC oDesign(&oConnection);
    oDesign.OpenJob(StringC(L"Design"), ODM::DbDatabaseC::OM_OpenOrCreate);
    for (int n = 1; n <= 200; ++n)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(std::to_wstring(n));
        oPoint.m_dEast = 100.0 + n;
        oPoint.m_dNorth = 200.0;
        oDesign.StorePoint(oPoint);
    }
    for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        ABL::AppSystemInfoC::Instance()->SetJob(lKind, &oDesign, ODM::JobInfoC(), ODM::DEV_LocalMemory);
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
    for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
        ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
    oDesign.Close();
    std::filesystem::remove_all(strRoot);
}
BENCHMARK(BM_StakeoutApplicationStart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
} // namespace
