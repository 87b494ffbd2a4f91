// Importing 10^4 cross sections of 30 vertices on a straight alignment into a road job:
// 30 stringlines through every section; time and the import's peak memory.
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "PeakMemory.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <filesystem>
#include <fstream>

namespace
{
constexpr int SECTIONS = 10000;
constexpr int VERTICES = 30;

std::string N(double dValue)
{
    char sz[32];
    return std::string(sz, std::to_chars(sz, sz + sizeof sz, dValue).ptr);
}

std::string DesignFile(const std::filesystem::path& oDir)
{
    const std::string strPath = (oDir / "sections.xml").string();
    std::ofstream oOut(strPath);
    const double dLength = 10.0 * (SECTIONS - 1);
    oOut << "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
         << "<Alignments><Alignment name=\"CL\" length=\"" << N(dLength) << "\" staStart=\"0\"><CoordGeom><Line>"
         << "<Start>2000 1000</Start><End>2000 " << N(1000.0 + dLength) << "</End></Line></CoordGeom>\n<CrossSects>\n";
    std::string strNames, strJoins;
    for (int k = 0; k < VERTICES; ++k)
    {
        strNames += (k ? ",V" : "V") + std::to_string(k);
        strJoins += (k ? ",V" : "V") + std::to_string(k) + ",V" + std::to_string(k);
    }
    for (int n = 0; n < SECTIONS; ++n)
    {
        oOut << "<CrossSect sta=\"" << N(10.0 * n) << "\"><CrossSectSurf name=\"Top\"><PntList2D>";
        for (int k = 0; k < VERTICES; ++k)
        {
            oOut << N(-15.0 + k) << " " << N(100.0 + 0.01 * (n % 7)) << " ";
        }
        oOut << "</PntList2D><Feature code=\"CV Vertex Name\">" << strNames << "</Feature>";
        if (n > 0)
        {
            oOut << "<Feature code=\"CV Vertex Connections\"><Feature code=\"CV Vertex Interpolate\">" << strJoins
                 << "</Feature></Feature>";
        }
        oOut << "</CrossSectSurf></CrossSect>\n";
    }
    oOut << "</CrossSects></Alignment></Alignments>\n</LandXML>\n";
    return strPath;
}

bool Import(const std::string& strPath, ODM::DbDatabaseC& oDatabase, const StringC& strJob)
{
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(strPath.c_str());
    poConverter->SetTargetJob(&oDatabase, strJob.GetWStr());
    poConverter->SetReplaceDesign(true);
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
    bool bDone = false;
    try
    {
        bDone = poConverter->Convert();
    }
    catch (const std::exception&)
    {
    }
    poConverter->Release();
    return bDone;
}

void BM_ImportCrossSections(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-sections";
    std::filesystem::remove_all(oDir);
    std::filesystem::create_directories(oDir);
    const std::string strPath = DesignFile(oDir);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nRun = 0;
    double dPeak = 0.0;
    for (auto _ : oState)
    {
        const StringC strJob = StringC::FromUtf8("Sections" + std::to_string(nRun++));
        dPeak = PeakMemoryMiB([&] {
            oConnection.CreateJob(ODM::JobInfoC(strJob, ODM::DEV_LocalMemory));
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(strJob);
            return Import(strPath, oDatabase, strJob);
        });
        if (dPeak < 0.0)
        {
            oState.SkipWithError("the cross sections were not imported");
        }
    }
    oState.counters["peak_MiB"] = dPeak;
    oState.counters["sections"] = SECTIONS;
    oState.counters["vertices"] = VERTICES;
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_ImportCrossSections)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
