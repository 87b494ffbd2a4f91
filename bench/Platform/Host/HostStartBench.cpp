// The host started and stopped on a short key script with 103 jobs on the device beside
// the same with 3: the job lists of the start must not cost per job what opening each job
// costs.
#include "SpawnedProcess.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>
#include "ODM/DbConnectionC.h"
#include "ODM/DbStorageC.h"

namespace
{
// The data folders this run made, removed when it ends.
class MadeFoldersC
{
public:
    ~MadeFoldersC()
    {
        std::error_code oError;
        for (const std::string& strFolder : m_vecFolders)
        {
            std::filesystem::remove_all(strFolder, oError);
        }
    }
    void Add(const std::string& strFolder) { m_vecFolders.push_back(strFolder); }

private:
    std::vector<std::string> m_vecFolders;
};

// A data folder whose local memory holds nJobs jobs, made once per count.
std::string DataFolder(int nJobs)
{
    static MadeFoldersC s_oMade;
    const std::string strFolder = "/tmp/fieldhost-bench-" + std::to_string(getpid()) + "-" + std::to_string(nJobs);
    if (!std::filesystem::exists(strFolder))
    {
        s_oMade.Add(strFolder);
        ODM::DbStorageC::SetDataRoot(strFolder);
        std::filesystem::create_directories(strFolder + "/LocalMemory");
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        for (int n = 0; n < nJobs; ++n)
        {
            ODM::JobInfoC oInfo(StringC::Format(L"Job%03d", n), ODM::DEV_LocalMemory);
            oInfo.SetSubKind(static_cast<short>(n % 2));
            oConnection.CreateJob(oInfo);
        }
    }
    return strFolder;
}

int RunHost(const std::string& strData)
{
    const std::string strHost = std::string(FIELD_BINARY_DIR) + "/bin/fieldhost";
    const std::string strKeys = std::string(FIELD_SOURCE_DIR) + "/demo/road-stakeout.keys";
    std::vector<std::string> vecArgs{strHost, "--data", strData, "--libs", std::string(FIELD_BINARY_DIR) + "/lib",
                                     "--texts", std::string(FIELD_SOURCE_DIR) + "/texts", "--load", "CorvaneTPS",
                                     "--start", "10051", "--keys", strKeys, "--screen", "json"};
    return SpawnedProcess::Run(std::move(vecArgs), "/dev/null");
}

using ClockT = std::chrono::steady_clock;

// 103 jobs beside 3, in turns: warm (argument 0) with the headers the last run kept, cold
// (1) with every job's header read from its file.
void BM_HostStartStop(benchmark::State& oState)
{
    const bool bCold = oState.range(0) == 1;
    const std::string strMany = DataFolder(103);
    const std::string strFew = DataFolder(3);
    RunHost(strMany); // the first run writes the settings
    RunHost(strFew);
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    for (auto _ : oState)
    {
        int nFailed = 0;
        for (const std::string* pstrData : {&strMany, &strFew})
        {
            if (bCold)
            {
                std::filesystem::remove(*pstrData + "/jobheaders");
            }
            const ClockT::time_point oStart = ClockT::now();
            nFailed += RunHost(*pstrData) != 0 ? 1 : 0;
            (pstrData == &strMany ? oOurs : oReference) += ClockT::now() - oStart;
        }
        if (nFailed != 0)
        {
            oState.SkipWithError("the host failed");
            break;
        }
    }
    oState.counters["ours"] = std::chrono::duration<double, std::milli>(oOurs).count() / oState.iterations();
    oState.counters["reference"] = std::chrono::duration<double, std::milli>(oReference).count() / oState.iterations();
    oState.counters["ratio"] = std::chrono::duration<double>(oOurs) / std::chrono::duration<double>(oReference);
}
BENCHMARK(BM_HostStartStop)->Arg(0)->Arg(1)->ArgName("cold")->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
