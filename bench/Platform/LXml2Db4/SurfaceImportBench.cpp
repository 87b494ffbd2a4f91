#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "PeakMemory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace
{
// A grid of n x n points, two triangles per cell: 2 (n - 1)^2 triangles.
std::string WriteGridSurface(const std::filesystem::path& oDir, int n)
{
    const std::string strPath = (oDir / "grid.xml").string();
    std::ofstream oOut(strPath);
    oOut << "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
            "<Surfaces><Surface name=\"Grid\"><Definition surfType=\"TIN\"><Pnts>\n";
    char szLine[128];
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
        {
            std::snprintf(szLine, sizeof(szLine), "<P id=\"%d\">%.3f %.3f %.3f</P>\n", r * n + c + 1,
                          5000.0 + 2.0 * r, 2000.0 + 2.0 * c, 100.0 + std::sin(0.01 * (r + c)));
            oOut << szLine;
        }
    oOut << "</Pnts><Faces>\n";
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
        {
            const int a = r * n + c + 1;
            std::snprintf(szLine, sizeof(szLine), "<F>%d %d %d</F>\n<F>%d %d %d</F>\n", a, a + 1, a + n + 1, a,
                          a + n + 1, a + n);
            oOut << szLine;
        }
    oOut << "</Faces></Definition></Surface></Surfaces></LandXML>\n";
    return strPath;
}

void BM_ImportMillionTriangleSurface(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-surface";
    std::filesystem::remove_all(oDir);
    std::filesystem::create_directories(oDir);
    const std::string strPath = WriteGridSurface(oDir, 708);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nRun = 0;
    double dPeak = 0.0;
    for (auto _ : oState)
    {
        const StringC strJob = StringC::FromUtf8("Dtm" + std::to_string(nRun++));
        // In a process of its own, so that its peak memory is the import's.
        dPeak = PeakMemoryMiB([&] {
            oConnection.CreateJob(ODM::JobInfoC(strJob, ODM::DEV_LocalMemory));
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(strJob);
            LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
            poConverter->SetInputFile(strPath.c_str());
            poConverter->SetTargetJob(&oDatabase, strJob.GetWStr());
            poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_DtmJob);
            const bool bConverted = poConverter->Convert();
            poConverter->Release();
            return bConverted;
        });
        if (dPeak < 0.0)
            oState.SkipWithError("conversion failed");
    }
    oState.counters["triangles"] = 2.0 * 707 * 707;
    oState.counters["peak_MiB"] = dPeak;
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_ImportMillionTriangleSurface)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
