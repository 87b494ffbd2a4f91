// Road files, job lines and folders: reading a PWK file of 10^5 records beside a plain
// streaming read of its numbers and the reference made from them alone; storing and loading a
// 5000-element reference as a job line beside raw SQLite writes and reads of the same values;
// re-reading a folder of 10^4 files.
#include "GTK_FileListIterator.h"
#include "GTK_Model.h"
#include "GTK_PwkAlignmentFile.h"
#include "GTK_Reference2D.h"

#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GUI/AppManagerC.h"
#include "MAT/Angle.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Three benchmarks time the file and job side of the geometry kit on generated input. The PWK and
// job line benchmarks run our code and its plain counterpart in turn within each iteration, add up
// each side's time with this helper and report averages per iteration as counters. The library's
// own time for those two covers all sides together, so the counters are what to compare. The
// folder benchmark has no counterpart and uses the library's timing.
double Milliseconds(Clock::time_point oStart)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - oStart).count();
}

// The process id keeps runs going on at the same time apart: process 4242 gets gtk-bench-4242-pwk.
// Since ids come round again, whatever an earlier run left under the name is removed before the
// folder is made.
fs::path Folder(const char* pszName)
{
    const fs::path oDir = fs::temp_directory_path() / ("gtk-bench-" + std::to_string(::getpid()) + "-" + pszName);
    fs::remove_all(oDir);
    fs::create_directories(oDir);
    return oDir;
}

// One word is 24 characters: two digits of number, 0008, the sign, 16 digits and a space. Word(11,
// 100000) gives "110008+0000000000100000 ". The sign is written apart from the absolute value so
// that the digits keep their width, and it stands at offset 6, where StreamPwk starts to parse.
std::string Word(int nNumber, long long llValue)
{
    char acWord[32];
    std::snprintf(acWord, sizeof(acWord), "%02d0008%c%016lld ", nNumber, llValue < 0 ? '-' : '+', std::llabs(llValue));
    return acWord;
}

// Straights of 1 m eastwards, as PWK-16 lines in 0.01 mm.
std::string PwkFile(const fs::path& oDir, int nRecords)
{
    const std::string strPath = (oDir / "ALN_BENCH.PWK").string();
    std::ofstream oFile(strPath, std::ios::binary);
    // This line does not begin with an asterisk, so the plain read passes over it and counts just
    // the records.
    oFile << "410000+000BENCH 420000+HZALIGNM 430000+STACOORD \r\n";
    for (int i = 0; i < nRecords; ++i)
    {
        // One metre is 100,000 units, so record 3 holds 300000 in word 11, 100300000 (1003 m) in
        // word 81 and 500000000 (5000 m) in word 82. The LL suffix matters: 65,000 times 100,000
        // is 6.5e9, beyond a 32-bit int.
        oFile << '*' << Word(11, i * 100000LL) << Word(73, 0) << Word(81, 100000000LL + i * 100000LL)
              << Word(82, 500000000LL) << "710000+00000000STRAIGHT " << Word(72, 0) << "\r\n";
    }
    return strPath;
}

// The plain way: the lines read in turn and every word's number parsed, a sum kept.
size_t StreamPwk(const std::string& strPath)
{
    std::ifstream oFile(strPath, std::ios::binary);
    std::string strLine;
    size_t nRecords = 0;
    long long llSum = 0;
    while (std::getline(oFile, strLine))
    {
        if (strLine.empty() || strLine[0] != '*')
        {
            continue;
        }
        // Words start after the asterisk at index 1, and the next one follows at 25. After the
        // last word's space only the carriage return is left, which fails the length test and ends
        // the loop.
        for (size_t nWord = 1; nWord + 7 < strLine.size(); nWord = strLine.find(' ', nWord) + 1)
        {
            llSum += std::strtoll(strLine.c_str() + nWord + 6, nullptr, 10);
            // Without this check a last word with no space after it would make find return npos;
            // adding 1 wraps that to 0 and the line would be parsed again from its start.
            if (strLine.find(' ', nWord) == std::string::npos)
            {
                break;
            }
        }
        ++nRecords;
    }
    // The sum is handed to the benchmark library so that the compiler cannot drop the parsing as
    // unused work.
    benchmark::DoNotOptimize(llSum);
    return nRecords;
}

// The reference the file gives made straight from its figures: what no reader of it can go
// below.
bool PwkModel(int nRecords)
{
    // Each straight joins two neighbouring records, so the loop starts at 1 and 65,001 records
    // give 65,000 elements. The first runs from (1000, 5000) to (1001, 5000), as in the file.
    GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
    oReference.SetStartChainage(0.0);
    for (int i = 1; i < nRecords; ++i)
    {
        GMP::LineC oLine;
        if (oLine.Create(GMP::Point3DC(1000.0 + (i - 1), 5000.0, GMP::UndefinedValue()),
                         GMP::Point3DC(1000.0 + i, 5000.0, GMP::UndefinedValue())) != GMP::GMP_S_OK ||
            oReference.AppendSegment(&oLine) != GTK::RES_OK)
        {
            return false;
        }
    }
    return true;
}

