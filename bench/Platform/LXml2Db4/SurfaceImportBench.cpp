/*
 * Compares the converter's import of a large triangulated surface with two pugixml baselines, one
 * that only parses and one that also stores. WriteGridSurface generates the input file once, and
 * every contender then reads that same file. Measure runs each of them in a child process, and the
 * two that store get a new job from IntoNewJob. The medians of the rounds become the benchmark's
 * counters.
 */
#include "LandXmlToJbX/ConverterI.h"
#include "LandXmlToJbX/JobWriterC.h"
#include "LandXmlToJbX/LandXmlDesignC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "PeakMemory.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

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
            // Ids count from 1 along each row: with n = 3, the point at r = 1, c = 2 gets id 6.
            // ReferenceParse relies on this numbering without gaps.
            std::snprintf(szLine, sizeof(szLine), "<P id=\"%d\">%.3f %.3f %.3f</P>\n", r * n + c + 1,
                          5000.0 + 2.0 * r, 2000.0 + 2.0 * c, 100.0 + std::sin(0.01 * (r + c)));
            oOut << szLine;
        }
    oOut << "</Pnts><Faces>\n";
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c + 1 < n; ++c)
        {
            // The id of the cell's first corner; both triangles share the diagonal from a to a + n
            // + 1. With n = 3 the first cell gives faces 1 2 5 and 1 5 4.
            const int a = r * n + c + 1;
            std::snprintf(szLine, sizeof(szLine), "<F>%d %d %d</F>\n<F>%d %d %d</F>\n", a, a + 1, a + n + 1, a,
                          a + n + 1, a + n);
            oOut << szLine;
        }
    oOut << "</Faces></Definition></Surface></Surfaces></LandXML>\n";
    // The stream's destructor flushes and closes the file on return, so the caller can read it at
    // once.
    return strPath;
}

// A new job of the connection's device, open for writing, handed to fnWrite.
bool IntoNewJob(ODM::DbConnectionC& oConnection, const StringC& strJob,
                const std::function<bool(ODM::DbDatabaseC&)>& fnWrite)
{
    // The connection must already be open. The database lives only for the duration of fnWrite,
    // which must not keep a reference to it.
    oConnection.CreateJob(ODM::JobInfoC(strJob, ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oDatabase(&oConnection);
    oDatabase.OpenJob(strJob);
    return fnWrite(oDatabase);
}

// The converter's full import as a surface job. The job strJob must already be open in oDatabase,
// as IntoNewJob arranges; the converter is released whether or not it succeeded.
bool OurImport(const std::string& strPath, ODM::DbDatabaseC& oDatabase, const StringC& strJob)
{
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(strPath.c_str());
    poConverter->SetTargetJob(&oDatabase, strJob.GetWStr());
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_DtmJob);
    const bool bConverted = poConverter->Convert();
    poConverter->Release();
    return bConverted;
}

// The reference floor: the file read in one block, pugixml's in-place parse, and the
// numbers of every point and face parsed into the design's lists, nothing checked.
bool ReferenceParse(const std::string& strPath, LandXmlToJbX::LandXmlDesignC& oDesign)
{
    std::ifstream oIn(strPath, std::ios::binary);
    // Parsing in place modifies this buffer and leaves the nodes pointing into it, so it must
    // outlive oDoc; being declared first, it is destroyed last.
    std::string strText(std::filesystem::file_size(strPath), '\0');
    oIn.read(strText.data(), static_cast<std::streamsize>(strText.size()));
    pugi::xml_document oDoc;
    if (!oDoc.load_buffer_inplace(strText.data(), strText.size()))
        return false;
    // Reads nCount numbers separated by spaces. from_chars does not skip leading blanks, hence the
    // inner loop, and its returned pointer is where the next number's search starts: "5000.000
    // 2002.000 100.010" yields three values in turn.
    const auto Numbers = [](const char* p, double* pdOut, int nCount) {
        const char* pEnd = p + std::strlen(p);
        for (int k = 0; k < nCount; ++k)
        {
            while (p < pEnd && *p == ' ')
                ++p;
            p = std::from_chars(p, pEnd, pdOut[k]).ptr;
        }
    };
    for (const pugi::xml_node oSurfaceNode : oDoc.child("LandXML").child("Surfaces").children("Surface"))
    {
        LandXmlToJbX::LandXmlDesignC::SurfaceS oSurface;
        oSurface.strName = oSurfaceNode.attribute("name").value();
        const pugi::xml_node oDefinition = oSurfaceNode.child("Definition");
        for (const pugi::xml_node oP : oDefinition.child("Pnts").children("P"))
        {
            double a[3];
            Numbers(oP.child_value(), a, 3);
            // The first two coordinates change places: the file's second number is stored ahead of
            // its first.
            oSurface.vecPoints.push_back({oP.attribute("id").as_llong(), a[1], a[0], a[2]});
        }
        for (const pugi::xml_node oF : oDefinition.child("Faces").children("F"))
        {
            double a[3];
            Numbers(oF.child_value(), a, 3);
            LandXmlToJbX::LandXmlDesignC::FaceS oFace;
            // Faces name points by id from 1, while the list is indexed from 0: ids 1 2 5 become 0
            // 1 4. This holds because the grid file lists its points in id order.
            for (int k = 0; k < 3; ++k)
                oFace.an[k] = static_cast<unsigned int>(a[k]) - 1;
            oSurface.vecFaces.push_back(oFace);
        }
        oDesign.m_vecSurfaces.push_back(std::move(oSurface));
    }
    return !oDesign.m_vecSurfaces.empty();
}

// The reference with storage: the floor, then our own writer storing the same text blocks.
bool ReferenceStore(const std::string& strPath, ODM::DbDatabaseC& oDatabase)
{
    // Parsing finishes before the transaction begins, so a failed parse leaves nothing to undo.
    LandXmlToJbX::LandXmlDesignC oDesign;
    if (!ReferenceParse(strPath, oDesign))
        return false;
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    LandXmlToJbX::JobWriterC(oDatabase).WriteSurfaces(oDesign, nullptr);
    oTransaction.Commit();
    return true;
}

// One measured run. A negative dPeakMiB marks a failed run, whose time must not be used.
struct RunS
{
    double dMs;
    double dPeakMiB;
};

// The work in a process of its own, so that its peak memory is the work's alone.
RunS Measure(const std::function<bool()>& fnWork)
{
    // Wall time, which includes starting the child process and waiting for it to end.
    const auto oStart = std::chrono::steady_clock::now();
    const double dPeak = PeakMemoryMiB(fnWork);
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oStart).count(), dPeak};
}

