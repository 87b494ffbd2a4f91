// The road stake-out's measuring map through the host, as the surveyor meets it, on a data
// job of many points and 200 lines of 1440 vertices each: a JSON screen after the first (the
// prism moved and measured between screens), and the map's picture (DUMP) beside the floor of
// writing the same lines and the points it shows from arrays. A screen's or a picture's time is the
// difference between the same walk with and without them, the runs taken in turns.
#include "PlainMapSvg.h"
#include "SpawnedProcess.h"

#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using ClockT = std::chrono::steady_clock;

constexpr int LINES = 200;
constexpr int LINE_VERTICES = 1440;
// The steps walked after the map is shown: each the prism moved, measured and waited for.
constexpr int STEPS = 24;
constexpr int SCREENS_A_STEP = 3;
constexpr int DUMPS = 6;

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

std::string Host() { return std::string(FIELD_BINARY_DIR) + "/bin/fieldhost"; }

// The data job as LandXML: the points on a grid over the demo road, the lines across it.
void WriteJobFile(const std::string& strPath, int nPoints)
{
    std::ofstream oFile(strPath, std::ios::binary);
    oFile << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" "
             "version=\"1.2\">\n<Units><Metric linearUnit=\"meter\" areaUnit=\"squareMeter\" volumeUnit=\"cubicMeter\" "
             "angularUnit=\"radians\" directionUnit=\"radians\"/></Units>\n<CgPoints>\n";
    const int nSide = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(nPoints))));
    char szLine[128];
    for (int n = 0; n < nPoints; ++n)
    {
        std::snprintf(szLine, sizeof szLine, "<CgPoint name=\"P%d\">%.3f %.3f 100.000</CgPoint>\n", n,
                      4950.0 + (n / nSide) * 550.0 / nSide, 1900.0 + (n % nSide) * 500.0 / nSide);
        oFile << szLine;
    }
    oFile << "</CgPoints>\n<PlanFeatures name=\"Lines\">\n";
    for (int nLine = 0; nLine < LINES; ++nLine)
    {
        oFile << "<PlanFeature name=\"W" << nLine << "\"><CoordGeom><IrregularLine><PntList2D>";
        for (int n = 0; n < LINE_VERTICES; ++n)
        {
            const double dAlong = n / (LINE_VERTICES - 1.0);
            std::snprintf(szLine, sizeof szLine, "%s%.3f %.3f", n != 0 ? " " : "",
                          4950.0 + nLine * 2.75 + 3.0 * std::sin(40.0 * dAlong + nLine), 1900.0 + 500.0 * dAlong);
            oFile << szLine;
        }
        oFile << "</PntList2D></IrregularLine></CoordGeom></PlanFeature>\n";
    }
    oFile << "</PlanFeatures>\n</LandXML>\n";
}

// A data folder with the demo's jobs and the data job Big of that many points, made once a
// count and removed at the end.
class MapFolderC
{
public:
    explicit MapFolderC(int nPoints)
        : m_oFolder(fs::temp_directory_path() / ("fieldhost-map-bench-" + std::to_string(getpid()) + "-" + std::to_string(nPoints)))
    {
        fs::remove_all(m_oFolder);
        fs::create_directories(m_oFolder);
        const std::string strData = (m_oFolder / "data").string();
        const std::string strDemo = std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml";
        const std::string strBig = (m_oFolder / "big.xml").string();
        WriteJobFile(strBig, nPoints);
        const std::string strLog = (m_oFolder / "import").string();
        for (const auto& [strFile, strJob, strKind] : {std::tuple(strDemo, "DemoRoad", "road"), std::tuple(strDemo, "DemoMeas", "data"),
                                                       std::tuple(strBig, "Big", "data")})
            m_bMade = m_bMade && SpawnedProcess::Run({Host(), "--import-landxml", strFile, "--job", strJob, "--kind", strKind, "--device",
                                      "local", "--data", strData},
                                     strLog) == 0;
    }
    ~MapFolderC() { fs::remove_all(m_oFolder); }
    bool IsMade() const { return m_bMade; }
    std::string Data() const { return (m_oFolder / "data").string(); }
    std::string Path(const std::string& strName) const { return (m_oFolder / strName).string(); }

