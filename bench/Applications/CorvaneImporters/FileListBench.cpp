// The importer's file list read from a folder of many files, beside the toolkit's file list
// on the same folder.
#include "GTK_FileListIterator.h"
#include "GUIEx_FileListIterator.h"

#include "ABL/AppSystemInfoC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point oStart)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - oStart).count();
}

// Both refreshes happen in one pass, so the time the framework reports is their sum; the separate
// times come from the steady clock readings and are shown as counters.
void BM_ReadImportFolder(benchmark::State& oState)
{
    const fs::path oDir = fs::temp_directory_path() / ("bench-import-folder-" + std::to_string(::getpid()));
    // Set before the toolkit's list is built, since that list names its folder only as PWK on the
    // SD card, while ours gets the full path.
    ABL::AppSystemInfoC::Instance()->SetDataFolder(oDir.string());
    const fs::path oFolder = oDir / "SDCard" / "PWK";
    fs::create_directories(oFolder);
    for (int i = 0; i < oState.range(0); ++i)
    {
        // 7919 shares no factor with 100000, so the names stay distinct for up to 100000 files,
        // and they are not created in ascending order: i = 13 gives 102947 % 100000, hence
        // ALN2947.PWK.
        std::ofstream(oFolder / ("ALN" + std::to_string(i * 7919 % 100000) + ".PWK")) << "x";
    }
    GUIEx::FileListIteratorC oOurs(StringC::FromUtf8(oFolder.string()), StringC(L"ALN*.PWK"));
    GTK::GtkFileListIteratorC oToolkit(ABL::AppSystemInfoC::eSDCard, StringC(L"PWK\\"), StringC(L"PWK"), StringC(L"ALN*"),
                                       false);
    double dOurs = 0.0;
    double dToolkit = 0.0;
    for (auto _ : oState)
    {
        Clock::time_point oStart = Clock::now();
        oOurs.Refresh(true);
        dOurs += Milliseconds(oStart);
        oStart = Clock::now();
        oToolkit.Refresh(true);
        dToolkit += Milliseconds(oStart);
        benchmark::DoNotOptimize(oOurs.GetItemCount());
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["files"] = oOurs.GetItemCount();
    oState.counters["ours_ms"] = dOurs / dRuns;
    oState.counters["toolkit_ms"] = dToolkit / dRuns;
    // Below 1 our list is the faster one; 0 stands for a toolkit time of zero.
    oState.counters["ratio"] = dToolkit > 0.0 ? dOurs / dToolkit : 0.0;
    fs::remove_all(oDir);
}
BENCHMARK(BM_ReadImportFolder)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
