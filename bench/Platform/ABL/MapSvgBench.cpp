// Drawing a job's lines and areas on a map page: reading them from the job through the
// layers, and the whole SVG picture of the page, for jobs of 10^3 and 10^4 features (half
// lines of five vertices, half areas of four corners). The picture of a map of 10^5 points
// and 200 lines (DUMP), and a map screen of the same job after the first, each beside writing
// the same elements from arrays.
#include "PlainMapSvg.h"

#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/JobInfoC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class MapJobC
{
public:
    explicit MapJobC(int nFeatures, int nPoints = 0)
    {
        m_oDir = fs::temp_directory_path() / ("abl-bench-map-" + std::to_string(::getpid()) + "-" + std::to_string(nFeatures));
        fs::remove_all(m_oDir);
        fs::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Bench"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Bench"));
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        for (int i = 0; i < nFeatures; ++i)
        {
            const double dX = (i % 100) * 10.0;
            const double dY = (i / 100) * 10.0;
            ODM::DbFeatureC oFeature;
            oFeature.SetName(StringC::FromUtf8("F" + std::to_string(i)));
            if (i % 2 == 0)
                oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{dX, dY, 1.0},
                                                                    {dX + 2, dY + 1, 1.0},
                                                                    {dX + 4, dY, 1.0},
                                                                    {dX + 6, dY + 1, 1.0},
                                                                    {dX + 8, dY, 1.0}});
            else
                oFeature.SetGeometry(ODM::DbFeatureC::GK_Area,
                                     {{dX, dY, 0.0}, {dX + 8, dY, 0.0}, {dX + 8, dY + 8, 0.0}, {dX, dY + 8, 0.0}});
            m_oJob.InsertFeature(oFeature);
        }
        for (int i = 0; i < nPoints; ++i)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::FromUtf8("P" + std::to_string(i));
            oPoint.m_dEast = (i % 300) * 3.0 + 0.125;
            oPoint.m_dNorth = (i / 300) * 3.0 + 0.25;
            oPoint.m_dHeight = 100.0;
            m_oJob.StorePoint(oPoint);
        }
        oTransaction.Commit();
    }
    ~MapJobC()
    {
        m_oJob.Close();
        m_oConnection.Close();
        fs::remove_all(m_oDir);
    }
    ODM::DbDatabaseC* GetJob() { return &m_oJob; }

private:
    fs::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

std::unique_ptr<ABL::MapDialogC> MakeMap(ODM::DbDatabaseC* poJob)
{
    auto poMap = std::make_unique<ABL::MapDialogC>(ABL::MapDialogC::MS_Single, poJob);
    poMap->AddLayer(new ABL::DbLineLayerC(2, poJob));
    poMap->AddLayer(new ABL::DbAreaLayerC(3, poJob));
    poMap->ZoomToFullExtent();
    return poMap;
}