    // The demo's walk onto the measuring map's plan, fitted to all it shows, then the steps
    // and the pictures asked for, and back out.
    std::string WriteKeys(const std::string& strName, int nSteps, int nDumps) const
    {
        std::ifstream oWalk(std::string(FIELD_SOURCE_DIR) + "/demo/road-measure-map.keys");
        const std::string strPath = Path(strName);
        std::ofstream oKeys(strPath);
        for (std::string strLine; std::getline(oWalk, strLine);)
        {
            if (strLine != "DUMP")
                oKeys << strLine << "\n";
            // The data job used beside the measurement job.
            if (strLine == "TEXT DemoMeas")
                oKeys << "DOWN\nDOWN\nDOWN\nTEXT 1\n";
            if (strLine == "MAPKEY 204")
                break;
        }
        oKeys << "MAPKEY 201\n";
        for (int n = 0; n < nSteps; ++n)
            oKeys << "MOVE " << 2027.5 + 0.5 * n << " 5021.7 100 500\nF2\nWAIT 2000\n";
        for (int n = 0; n < nDumps; ++n)
            oKeys << "DUMP\n";
        // Back to the cross section, which the next walk's map opens on.
        oKeys << "MAPKEY 204\nESC\nESC\nESC\nESC\n";
        return strPath;
    }

    // The walk's time; -1 where the host failed. Where asked, the text of a picture it left.
    double Walk(const std::string& strKeys, const std::string& strJob, std::string* pstrPicture = nullptr) const
    {
        const ClockT::time_point oStart = ClockT::now();
        const int nExit = SpawnedProcess::Run({Host(), "--data", Data(), "--load", "CorvaneTPS", "--start", "10051", "--data-job", strJob,
                               "--screen", "json", "--keys", strKeys},
                              Path("screens"));
        const double dMs = Milliseconds(ClockT::now() - oStart);
        // The pictures of the walk are not kept: each DUMP writes one of its own.
        for (const fs::directory_entry& oEntry : fs::directory_iterator(Data()))
            if (oEntry.path().extension() == ".svg")
            {
                if (pstrPicture != nullptr && pstrPicture->empty())
                {
                    std::ifstream oPicture(oEntry.path(), std::ios::binary);
                    pstrPicture->assign(std::istreambuf_iterator<char>(oPicture), std::istreambuf_iterator<char>());
                }
                fs::remove(oEntry.path());
            }
        return nExit == 0 ? dMs : -1.0;
    }

    // Of the last walk, the screen that showed the plan first and the largest of those after
    // it was fitted, in kilobytes.
    std::pair<double, double> ScreenSizes() const
    {
        std::ifstream oScreens(Path("screens"));
        double dFirst = 0.0;
        double dLargest = 0.0;
        int nSeen = 0;
        for (std::string strLine; std::getline(oScreens, strLine);)
        {
            if (nSeen == 2)
                dLargest = std::max(dLargest, strLine.size() / 1024.0);
            if (nSeen == 0 && strLine.find("\"command\":\"MAPKEY 204\"") != std::string::npos)
            {
                dFirst = strLine.size() / 1024.0;
                nSeen = 1;
            }
            else if (nSeen == 1 && strLine.find("\"command\":\"MAPKEY 201\"") != std::string::npos)
                nSeen = 2;
        }
        return {dFirst, dLargest};
    }

private:
    fs::path m_oFolder;
    bool m_bMade = true;
};

double Median(std::vector<double> vecValues)
{
    std::sort(vecValues.begin(), vecValues.end());
    return vecValues.empty() ? 0.0 : vecValues[vecValues.size() / 2];
}

// A screen after the first on the data job of 10^5 points and 200 lines, beside the same
// walk on the demo's own data job (ten points, no lines): counters in ms a screen and KB.
void BM_MapScreenThroughHost(benchmark::State& oState)
{
    static const MapFolderC s_oFolder(100000);
    if (!s_oFolder.IsMade())
    {
        oState.SkipWithError("the jobs could not be imported");
        return;
    }
    const std::string strShort = s_oFolder.WriteKeys("short.keys", 0, 0);
    const std::string strLong = s_oFolder.WriteKeys("long.keys", STEPS, 0);
    std::vector<double> vecOurs;
    std::vector<double> vecReference;
    std::pair<double, double> oSizes;
    for (auto _ : oState)
    {
        const double dShort = s_oFolder.Walk(strShort, "Big");
        const double dLong = s_oFolder.Walk(strLong, "Big");
        oSizes = s_oFolder.ScreenSizes();
        const double dDemoShort = s_oFolder.Walk(strShort, "DemoMeas");
        const double dDemoLong = s_oFolder.Walk(strLong, "DemoMeas");
        if (std::min({dShort, dLong, dDemoShort, dDemoLong}) < 0.0)
        {
            oState.SkipWithError("the host failed");
            return;
        }
        vecOurs.push_back((dLong - dShort) / (STEPS * SCREENS_A_STEP));
        vecReference.push_back((dDemoLong - dDemoShort) / (STEPS * SCREENS_A_STEP));
    }
    oState.counters["screen_ms"] = Median(vecOurs);
    oState.counters["demo_job_ms"] = Median(vecReference);
    oState.counters["first_KB"] = oSizes.first;
    oState.counters["after_KB"] = oSizes.second;
}
BENCHMARK(BM_MapScreenThroughHost)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(7);

