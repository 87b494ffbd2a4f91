// The LandXML import of 10^5 points into a data job beside pugixml reading the same file and
// SQLite inserting the same rows into an empty job's point table.
#include <benchmark/benchmark.h>

#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"

#include <pugixml.hpp>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;
constexpr size_t POINT_COUNT = 100000;

class PointFileC
{
public:
    PointFileC() : m_oRoot(fs::temp_directory_path() / ("bench-import-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_oRoot);
        fs::create_directories(m_oRoot);
        // The root has to be set before a connection opens on the local memory; JobFile builds its
        // paths under the same folder.
        ODM::DbStorageC::SetDataRoot(m_oRoot.string());
        std::ofstream oOut(File(), std::ios::binary);
        oOut << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<LandXML version=\"1.2\">\n"
                "<Units><Metric linearUnit=\"meter\"/></Units>\n<CgPoints name=\"Bench\">\n";
        // The longest line has 71 characters, so the buffer has room to spare; snprintf would cut
        // a longer one and not overrun the buffer.
        char szLine[160];
        for (size_t n = 0; n < POINT_COUNT; ++n)
        {
            // LandXML gives a point as north, east, height, so the row term comes before the
            // column term. Point P12345 reads 2013.404 1252.195 100.338.
            std::snprintf(szLine, sizeof(szLine), "<CgPoint name=\"P%zu\" code=\"%s\">%.3f %.3f %.3f</CgPoint>\n", n,
                          n % 3 == 0 ? "TREE" : "KERB", 2000.0 + static_cast<double>(n / 1000) * 1.117,
                          1000.0 + static_cast<double>(n % 1000) * 0.731, 100.0 + static_cast<double>(n % 97) * 0.013);
            oOut << szLine;
        }
        // The stream is a local and closes at the end of the constructor, so the whole file is on
        // hand before anyone reads it.
        oOut << "</CgPoints>\n</LandXML>\n";
    }
    ~PointFileC() { fs::remove_all(m_oRoot); }
    fs::path File() const { return m_oRoot / "points.xml"; }
    fs::path JobFile(const std::string& strJob) const { return m_oRoot / "LocalMemory" / (strJob + ".tdb"); }

private:
    fs::path m_oRoot;
};

PointFileC& File()
{
    static PointFileC s_oFile;
    return s_oFile;
}

template <typename F> double Milliseconds(F&& fnRun)
{
    const auto tStart = std::chrono::steady_clock::now();
    fnRun();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tStart).count();
}

void NewJob(ODM::DbConnectionC& oConnection, const wchar_t* pszName)
{
    try
    {
        oConnection.DeleteJob(StringC(pszName));
    }
    catch (const ODM::DbErrorC&)
    {
        // The first round: there is none yet.
    }
    // Outside the try block on purpose of the flow: a DbErrorC from the deletion is swallowed,
    // whereas one from the creation reaches the caller.
    oConnection.CreateJob(ODM::JobInfoC(StringC(pszName), ODM::DEV_LocalMemory));
}

// The job is opened and closed in here, so both are part of the measured time.
bool ImportPoints(ODM::DbConnectionC& oConnection, const fs::path& oFile)
{
    ODM::DbDatabaseC oJob(&oConnection);
    oJob.OpenJob(StringC(L"Ours"));
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(oFile.c_str());
    poConverter->SetTargetJob(&oJob, L"Ours");
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_DataJob);
    // The result is kept in a variable so that the converter is released whether the conversion
    // worked or not.
    const bool bDone = poConverter->Convert();
    poConverter->Release();
    // The count is checked too, so an import that reports success but leaves points out still
    // fails.
    return bDone && oJob.GetPointCount() == POINT_COUNT;
}

// The reference: the file parsed, each point's numbers read, and the rows inserted with one
// prepared statement in one transaction.
bool PlainImport(const fs::path& oFile, const fs::path& oJobFile)
{
    // The document holds all the names and codes in memory and has to outlive the insert loop,
    // because the statement is bound to its strings directly.
    pugi::xml_document oDocument;
    if (!oDocument.load_file(oFile.c_str()))
        return false;
    sqlite3* poDb = nullptr;
    if (sqlite3_open(oJobFile.c_str(), &poDb) != SQLITE_OK)
        return false;
    if (sqlite3_exec(poDb, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
    {
        std::fprintf(stderr, "begin: %s\n", sqlite3_errmsg(poDb));
        sqlite3_close(poDb);
        return false;
    }
    sqlite3_stmt* poInsert = nullptr;
    // Five values change from row to row and are bound; the other columns get constants in the
    // statement, so it is prepared only once.
    sqlite3_prepare_v2(poDb,
                       "INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind, height_kind, "
                       "flags, point_class, created, modified, code, annotation) VALUES(?, ?, ?, ?, 3, 3, 0, 0, 0, 0, 0, 0, ?, '')",
                       -1, &poInsert, nullptr);
    size_t nCount = 0;
    // pugixml answers a missing element with an empty node, so a file without this path gives no
    // rounds, a count of 0 and the result false.
    for (pugi::xml_node oPoint : oDocument.child("LandXML").child("CgPoints").children("CgPoint"))
    {
        char* pszEnd = nullptr;
        // strtod skips leading blanks and leaves pszEnd behind the number it read, so each call
        // goes on where the last one stopped. North is read first, though the insert takes east
        // first.
        const double dNorth = std::strtod(oPoint.child_value(), &pszEnd);
        const double dEast = std::strtod(pszEnd, &pszEnd);
        const double dHeight = std::strtod(pszEnd, &pszEnd);
        // SQLITE_STATIC makes SQLite use the string in place without a copy. That holds because
        // the node's text stays unchanged until the step below has run.
        sqlite3_bind_text(poInsert, 1, oPoint.attribute("name").value(), -1, SQLITE_STATIC);
        sqlite3_bind_double(poInsert, 2, dEast);
        sqlite3_bind_double(poInsert, 3, dNorth);
        sqlite3_bind_double(poInsert, 4, dHeight);
        sqlite3_bind_text(poInsert, 5, oPoint.attribute("code").value(), -1, SQLITE_STATIC);
        // A row that fails is left out of the count, so one refused insert is enough to make the
        // final comparison false.
        nCount += sqlite3_step(poInsert) == SQLITE_DONE ? 1 : 0;
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(poInsert);
    }
    // The statement has to be finalized first, as sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(poInsert);
    sqlite3_exec(poDb, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(poDb);
    return nCount == POINT_COUNT;
}

void BM_LandXmlPointImport(benchmark::State& oState)
{
    // Called before the connection is opened, since the first call sets the data root.
    PointFileC& oFile = File();
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    double dOurs = 0.0;
    double dPlain = 0.0;
    for (auto _ : oState)
    {
        // In turns, each into an empty job, so that both see the same machine.
        oState.PauseTiming();
        NewJob(oConnection, L"Ours");
        NewJob(oConnection, L"Plain");
        oState.ResumeTiming();
        // These times come from the helper's own clock, so pausing the benchmark's timer does not
        // touch them; the jobs are created outside both lambdas and count for neither side.
        dOurs += Milliseconds([&] {
            if (!ImportPoints(oConnection, oFile.File()))
                oState.SkipWithError("the import failed");
        });
        dPlain += Milliseconds([&] {
            if (!PlainImport(oFile.File(), oFile.JobFile("Plain")))
                oState.SkipWithError("the plain import failed");
        });
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dRuns;
    oState.counters["plain_ms"] = dPlain / dRuns;
    oState.counters["ratio"] = dOurs / dPlain;
}
BENCHMARK(BM_LandXmlPointImport)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
