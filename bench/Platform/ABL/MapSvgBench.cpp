// Drawing a job's lines and areas on a map page: reading them from the job through the
// layers, and the whole SVG picture of the page, for jobs of 10^3 and 10^4 features (half
// lines of five vertices, half areas of four corners).
#include "ABL/DbAreaLayerC.h"
#include "ABL/DbLineLayerC.h"
#include "ABL/MapDialogC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/JobInfoC.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;

class MapJobC
{
public:
    explicit MapJobC(int nFeatures)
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
} // namespace
