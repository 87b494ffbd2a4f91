// The LandXML export of a large job (points with codes, lines, set-ups with their
// observations) beside plain SQLite reading its rows and libxml2 writing the same document;
// the export through a style sheet beside xsltproc applying it to the written LandXML.
#include <benchmark/benchmark.h>

#include "ABL/AppSystemInfoC.h"
#include "EXP/JbxConverterC.h"
#include "EXP/PnxLxmlExportConfig.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"

#include <libxml/parser.h>
#include <sqlite3.h>
#include <libxml/tree.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace
{
namespace fs = std::filesystem;
// The sizes depend on each other: the first STATION_COUNT points carry the set-ups and the
// observations go to the points right after them, so POINT_COUNT must be at least STATION_COUNT +
// OBSERVATION_COUNT, here 10010 of the 100000.
constexpr size_t POINT_COUNT = 100000;
constexpr size_t LINE_COUNT = 1000;
constexpr size_t STATION_COUNT = 10;
constexpr size_t OBSERVATION_COUNT = 10000;

// The highest resident memory of the process so far, in MiB. The value never falls, so the
// difference of two readings shows only growth beyond the earlier peak.
double PeakMiB()
{
    rusage oUsage{};
    ::getrusage(RUSAGE_SELF, &oUsage);
    // Linux gives ru_maxrss in KiB: 204800 becomes 200.0.
    return static_cast<double>(oUsage.ru_maxrss) / 1024.0;
}

// Owns a folder under the temporary directory that holds the job, the style sheet and the outputs
// of the runs. The constructor fills it and the destructor deletes it with everything in it.
class LandXmlJobC
{
public:
    // The process id in the name keeps two runs at the same time out of each other's folder.
    LandXmlJobC() : m_oRoot(fs::temp_directory_path() / ("bench-landxml-" + std::to_string(::getpid())))
    {
        // Clears what an earlier process with the same id may have left; a missing folder is no
        // error here.
        fs::remove_all(m_oRoot);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oRoot.string());
        fs::create_directories(Folder());
        ODM::DbConnectionC oConnection;
        oConnection.Open(ABL::AppSystemInfoC::eLocalMemory);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC(L"Bench"), ODM::DbDatabaseC::OM_OpenOrCreate);
        ODM::DbTransactionC oTransaction;
        // One transaction spans all the inserts, so SQLite does not have to commit each of them by
        // itself.
        oTransaction.Begin(1);
        // Keeps the stored points in order of n, because the set-ups and observations below pick
        // their points by index.
        std::vector<ODM::DbObjectC> vecPoints;
        for (size_t n = 0; n < POINT_COUNT; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%zu", n);
            // The points form a grid of 1000 columns and 100 rows; the integer division picks the
            // row. Point 2345 lies in column 345 of row 2: east 1000 + 345 * 0.731 = 1252.195,
            // north 2000 + 2 * 1.117 = 2002.234.
            oPoint.m_dEast = 1000.0 + static_cast<double>(n % 1000) * 0.731;
            oPoint.m_dNorth = 2000.0 + static_cast<double>(n / 1000) * 1.117;
            oPoint.m_dHeight = 100.0 + static_cast<double>(n % 97) * 0.013;
            oPoint.m_strCode = n % 3 == 0 ? StringC(L"TREE") : StringC(L"KERB");
            oPoint.m_nCoordSystemKind = 3;
            vecPoints.push_back(oDb.StorePoint(oPoint));
        }
        for (size_t n = 0; n < LINE_COUNT; ++n)
        {
            GMP::Polyline2DC oPlan;
            const double dY = 2000.0 + static_cast<double>(n);
            // Each line is an L of two segments, the second starting where the first ends. It
            // rises by 0.5 while the next line starts 1.0 further north, so the lines do not
            // touch.
            oPlan.AddSegment(GMP::LineC(GMP::Point3DC(1000.0, dY), GMP::Point3DC(1100.0, dY)));
            oPlan.AddSegment(GMP::LineC(GMP::Point3DC(1100.0, dY), GMP::Point3DC(1100.0, dY + 0.5)));
            ODM::DbFeatureC oFeature;
            oFeature.SetName(StringC::Format(L"L%zu", n));
            oFeature.SetShape(oPlan);
            oDb.InsertFeature(oFeature);
        }
        for (size_t nStation = 0; nStation < STATION_COUNT; ++nStation)
        {
            // The reference stays valid because vecPoints no longer grows from here on.
            const ODM::DbObjectC& oStation = vecPoints[nStation];
            ODM::DbGenericResultC oSetup = oDb.CreateRecord(oStation, "TpsStation");
            oSetup.SetField("InstrHeight", ODM::DbVariantC(ODM::VT_Double, 1.5, ODM::UK_Length));
            for (size_t n = 0; n < OBSERVATION_COUNT / STATION_COUNT; ++n)
            {
                // Skips the points that carry set-ups and gives each station its own block of
                // 1000: station 0 observes points 10 to 1009, station 9 points 9010 to 10009. The
                // 1000 has to match OBSERVATION_COUNT / STATION_COUNT; with a smaller step the
                // blocks would overlap.
                ODM::DbGenericResultC oMeas = oDb.CreateRecord(vecPoints[STATION_COUNT + nStation * 1000 + n], "TpsMeasurement");
                oMeas.SetField("Hz", ODM::DbVariantC(ODM::VT_Double, 0.001 * static_cast<double>(n), ODM::UK_Angle));
                oMeas.SetField("V", ODM::DbVariantC(ODM::VT_Double, 1.57, ODM::UK_Angle));
                oMeas.SetField("SlopeDist", ODM::DbVariantC(ODM::VT_Double, 10.0 + static_cast<double>(n), ODM::UK_Length));
                oMeas.SetField("ReflHeight", ODM::DbVariantC(ODM::VT_Double, 1.8, ODM::UK_Length));
                // The measurement belongs to the observed point, so this reference is what leads
                // back to the station it was taken from.
                oMeas.SetField("Station", ODM::DbVariantC(ODM::VT_PointRef, oStation.GetId(), 0));
            }
        }
        // Must come before the job file is read by other connections, which see committed rows
        // only.
        oTransaction.Commit();
        m_oJobFile = oDb.GetJobPath();
        fs::create_directories(m_oRoot / "Format");
        // copy_file throws when the source is missing, so the set-up stops here and not in the
        // middle of a benchmark.
        fs::copy_file(fs::path(FIELD_SOURCE_DIR) / "demo/data/points-csv.xsl", m_oRoot / "Format" / "points.xsl");
    }
    ~LandXmlJobC() { fs::remove_all(m_oRoot); }

    fs::path Folder() const { return m_oRoot / "LocalMemory" / "Data"; }
    fs::path Sheet() const { return m_oRoot / "Format" / "points.xsl"; }
    const fs::path& JobFile() const { return m_oJobFile; }

    // A run's settings: the points with their codes, lines, set-ups and observations.
    void Configure(EXP::PnxLxmlExportConfig& oConfig, const char* pszFile) const
    {
        oConfig.SetJobInfo(ODM::JobInfoC(L"Bench", ABL::AppSystemInfoC::eLocalMemory));
        oConfig.SetOutputPath(Folder().string() + "/");
        oConfig.SetOutputFileName(pszFile);
        // The kinds are numbers of the configuration; kind 3 is not switched on here and keeps
        // whatever setting the configuration starts with.
        for (const int nKind : {0, 1, 2, 4, 5})
        {
            oConfig.SetDataKind(nKind, true);
        }
        oConfig.SetJobOpened(true);
    }

