// The road file selection's list of 1000 design files, each file's header read, beside the
// plain loop that lists the folder and reads each file's first 4 KiB (in turns, with their
// ratio in the counters).
#include "ABL/AppSystemInfoC.h"
#include "CVE_EditorModel.h"
#include "CVE_FileListIterator.h"
#include "CVE_XMLManager.h"
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace
{
constexpr int DESIGNS = 1000;
// More than any file written below holds, so the plain loop reads each of them whole.
constexpr size_t HEAD_BYTES = 4096;

// A data folder whose local memory holds the designs, as the editor writes their header.
std::filesystem::path DesignFolder()
{
    // Runs once per process and starts from an emptied folder, so files of an earlier run do not
    // add to the count. It also sets the data folder that the list is read from.
    static const std::filesystem::path oFolder = [] {
        const std::filesystem::path oData = std::filesystem::temp_directory_path() / "bench-alidor-files";
        std::filesystem::remove_all(oData);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(oData.string());
        const std::filesystem::path oXml = oData / "LocalMemory" / "Data" / "XML";
        std::filesystem::create_directories(oXml);
        for (int n = 0; n < DESIGNS; ++n)
        {
            // 7919 and 1000 share no factor, so each number from 0 to 999 comes up exactly once,
            // but out of order: n = 1, 2, 3 gives 919, 838, 757. The files are thus not created in
            // the order of their names.
            std::ofstream(oXml / ("Design" + std::to_string((n * 7919) % DESIGNS) + ".xml"))
                << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/"
                   "LandXML-1.2\" version=\"1.2\" date=\"2024-05-01\" time=\"10:00:00\">\n<Application name=\"Alidor "
                   "Toolset\"><Author createdBy=\"Kim\"/></Application>\n<Project name=\"P\" desc=\"Ring road\"/>\n"
                   "<Alignments name=\"A\"><Alignment name=\"A\" length=\"100\" staStart=\"0\"><CoordGeom><Line>"
                   "<Start>0 0</Start><End>0 100</End></Line></CoordGeom></Alignment></Alignments>\n</LandXML>\n";
        }
        return oXml;
    }();
    return oFolder;
}

double Seconds(const std::function<void()>& fnWork)
{
    const auto oStart = std::chrono::steady_clock::now();
    fnWork();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - oStart).count();
}

size_t ReadFolderHeads(const std::filesystem::path& oFolder)
{
    size_t nBytes = 0;
    char acHead[HEAD_BYTES];
    for (const auto& oEntry : std::filesystem::directory_iterator(oFolder))
    {
        std::ifstream oFile(oEntry.path(), std::ios::binary);
        oFile.read(acHead, HEAD_BYTES);
        // A file shorter than the buffer makes the read fail at its end, yet gcount still tells
        // how many bytes came.
        nBytes += static_cast<size_t>(oFile.gcount());
    }
    return nBytes;
}

void BM_FillDesignList(benchmark::State& oState)
{
    // Needed before the list is built, as this call sets the data folder, and kept outside the
    // loop so that writing the files is not timed.
    const std::filesystem::path oFolder = DesignFolder();
    CVE::CVEditorModelC oModel;
    CVE::XMLManagerC::Instance()->SetEditorModel(&oModel);
    double dOurs = 0.0;
    double dPlain = 0.0;
    for (auto _ : oState)
    {
        // The list is built and destroyed within the timed part; asking for its count keeps the
        // result in use.
        const double dOne = Seconds([] {
            const CVE::FileListIteratorC oList(ABL::AppSystemInfoC::eLocalMemory);
            benchmark::DoNotOptimize(oList.GetItemCount());
        });
        // The bytes read are returned and used, so the compiler cannot drop the reading.
        dPlain += Seconds([&] { benchmark::DoNotOptimize(ReadFolderHeads(oFolder)); });
        oState.SetIterationTime(dOne);
        dOurs += dOne;
    }
    oState.counters["ours_ms"] = 1000.0 * dOurs / static_cast<double>(oState.iterations());
    oState.counters["reference_ms"] = 1000.0 * dPlain / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = dOurs / dPlain;
    // The manager was given the address of the local oModel, so it has to go before this function
    // returns.
    CVE::XMLManagerC::DestroyInstance();
}
BENCHMARK(BM_FillDesignList)->Unit(benchmark::kMillisecond)->UseManualTime();

// The plain loop alone, with the library's own timing, as a figure to check the reference counter
// against.
void BM_PlainFolderHeads(benchmark::State& oState)
{
    const std::filesystem::path oFolder = DesignFolder();
    for (auto _ : oState)
    {
        benchmark::DoNotOptimize(ReadFolderHeads(oFolder));
    }
}
BENCHMARK(BM_PlainFolderHeads)->Unit(benchmark::kMillisecond);
} // namespace