// The symbols of the job's points a picture shows: a plan that follows the surveyor shows few
// of a large job's points, and every line.
size_t ShownPoints(const std::string& strPicture)
{
    size_t nShown = 0;
    for (size_t nAt = strPicture.find("<g class=\"points\" "); nAt != std::string::npos;
         nAt = strPicture.find("<g class=\"points\" ", nAt + 1))
        ++nShown;
    return nShown;
}

// The map's picture (DUMP) on the data job of that many points and 200 lines, beside the floor:
// the same job's lines and as many of its points as the picture shows, read beforehand into
// arrays and written from them, in turns.
void BM_MapDumpThroughHost(benchmark::State& oState)
{
    const int nPoints = static_cast<int>(oState.range(0));
    static std::map<int, MapFolderC> s_mapFolders;
    const MapFolderC& oFolder = s_mapFolders.try_emplace(nPoints, nPoints).first->second;
    if (!oFolder.IsMade())
    {
        oState.SkipWithError("the jobs could not be imported");
        return;
    }
    std::vector<ODM::DbPointS> vecPoints;
    std::vector<ODM::DbFeatureC> vecLines;
    {
        ODM::DbStorageC::SetDataRoot(oFolder.Data());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ODM::DEV_LocalMemory);
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"Big"));
        vecPoints = PlainMapSvg::ReadPoints(oJob);
        vecLines = PlainMapSvg::ReadLines(oJob);
        oJob.Close();
        oConnection.Close();
    }
    const std::string strWithout = oFolder.WriteKeys("without.keys", 0, 0);
    const std::string strWith = oFolder.WriteKeys("with.keys", 0, DUMPS);
    // The floor writes the points the picture shows, not the whole job's.
    std::string strPicture;
    if (oFolder.Walk(strWith, "Big", &strPicture) < 0.0 || strPicture.empty())
    {
        oState.SkipWithError("the host wrote no picture");
        return;
    }
    const size_t nJobPoints = vecPoints.size();
    vecPoints.resize(std::min(vecPoints.size(), ShownPoints(strPicture)));
    std::vector<double> vecOurs;
    std::vector<double> vecFloor;
    std::vector<double> vecRatio;
    for (auto _ : oState)
    {
        const double dWithout = oFolder.Walk(strWithout, "Big");
        const double dWith = oFolder.Walk(strWith, "Big");
        if (std::min(dWithout, dWith) < 0.0)
        {
            oState.SkipWithError("the host failed");
            return;
        }
        vecOurs.push_back((dWith - dWithout) / DUMPS);
        const ClockT::time_point oStart = ClockT::now();
        for (int n = 0; n < DUMPS; ++n)
            benchmark::DoNotOptimize(PlainMapSvg::Write(vecPoints, vecLines));
        vecFloor.push_back(Milliseconds(ClockT::now() - oStart) / DUMPS);
        vecRatio.push_back(vecOurs.back() / vecFloor.back());
    }
    oState.counters["points"] = static_cast<double>(nJobPoints);
    oState.counters["shown_points"] = static_cast<double>(vecPoints.size());
    oState.counters["lines"] = static_cast<double>(vecLines.size());
    oState.counters["ours_ms"] = Median(vecOurs);
    oState.counters["floor_ms"] = Median(vecFloor);
    oState.counters["ratio"] = Median(vecRatio);
}
BENCHMARK(BM_MapDumpThroughHost)->Arg(10000)->Arg(100000)->ArgName("points")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
} // namespace