private:
    fs::path m_oRoot;
    fs::path m_oJobFile;
};

// The job is built at the first call and shared by both benchmarks. They call this ahead of their
// loops, so the building is not timed.
LandXmlJobC& Job()
{
    static LandXmlJobC s_oJob;
    return s_oJob;
}

// The reference: the document's rows read from the job file by plain SQLite in one read
// (points with their codes, the lines' vertices, the set-ups' and observations' fields), and
// libxml2, on which lxml is built, writing the same document from its tree, as lxml's write
// does; the tree is read from our export once, before the turns.
double ReadRowsPlainly(const fs::path& oJobFile)
{
    sqlite3* poDb = nullptr;
    double dSum = 0.0;
    // A file that does not open leaves the sum at 0.0. The handle is closed below in either case,
    // since SQLite may hand one out even when opening fails.
    if (sqlite3_open_v2(oJobFile.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    {
        // One read transaction around the three queries gives them the same state of the file and
        // keeps the read lock between them.
        sqlite3_exec(poDb, "BEGIN", nullptr, nullptr, nullptr);
        for (const char* pszQuery :
             {"SELECT name, east, north, height, code FROM points ORDER BY id",
              "SELECT feature_id, east, north, height FROM vertices",
              "SELECT r.owner_id, f.key, f.value FROM records r JOIN fields f ON f.record_id = r.id "
              "WHERE r.owner_kind = 1 AND r.table_name IN ('TpsStation', 'TpsMeasurement')"})
        {
            sqlite3_stmt* poQuery = nullptr;
            sqlite3_prepare_v2(poDb, pszQuery, -1, &poQuery, nullptr);
            while (sqlite3_step(poQuery) == SQLITE_ROW)
            {
                for (int n = 0; n < sqlite3_column_count(poQuery); ++n)
                {
                    // Every column is fetched, so that SQLite has to decode the whole row. Text
                    // counts with its length in bytes, so the code TREE adds 4; other values add
                    // their number, and NULL adds 0.
                    dSum += sqlite3_column_type(poQuery, n) == SQLITE_TEXT
                                ? static_cast<double>(sqlite3_column_bytes(poQuery, n))
                                : sqlite3_column_double(poQuery, n);
                }
            }
            // A statement must be finalized before sqlite3_close, which otherwise refuses with
            // SQLITE_BUSY.
            sqlite3_finalize(poQuery);
        }
        sqlite3_exec(poDb, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(poDb);
    return dSum;
}

struct XmlDocDeleterS
{
    void operator()(xmlDoc* poDoc) const { xmlFreeDoc(poDoc); }
};
using XmlDocT = std::unique_ptr<xmlDoc, XmlDocDeleterS>;

XmlDocT ReadDocument(const fs::path& oFile)
{
    // Gives an empty pointer when the file is missing or not well-formed. XML_PARSE_HUGE lifts the
    // parser's built-in size limits for the large document, and XML_PARSE_NONET keeps it off the
    // network.
    return XmlDocT(xmlReadFile(oFile.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_HUGE));
}

bool WriteDocument(xmlDoc* poDoc, const fs::path& oFile)
{
    // xmlSaveFileEnc returns the number of bytes written, or -1 on failure.
    return xmlSaveFileEnc(oFile.c_str(), poDoc, "UTF-8") > 0;
}

template <typename F> double Milliseconds(F&& fnRun)
{
    // The steady clock cannot be set back during a run, so the span is never negative.
    const auto tStart = std::chrono::steady_clock::now();
    fnRun();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tStart).count();
}

void BM_LandXmlExport(benchmark::State& oState)
{
    LandXmlJobC& oJob = Job();
    EXP::PnxLxmlExportConfig oConfig;
    oJob.Configure(oConfig, "Bench.xml");
    EXP::JbxConverterC oConverter(oConfig);
    // This untimed run writes the Bench.xml from which the reference tree is read below, so it has
    // to succeed before anything can be compared.
    if (oConverter.Run() != EXP::JbxConverterC::RES_Written)
    {
        oState.SkipWithError("the export failed");
        return;
    }
    const XmlDocT poDocument = ReadDocument(oJob.Folder() / "Bench.xml");
    if (!poDocument)
    {
        oState.SkipWithError("the export is no XML document");
        return;
    }
    double dOurs = 0.0;
    double dRead = 0.0;
    double dWrite = 0.0;
    // Read after the first export and the parsing, so that the memory of the tree does not count
    // as growth. The counter stays at 0 while the loop keeps below the peak reached by then.
    const double dPeakBefore = PeakMiB();
    for (auto _ : oState)
    {
        // In turns, so that both see the same machine.
        dOurs += Milliseconds([&] {
            if (oConverter.Run() != EXP::JbxConverterC::RES_Written)
            {
                oState.SkipWithError("the export failed");
            }
        });
        // DoNotOptimize uses the sum, so the compiler cannot drop the reading as unused work.
        dRead += Milliseconds([&] { benchmark::DoNotOptimize(ReadRowsPlainly(oJob.JobFile())); });
        dWrite += Milliseconds([&] {
            // Goes to a file of its own and leaves the export's Bench.xml alone.
            if (!WriteDocument(poDocument.get(), oJob.Folder() / "libxml2.xml"))
            {
                oState.SkipWithError("libxml2 wrote nothing");
            }
        });
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dRuns;
    oState.counters["plain_ms"] = (dRead + dWrite) / dRuns;
    oState.counters["sqlite_ms"] = dRead / dRuns;
    oState.counters["libxml2_ms"] = dWrite / dRuns;
    // The export both reads the job and writes the document, so it is set against the sum of the
    // two references: 600 ms beside 200 ms and 100 ms gives 2.0.
    oState.counters["ratio"] = dOurs / (dRead + dWrite);
    oState.counters["peak_growth_MiB"] = PeakMiB() - dPeakBefore;
    oState.counters["observations"] = static_cast<double>(oConfig.GetStatistics().m_alCounters[3]);
}
BENCHMARK(BM_LandXmlExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_StyleSheetExport(benchmark::State& oState)
{
    LandXmlJobC& oJob = Job();
    EXP::PnxLxmlExportConfig oLandXml;
    oJob.Configure(oLandXml, "Sheet.xml");
    EXP::JbxConverterC oWriter(oLandXml);
    // Writes the input for xsltproc once, ahead of the loop, so the time for making it counts for
    // neither side.
    oWriter.Run();
    EXP::PnxLxmlExportConfig oConfig;
    oJob.Configure(oConfig, "Sheet.csv");
    oConfig.SetStyleSheetMode(true);
    // The directory is passed apart from the sheet's name and with a closing slash, like the
    // output path in Configure.
    oConfig.SetStyleSheetDirectory(oJob.Sheet().parent_path().string() + "/");
    oConfig.SetStyleSheetName("points.xsl");
    EXP::JbxConverterC oConverter(oConfig);
    // The single quotes keep a path with spaces together as one word for the shell, and the
    // redirection puts the result beside the export's own Sheet.csv.
    const std::string strCommand = "xsltproc --nonet '" + oJob.Sheet().string() + "' '" +
                                   (oJob.Folder() / "Sheet.xml").string() + "' > '" + (oJob.Folder() / "xsltproc.csv").string() + "'";
    double dOurs = 0.0;
    double dXsltproc = 0.0;
    for (auto _ : oState)
    {
        dOurs += Milliseconds([&] {
            if (oConverter.Run() != EXP::JbxConverterC::RES_Written)
            {
                oState.SkipWithError("the export failed");
            }
        });
        dXsltproc += Milliseconds([&] {
            // std::system waits for the command, so this time includes starting the shell and
            // xsltproc as well as parsing the sheet and the document.
            if (std::system(strCommand.c_str()) != 0)
            {
                oState.SkipWithError("xsltproc failed");
            }
        });
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOurs / dRuns;
    oState.counters["xsltproc_ms"] = dXsltproc / dRuns;
    oState.counters["ratio"] = dOurs / dXsltproc;
}
BENCHMARK(BM_StyleSheetExport)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