// Takes a copy, so sorting leaves the caller's list alone. The list must not be empty; three
// values give index 1, the middle one, and an even count gives the upper of the two middle values.
double Median(std::vector<double> vec)
{
    std::sort(vec.begin(), vec.end());
    return vec[vec.size() / 2];
}

// Ours, the pugixml floor and the floor with our storage, in turn three times on the same
// file, so that a busy machine slows all alike; medians of time and peak memory.
void BM_ImportMillionTriangleSurface(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-surface";
    std::filesystem::remove_all(oDir);
    // The folder must exist before the grid is written, since an output stream creates no
    // directories.
    std::filesystem::create_directories(oDir);
    // 708 points a side make 707 x 707 cells, so 2 x 499849 = 999698 triangles. The triangles
    // counter below repeats the 707 and has to change with this size.
    const std::string strPath = WriteGridSurface(oDir, 708);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nRun = 0;
    std::vector<double> vecOurs, vecOursPeak, vecFloor, vecFloorPeak, vecStore;
    for (auto _ : oState)
    {
        for (int nRound = 0; nRound < 3; ++nRound)
        {
            // The counter rises twice a round, giving Dtm0, Ref1, Dtm2, Ref3 and so on, so no two
            // runs share a job name.
            const StringC strOurs = StringC::FromUtf8("Dtm" + std::to_string(nRun++));
            const RunS oOurs = Measure([&] {
                return IntoNewJob(oConnection, strOurs, [&](ODM::DbDatabaseC& oDb) { return OurImport(strPath, oDb, strOurs); });
            });
            // No job or database here: this run gives the cost of reading and parsing alone.
            const RunS oFloor = Measure([&] {
                LandXmlToJbX::LandXmlDesignC oDesign;
                return ReferenceParse(strPath, oDesign);
            });
            const StringC strReference = StringC::FromUtf8("Ref" + std::to_string(nRun++));
            const RunS oStore = Measure([&] {
                return IntoNewJob(oConnection, strReference, [&](ODM::DbDatabaseC& oDb) { return ReferenceStore(strPath, oDb); });
            });
            // One failure discards the whole round, which keeps the lists equally long.
            if (oOurs.dPeakMiB < 0.0 || oFloor.dPeakMiB < 0.0 || oStore.dPeakMiB < 0.0)
            {
                oState.SkipWithError("an import failed");
                break;
            }
            vecOurs.push_back(oOurs.dMs);
            vecOursPeak.push_back(oOurs.dPeakMiB);
            vecFloor.push_back(oFloor.dMs);
            vecFloorPeak.push_back(oFloor.dPeakMiB);
            vecStore.push_back(oStore.dMs);
        }
    }
    // Without a completed round the lists are empty and Median would have no element to return.
    if (!vecOurs.empty())
    {
        oState.counters["triangles"] = 2.0 * 707 * 707;
        oState.counters["ours_ms"] = Median(vecOurs);
        oState.counters["pugixml_ms"] = Median(vecFloor);
        oState.counters["pugixml_store_ms"] = Median(vecStore);
        // Time is compared with the baseline that also stores, whereas peak_ratio below compares
        // memory with the one that only parses.
        oState.counters["ratio"] = Median(vecOurs) / Median(vecStore);
        oState.counters["peak_MiB"] = Median(vecOursPeak);
        oState.counters["pugixml_peak_MiB"] = Median(vecFloorPeak);
        oState.counters["peak_ratio"] = Median(vecOursPeak) / Median(vecFloorPeak);
    }
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
// A single iteration is enough, because the body already repeats each contender three times; the
// benchmark's own time therefore covers all nine runs, and the counters hold the separate figures.
BENCHMARK(BM_ImportMillionTriangleSurface)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