void BM_PwkRead(benchmark::State& oState)
{
    const fs::path oDir = Folder("pwk");
    const int nRecords = static_cast<int>(oState.range(0));
    const std::string strPath = PwkFile(oDir, nRecords);
    double dOurs = 0.0;
    double dPlain = 0.0;
    double dModel = 0.0;
    for (auto _ : oState)
    {
        Clock::time_point oStart = Clock::now();
        {
            // The inner block destroys the reader and the reference before the clock is read, so
            // freeing the elements counts as our time. PwkModel frees its reference before it
            // returns, so the two figures cover the same span.
            GTK::GtkReference2DC oReference(GTK::RT_Line2D, false);
            GTK::GtkPwkAlignmentFileC oReader;
            if (!oReader.Read(&oReference, StringC::FromUtf8(strPath)))
            {
                oState.SkipWithError("the file was not read");
                break;
            }
        }
        dOurs += Milliseconds(oStart);
        oStart = Clock::now();
        if (StreamPwk(strPath) != static_cast<size_t>(nRecords))
        {
            oState.SkipWithError("the plain read missed records");
            break;
        }
        dPlain += Milliseconds(oStart);
        oStart = Clock::now();
        if (!PwkModel(nRecords))
        {
            oState.SkipWithError("the reference was not made");
            break;
        }
        dModel += Milliseconds(oStart);
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dRuns;
    oState.counters["stream_ms"] = dPlain / dRuns;
    oState.counters["ratio"] = dPlain > 0.0 ? dOurs / dPlain : 0.0;
    oState.counters["model_ms"] = dModel / dRuns;
    // The ratio a reader would reach if it cost no more than the plain read plus building the
    // reference. With 10 ms for the read and 30 ms for the model it is 4, so a measured ratio of 5
    // would be near the bound.
    oState.counters["floor_ratio"] = dPlain > 0.0 ? (dPlain + dModel) / dPlain : 0.0;
    fs::remove_all(oDir);
}
// 65,001 records: the 65,000 elements a reference holds at most.
BENCHMARK(BM_PwkRead)->Arg(65001)->Unit(benchmark::kMillisecond)->Iterations(3);

// n elements: straights and arcs turning either way, tangential.
GTK::GtkReference2DC* Reference(int nElements)
{
    auto* poReference = new GTK::GtkReference2DC(GTK::RT_Line2D, false);
    GMP::Point3DC oAt(1000.0, 2000.0);
    double dDirection = MAT::ConvertAzimuthDirection(0.3);
    for (int i = 0; i < nElements; ++i)
    {
        if (i % 2 == 0)
        {
            GMP::LineC oLine;
            oLine.Create(oAt, dDirection, 2.0);
            poReference->AppendSegment(&oLine);
            oAt = oLine.GetToPoint();
        }
        else
        {
            GMP::CircularArcC oArc;
            // The side changes from arc to arc: i = 1 gives true, 3 false, 5 true. Each arc turns
            // by 2 / 500 = 0.004 rad, so the line sways about its first direction instead of
            // closing into a circle. Only arcs update dDirection, as a straight ends in the
            // direction it began.
            oArc.Create(oAt, dDirection, 500.0, 2.0, (i / 2) % 2 == 0);
            poReference->AppendSegment(&oArc);
            oAt = oArc.GetToPoint();
            dDirection = oArc.GetToDir();
        }
    }
    poReference->SetName(StringC(L"BENCH"));
    return poReference;
}

// The same values through SQLite alone: a row of the element kind and its values each.
void RawStoreAndLoad(const std::string& strPath, const GTK::GtkReference2DC& oReference)
{
    sqlite3* poSql = nullptr;
    sqlite3_open(strPath.c_str(), &poSql);
    // The file is used again in the next iteration, hence IF NOT EXISTS. With synchronous at FULL
    // the commit waits for the disk.
    sqlite3_exec(poSql, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                        "CREATE TABLE IF NOT EXISTS elements(line INTEGER, seq INTEGER, kind INTEGER, v BLOB)",
                 nullptr, nullptr, nullptr);
    // One transaction holds all the elements; without it SQLite would commit, and sync, after
    // every insert.
    sqlite3_exec(poSql, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* poInsert = nullptr;
    sqlite3_prepare_v2(poSql, "INSERT INTO elements VALUES(1, ?1, ?2, ?3)", -1, &poInsert, nullptr);
    for (unsigned short i = 0; i < oReference.GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poElement = oReference.GetSegment(i);
        const double adValues[] = {poElement->GetFromPoint().GetX(), poElement->GetFromPoint().GetY(),
                                   poElement->GetToPoint().GetX(),   poElement->GetToPoint().GetY(),
                                   poElement->GetFromRadius(),       poElement->GetLength()};
        sqlite3_bind_int(poInsert, 1, i);
        sqlite3_bind_int(poInsert, 2, poElement->GetGeometryType());
        // Bindings outlive sqlite3_reset, but adValues ends with this turn of the loop, so SQLite
        // is told to keep its own copy of the 48 bytes.
        sqlite3_bind_blob(poInsert, 3, adValues, sizeof(adValues), SQLITE_TRANSIENT);
        sqlite3_step(poInsert);
        sqlite3_reset(poInsert);
    }
    sqlite3_finalize(poInsert);
    sqlite3_exec(poSql, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_stmt* poSelect = nullptr;
    sqlite3_prepare_v2(poSql, "SELECT kind, v FROM elements WHERE line = 1 ORDER BY seq", -1, &poSelect, nullptr);
    double dSum = 0.0;
    while (sqlite3_step(poSelect) == SQLITE_ROW)
    {
        // Columns count from 0, unlike the bound parameters, so 1 is the blob; its value 5 is the
        // length. The pointer holds only until the next step, so the value is added at once.
        dSum += static_cast<const double*>(sqlite3_column_blob(poSelect, 1))[5];
    }
    benchmark::DoNotOptimize(dSum);
    sqlite3_finalize(poSelect);
    sqlite3_exec(poSql, "DELETE FROM elements", nullptr, nullptr, nullptr);
    sqlite3_close(poSql);
}

void BM_StoreAndLoadJobLine(benchmark::State& oState)
{
    BenchJobC oBench("gtk-bench-line", BenchJobC::F_Framework);
    ODM::DbConnectionC& oConnection = oBench.GetConnection();
    oConnection.CreateJob(ODM::JobInfoC(StringC(L"Bench"), ODM::DEV_LocalMemory));
    double dOurs = 0.0;
    double dRaw = 0.0;
    const std::string strRaw = (oBench.GetRoot() / "raw.sqlite").string();
    for (auto _ : oState)
    {
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC(L"Bench"));
        GTK::GtkModelC oModel;
        oModel.m_bLinesArcsOnly = false;
        oModel.m_poReference = Reference(static_cast<int>(oState.range(0)));
        Clock::time_point oStart = Clock::now();
        const ODM::DbObjectC oLine = oModel.StoreReferenceGeometry(&oJob, false, false);
        oModel.SetDatabase(&oJob);
        // The name must be the one Reference gives its line, since the load is told nothing else
        // about which line to fetch.
        oModel.m_strLineName = StringC(L"BENCH");
        const bool bLoaded = oModel.CreateReferenceGeometry();
        dOurs += Milliseconds(oStart);
        if (oLine.IsNull() || !bLoaded)
        {
            oState.SkipWithError("the line was not stored and loaded");
            break;
        }
        // The line goes once the clock has been read, so the next iteration stores BENCH afresh
        // and the removal is not counted.
        oJob.DeleteFeature(oLine);
        std::unique_ptr<GTK::GtkReference2DC> poRaw(Reference(static_cast<int>(oState.range(0))));
        oStart = Clock::now();
        RawStoreAndLoad(strRaw, *poRaw);
        dRaw += Milliseconds(oStart);
        oJob.Close();
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dRuns;
    oState.counters["sqlite_ms"] = dRaw / dRuns;
    oState.counters["ratio"] = dRaw > 0.0 ? dOurs / dRaw : 0.0;
}
BENCHMARK(BM_StoreAndLoadJobLine)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadFolder(benchmark::State& oState)
{
    const fs::path oDir = Folder("folder");
    ABL::AppSystemInfoC::Instance()->SetDataFolder(oDir.string());
    fs::create_directories(oDir / "SDCard" / "PWK");
    for (int i = 0; i < oState.range(0); ++i)
    {
        // 7919 shares no factor with 100000, so the 10,000 names all differ, and they come out of
        // order: ALN0, ALN7919, ALN15838, and at i = 13 ALN2947. Each stream is a temporary, so
        // its file is closed before the next is opened.
        std::ofstream(oDir / "SDCard" / "PWK" / ("ALN" + std::to_string(i * 7919 % 100000) + ".PWK")) << "x";
    }
    GTK::GtkFileListIteratorC oList(ABL::AppSystemInfoC::eSDCard, StringC(L"PWK\\"), StringC(L"PWK"), StringC(L"ALN*"),
                                    false);
    for (auto _ : oState)
    {
        oList.Refresh(true);
        benchmark::DoNotOptimize(oList.GetItemCount());
    }
    // The count comes from the list and not from the argument, so a filter or folder that did not
    // match would show up here.
    oState.counters["files"] = oList.GetItemCount();
    fs::remove_all(oDir);
}
BENCHMARK(BM_ReadFolder)->Arg(10000)->Unit(benchmark::kMillisecond);
} // namespace
