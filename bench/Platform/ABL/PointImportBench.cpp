// The import of a point file into a new job beside the plain way of the same work: the
// file read line by line and its points inserted into an empty job of the same schema in
// one transaction with prepared statements, each point's place written straight into the
// place index (the empty job made beforehand, its trigger dropped, untimed).
#include "RawJobWriterC.h"

#include "ABL/PointImportCommand.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using ClockT = std::chrono::steady_clock;

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

void WritePointFile(const std::string& strPath, int nPoints)
{
    std::ofstream oFile(strPath, std::ios::binary);
    char szLine[96];
    for (int n = 0; n < nPoints; ++n)
    {
        std::snprintf(szLine, sizeof(szLine), "P%d,%.3f,%.3f,%.3f\n", n, 750000.0 + n * 0.25, 250000.0 + n * 0.5,
                      340.0 + (n % 100) * 0.01);
        oFile << szLine;
    }
}

// The command as the host runs it: the file read and checked, the job built and published.
void ImportOurs(const std::string& strFile, const std::string& strJob, const std::string& strRoot)
{
    std::vector<std::string> vecArgs = {"fieldhost", "--import-points", strFile, "--job", strJob, "--data", strRoot};
    std::vector<char*> vecArgv;
    for (std::string& s : vecArgs)
    {
        vecArgv.push_back(s.data());
    }
    if (ABL::RunPointImportCommand(static_cast<int>(vecArgv.size()), vecArgv.data()) != 0)
    {
        std::abort();
    }
}

// An empty job file of the job database's schema.
std::string CreateJobFile(ODM::DbConnectionC& oConnection, const std::string& strJob)
{
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC::FromUtf8(strJob), ODM::DbDatabaseC::OM_OpenOrCreate);
    return oJob.GetJobPath();
}

// The reference: the file read by lines and each point inserted into an empty job.
void ImportPlain(const std::string& strFile, RawJobWriterC& oRaw)
{
    std::ifstream oFile(strFile, std::ios::binary);
    std::string strLine;
    oRaw.Exec("BEGIN");
    while (std::getline(oFile, strLine))
    {
        const size_t nComma = strLine.find(',');
        char* pEnd = strLine.data() + nComma + 1;
        const double dEast = std::strtod(pEnd, &pEnd);
        const double dNorth = std::strtod(pEnd + 1, &pEnd);
        const double dHeight = std::strtod(pEnd + 1, &pEnd);
        oRaw.InsertPlace(oRaw.InsertPoint(strLine.substr(0, nComma), dEast, dNorth, dHeight, 46000.0), dEast, dNorth);
    }
    oRaw.Exec("COMMIT");
}

// Ours and the reference take turns, each into a new job, so that both meet the same
// load of the card.
void BM_ImportPoints(benchmark::State& oState)
{
    const int nPoints = static_cast<int>(oState.range(0));
    const fs::path oDir = fs::temp_directory_path() / ("abl-bench-import-" + std::to_string(::getpid()));
    fs::remove_all(oDir);
    fs::create_directories(oDir / "data");
    const std::string strFile = (oDir / "points.txt").string();
    WritePointFile(strFile, nPoints);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    int nJob = 0;
    for (auto _ : oState)
    {
        RawJobWriterC oRaw(CreateJobFile(oConnection, "Plain" + std::to_string(nJob)));
        oRaw.Exec("DROP TRIGGER point_placed");
        const ClockT::time_point oStart = ClockT::now();
        ImportOurs(strFile, "Ours" + std::to_string(nJob), (oDir / "data").string());
        const ClockT::time_point oMiddle = ClockT::now();
        ImportPlain(strFile, oRaw);
        oReference += ClockT::now() - oMiddle;
        oOurs += oMiddle - oStart;
        ++nJob;
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["points"] = nPoints;
    oState.counters["ours"] = Milliseconds(oOurs) / dIterations;
    oState.counters["reference"] = Milliseconds(oReference) / dIterations;
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
    fs::remove_all(oDir);
}
} // namespace

BENCHMARK(BM_ImportPoints)->Arg(10000)->Arg(100000)->ArgName("points")->Iterations(3)->Unit(benchmark::kMillisecond);