void BM_MapLayersRead(benchmark::State& oState)
{
    MapJobC oJob(static_cast<int>(oState.range(0)));
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap(oJob.GetJob());
    size_t nDrawn = 0;
    for (auto _ : oState)
    {
        nDrawn = poMap->CollectPrimitives().size();
        benchmark::DoNotOptimize(nDrawn);
    }
    oState.counters["drawn"] = static_cast<double>(nDrawn);
    oState.counters["features/s"] =
        benchmark::Counter(static_cast<double>(oState.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MapLayersRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_MapSvg(benchmark::State& oState)
{
    MapJobC oJob(static_cast<int>(oState.range(0)));
    std::unique_ptr<ABL::MapDialogC> poMap = MakeMap(oJob.GetJob());
    size_t nBytes = 0;
    for (auto _ : oState)
    {
        nBytes = poMap->ToSvg().size();
        benchmark::DoNotOptimize(nBytes);
    }
    oState.counters["bytes"] = static_cast<double>(nBytes);
    oState.counters["features/s"] =
        benchmark::Counter(static_cast<double>(oState.range(0)), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MapSvg)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

using ClockT = std::chrono::steady_clock;

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

// The job's points and lines, as a data job's map shows them.
std::unique_ptr<ABL::MapDialogC> MakePointMap(ODM::DbDatabaseC* poJob)
{
    auto poMap = std::make_unique<ABL::MapDialogC>(ABL::MapDialogC::MS_Single, poJob);
    poMap->AddLayer(new ABL::DbPointLayerC(1, poJob));
    poMap->AddLayer(new ABL::DbLineLayerC(2, poJob));
    poMap->ZoomToFullExtent();
    return poMap;
}

void BM_MapDumpPoints(benchmark::State& oState)
{
    constexpr int nLines = 400; // half of the features are lines
    const int nPoints = static_cast<int>(oState.range(0));
    MapJobC oJob(nLines, nPoints);
    ODM::DbDatabaseC* poJob = oJob.GetJob();
    std::unique_ptr<ABL::MapDialogC> poMap = MakePointMap(poJob);
    const std::vector<ODM::DbPointS> vecPoints = PlainMapSvg::ReadPoints(*poJob);
    const std::vector<ODM::DbFeatureC> vecLines = PlainMapSvg::ReadLines(*poJob);
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    size_t nOurs = 0;
    size_t nPlain = 0;
    // The picture itself, to compare one build's with another's, where a file is named.
    if (const char* pszFile = std::getenv("MAP_DUMP_SVG"))
        std::ofstream(pszFile, std::ios::binary) << poMap->ToSvg();
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        nOurs = poMap->ToSvg().size();
        const ClockT::time_point oMiddle = ClockT::now();
        nPlain = PlainMapSvg::Write(vecPoints, vecLines);
        oReference += ClockT::now() - oMiddle;
        oOurs += oMiddle - oStart;
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["points"] = static_cast<double>(vecPoints.size());
    oState.counters["lines"] = static_cast<double>(vecLines.size());
    oState.counters["kilobytes"] = static_cast<double>(nOurs) / 1024.0;
    oState.counters["plain_kilobytes"] = static_cast<double>(nPlain) / 1024.0;
    oState.counters["ours_ms"] = Milliseconds(oOurs) / dIterations;
    oState.counters["plain_ms"] = Milliseconds(oReference) / dIterations;
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
}
BENCHMARK(BM_MapDumpPoints)->Arg(100000)->ArgName("points")->Unit(benchmark::kMillisecond)->Iterations(3);

// A map screen (its text and its JSON, as the host writes them after each key) on a data
// job of 10^5 points and 200 lines, after the first, beside the reference of DUMP above.
void BM_MapScreenDataJob(benchmark::State& oState)
{
    constexpr int nLines = 400; // half of the features are lines
    constexpr int nPoints = 100000;
    MapJobC oJob(nLines, nPoints);
    ODM::DbDatabaseC* poJob = oJob.GetJob();
    std::unique_ptr<ABL::MapDialogC> poMap = MakePointMap(poJob);
    const std::vector<ODM::DbPointS> vecPoints = PlainMapSvg::ReadPoints(*poJob);
    const std::vector<ODM::DbFeatureC> vecLines = PlainMapSvg::ReadLines(*poJob);
    // The host keeps one text for every screen's JSON, and a screen after the first lists
    // none of the primitives of a layer that drew nothing new.
    std::string strJson;
    poMap->AppendJson(strJson, true);
    size_t nOurs = poMap->DescribeText().size() + strJson.size();
    ClockT::duration oText{};
    ClockT::duration oJson{};
    ClockT::duration oReference{};
    size_t nPlain = 0;
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        nOurs = poMap->DescribeText().size();
        const ClockT::time_point oTextDone = ClockT::now();
        strJson.clear();
        poMap->AppendJson(strJson, true);
        nOurs += strJson.size();
        const ClockT::time_point oJsonDone = ClockT::now();
        nPlain = PlainMapSvg::Write(vecPoints, vecLines);
        oReference += ClockT::now() - oJsonDone;
        oText += oTextDone - oStart;
        oJson += oJsonDone - oTextDone;
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["kilobytes"] = static_cast<double>(nOurs) / 1024.0;
    oState.counters["plain_kilobytes"] = static_cast<double>(nPlain) / 1024.0;
    oState.counters["text_ms"] = Milliseconds(oText) / dIterations;
    oState.counters["json_ms"] = Milliseconds(oJson) / dIterations;
    oState.counters["ours"] = Milliseconds(oText + oJson) / dIterations;
    oState.counters["reference"] = Milliseconds(oReference) / dIterations;
    oState.counters["ratio"] = Milliseconds(oText + oJson) / Milliseconds(oReference);
}
BENCHMARK(BM_MapScreenDataJob)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace
