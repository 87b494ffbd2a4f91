/*
 * Two benchmarks share one demo road: the first times projections onto its stringlines, the second
 * times the import itself. Both clear a temporary folder, make it the data root and open a
 * connection before any job is created, and both convert the road through ImportDemoRoad. The
 * projection benchmark imports and loads once, ahead of its timed loop. The import benchmark
 * converts again in every iteration, inside a child process started by PeakMemoryMiB.
 */
#include "KRT/JobLoaderC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "PeakMemory.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace
{
// The demo road converted into the open job, from a copy in the folder, because the
// converter writes its log beside the file it reads.
bool ImportDemoRoad(const std::filesystem::path& oDir, ODM::DbDatabaseC& oDatabase)
{
    const std::string strPath = (oDir / "demo-road.xml").string();
    // With an error code the copy reports failure here instead of throwing, so the function always
    // reaches Release below.
    std::error_code oError;
    std::filesystem::copy_file(std::string(FIELD_SOURCE_DIR) + "/demo/data/demo-road.xml", strPath,
                               std::filesystem::copy_options::overwrite_existing, oError);
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(strPath.c_str());
    poConverter->SetTargetJob(&oDatabase, oDatabase.GetJobInfo().GetName().GetWStr());
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
    // A failed copy skips Convert, yet the converter is released on either outcome.
    const bool bConverted = !oError && poConverter->Convert();
    poConverter->Release();
    return bConverted;
}

// The demo road imported into a fresh job and loaded through the library's loading; each
// iteration projects one position near the road onto every stringline of its layer.
void BM_ProjectOntoImportedDemoRoad(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-demo";
    std::filesystem::remove_all(oDir);
    ODM::DbStorageC::SetDataRoot(oDir.string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    oConnection.CreateJob(ODM::JobInfoC(StringC(L"Demo"), ODM::DEV_LocalMemory));
    // Declared outside the block because the layers are used after the database object is gone.
    KRT::LayerCollectionT oLayers;
    {
        ODM::DbDatabaseC oDatabase(&oConnection);
        oDatabase.OpenJob(StringC(L"Demo"));
        KRT::JobLoaderC oLoader;
        // The order matters: layers are loaded only after a successful import, and counted only
        // after a successful load.
        if (!ImportDemoRoad(oDir, oDatabase) ||
            !oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, false) ||
            oLayers.GetItemCount() == 0)
        {
            oState.SkipWithError("the demo road did not load");
            return;
        }
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oLayers.GetItem(0, spLayer);

    // The fixed seed gives the same sequence of positions in every run.
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oAlong(0.0, 540.0);
    std::uniform_real_distribution<double> oAcross(-12.0, 12.0);
    const GMP::RefCountPtrC<KRT::StringlineC> spCentre = spLayer->GetCentreline();
    long lFeet = 0;
    for (auto _ : oState)
    {
        GMP::RefCountPtrC<KRT::Compute3DResultC> spOnRoad;
        // Drawing the position and computing its point happen inside the loop, so their cost is
        // part of the reported time.
        spCentre->ComputeAtDistance(oAlong(oRandom), oAcross(oRandom), 0.0, spOnRoad);
        for (size_t i = 0; i < spLayer->GetStringlineCount(); ++i)
        {
            KRT::InfoCollectionT oInfos;
            KRT::ProjectCollectionT oResults;
            // The counts are summed and handed to DoNotOptimize after the loop, so the compiler
            // cannot drop the projections.
            lFeet += spLayer->GetStringline(i)->ProjectPointToCurve(spOnRoad->GetPoint(), oInfos, oResults);
        }
    }
    benchmark::DoNotOptimize(lFeet);
    oState.counters["stringlines"] = static_cast<double>(spLayer->GetStringlineCount());
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_ProjectOntoImportedDemoRoad)->Unit(benchmark::kMicrosecond);

// Importing the demo road into a new job, each in a process of its own, whose peak memory
// is the counter peak_MiB.
void BM_ImportDemoRoad(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-demo-import";
    std::filesystem::remove_all(oDir);
    ODM::DbStorageC::SetDataRoot(oDir.string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nRun = 0;
    double dPeak = 0.0;
    for (auto _ : oState)
    {
        // Counted in the parent, so names differ between iterations: Demo0, Demo1 and so on.
        const StringC strJob = StringC::FromUtf8("Demo" + std::to_string(nRun++));
        // The lambda runs in the forked child: only its success and the peak come back, and the
        // parent's objects stay unchanged. The counter keeps the last iteration's peak.
        dPeak = PeakMemoryMiB([&] {
            oConnection.CreateJob(ODM::JobInfoC(strJob, ODM::DEV_LocalMemory));
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(strJob);
            return ImportDemoRoad(oDir, oDatabase);
        });
        if (dPeak < 0.0)
            oState.SkipWithError("the demo road was not imported");
    }
    oState.counters["peak_MiB"] = dPeak;
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_ImportDemoRoad)->Unit(benchmark::kMillisecond);
} // namespace
