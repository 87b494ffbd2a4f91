// Importing 10^4 cross sections of 30 vertices on a straight alignment into a road job:
// 30 stringlines through every section; time and the import's peak memory. Loading a
// layer of 200 stringlines so imported, as the road's define step opens it, beside
// reading all the job's records with their fields and its features with their vertices
// in two plain statements.
#include "KRT/JobLoaderC.h"
#include "KRT/RoadJobReaderC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "PeakMemory.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace
{
// A full design file holds 10000 times 30 = 300000 vertices; both counts are also reported as
// counters of the import benchmark.
constexpr int SECTIONS = 10000;
constexpr int VERTICES = 30;

// std::to_chars writes the shortest text that reads back as the same double, whatever the locale,
// so the XML gets a decimal point and no padding: 2.5 becomes "2.5" and 10.0 becomes "10". It
// writes no terminating zero, so the string is built from the start of the buffer and the returned
// end; 32 characters hold any double in this form.
std::string N(double dValue)
{
    char sz[32];
    return std::string(sz, std::to_chars(sz, sz + sizeof sz, dValue).ptr);
}

// nSway: the vertices' offsets change from one section to the next in a cycle of that
// many sections (1: they stay), so that each stringline has an element per section.
std::string DesignFile(const std::filesystem::path& oDir, int nSections = SECTIONS, int nVertices = VERTICES,
                       int nSway = 1)
{
    const std::string strPath = (oDir / "sections.xml").string();
    std::ofstream oOut(strPath);
    // Sections stand 10 apart from station 0, so n of them span n - 1 gaps: 10000 sections give an
    // alignment of 99990, and the last section falls exactly on its end.
    const double dLength = 10.0 * (nSections - 1);
    oOut << "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
         << "<Alignments><Alignment name=\"CL\" length=\"" << N(dLength) << "\" staStart=\"0\"><CoordGeom><Line>"
         << "<Start>2000 1000</Start><End>2000 " << N(1000.0 + dLength) << "</End></Line></CoordGeom>\n<CrossSects>\n";
    std::string strNames, strJoins;
    for (int k = 0; k < nVertices; ++k)
    {
        // For three vertices the names become "V0,V1,V2" and the joins "V0,V0,V1,V1,V2,V2": each
        // name stands twice in the joins, as a pair that ties a vertex to the one of the same
        // name.
        strNames += (k ? ",V" : "V") + std::to_string(k);
        strJoins += (k ? ",V" : "V") + std::to_string(k) + ",V" + std::to_string(k);
    }
    for (int n = 0; n < nSections; ++n)
    {
        oOut << "<CrossSect sta=\"" << N(10.0 * n) << "\"><CrossSectSurf name=\"Top\"><PntList2D>";
        for (int k = 0; k < nVertices; ++k)
        {
            // Offsets start at -15 and grow by 1 a vertex, so 30 vertices reach from -15 to 14.
            // With nSway 5 the whole section shifts by 0, 0.1, 0.2, 0.3, 0.4 and then 0 again;
            // with 1 the remainder is always 0 and nothing shifts. nSway must not be 0, as it is a
            // divisor. Heights cycle from 100 to 100.06 over seven sections, whatever nSway is.
            oOut << N(-15.0 + k + 0.1 * (n % nSway)) << " " << N(100.0 + 0.01 * (n % 7)) << " ";
        }
        oOut << "</PntList2D><Feature code=\"CV Vertex Name\">" << strNames << "</Feature>";
        // The joins are left out of the first section, which has no section before it to be joined
        // to.
        if (n > 0)
        {
            oOut << "<Feature code=\"CV Vertex Connections\"><Feature code=\"CV Vertex Interpolate\">" << strJoins
                 << "</Feature></Feature>";
        }
        oOut << "</CrossSectSurf></CrossSect>\n";
    }
    oOut << "</CrossSects></Alignment></Alignments>\n</LandXML>\n";
    return strPath;
}

// Runs one conversion of the file as a road job into a database the caller has already opened on
// strJob. The result is false both when Convert says so and when it throws a std::exception, so
// callers have a single failure to test.
bool Import(const std::string& strPath, ODM::DbDatabaseC& oDatabase, const StringC& strJob)
{
    LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
    poConverter->SetInputFile(strPath.c_str());
    poConverter->SetTargetJob(&oDatabase, strJob.GetWStr());
    poConverter->SetReplaceDesign(true);
    poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_RoadJob);
    bool bDone = false;
    // The exception is caught here so that control still reaches Release below; bDone keeps its
    // false when Convert does not return.
    try
    {
        bDone = poConverter->Convert();
    }
    catch (const std::exception&)
    {
    }
    poConverter->Release();
    return bDone;
}

// Each iteration imports into a job of its own, Sections0, Sections1 and so on, so no run meets
// the design of an earlier one. The file is written before the loop and is not part of the time.
void BM_ImportCrossSections(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-sections";
    // A folder left by an interrupted run would still hold its jobs under the same names, so it is
    // cleared before anything is made.
    std::filesystem::remove_all(oDir);
    std::filesystem::create_directories(oDir);
    const std::string strPath = DesignFile(oDir);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nRun = 0;
    double dPeak = 0.0;
    for (auto _ : oState)
    {
        const StringC strJob = StringC::FromUtf8("Sections" + std::to_string(nRun++));
        // The measured call covers making and opening the job as well as the import, and oDatabase
        // is destroyed before it returns. A negative result is taken below as a failed import.
        dPeak = PeakMemoryMiB([&] {
            oConnection.CreateJob(ODM::JobInfoC(strJob, ODM::DEV_LocalMemory));
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(strJob);
            return Import(strPath, oDatabase, strJob);
        });
        if (dPeak < 0.0)
        {
            oState.SkipWithError("the cross sections were not imported");
        }
    }
    oState.counters["peak_MiB"] = dPeak;
    oState.counters["sections"] = SECTIONS;
    oState.counters["vertices"] = VERTICES;
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_ImportCrossSections)->Unit(benchmark::kMillisecond)->Iterations(1);

using ClockT = std::chrono::steady_clock;

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

// The reference: every record's fields and every feature's vertices of the job, each in
// one statement, into plain rows.
size_t ReadPlain(const std::string& strPath)
{
    struct FieldS
    {
        long long llRecord;
        long long llOwner;
        std::string strKey;
        double dValue;
    };
    struct VertexS
    {
        long long llFeature;
        double dEast, dNorth, dHeight;
    };
    std::vector<FieldS> vecFields;
    std::vector<VertexS> vecVertices;
    sqlite3* poSql = nullptr;
    sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poStmt = nullptr;
    // The join gives one row per field: a record with three fields comes three times with the same
    // id and owner, and a record without fields does not come at all.
    sqlite3_prepare_v2(poSql,
                       "SELECT r.id, r.owner_id, f.key, f.value FROM records r JOIN fields f ON f.record_id = r.id "
                       "ORDER BY r.owner_kind, r.owner_id, r.table_name, r.code, r.id",
                       -1, &poStmt, nullptr);
    while (sqlite3_step(poStmt) == SQLITE_ROW)
    {
        // SQLite's text pointer is valid only until the next step on the statement, so the key is
        // copied into the row's own string here.
        vecFields.push_back({sqlite3_column_int64(poStmt, 0), sqlite3_column_int64(poStmt, 1),
                             reinterpret_cast<const char*>(sqlite3_column_text(poStmt, 2)),
                             sqlite3_column_double(poStmt, 3)});
    }
    // The statement is finalized before poStmt is used again for the second query. Both must be
    // gone before sqlite3_close, which refuses to close a connection that still has statements.
    sqlite3_finalize(poStmt);
    sqlite3_prepare_v2(poSql, "SELECT feature_id, east, north, height FROM vertices ORDER BY feature_id, seq", -1,
                       &poStmt, nullptr);
    while (sqlite3_step(poStmt) == SQLITE_ROW)
    {
        vecVertices.push_back({sqlite3_column_int64(poStmt, 0), sqlite3_column_double(poStmt, 1),
                               sqlite3_column_double(poStmt, 2), sqlite3_column_double(poStmt, 3)});
    }
    sqlite3_finalize(poStmt);
    sqlite3_close(poSql);
    // The sum counts field rows and vertex rows together, not records or features; it becomes the
    // "rows" counter.
    return vecFields.size() + vecVertices.size();
}

// The road's layers as define opens them: every layer with its stringlines built.
size_t LoadLayers(ODM::DbDatabaseC& oDatabase)
{
    // Loader and collection are local, so every call begins with new ones, and the time the caller
    // takes includes destroying them.
    KRT::JobLoaderC oLoader;
    KRT::LayerCollectionT oLayers;
    oLoader.LoadLayers(&oDatabase, oDatabase.GetJobPath(), oLayers, false);
    size_t nLines = 0;
    for (size_t n = 0; n < oLayers.GetItemCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        oLayers.GetItem(n, spLayer);
        // An item that yields no layer counts as zero stringlines.
        nLines += spLayer ? spLayer->GetStringlineCount() : 0;
    }
    return nLines;
}

// The job is made and imported once, before the loop; the iterations only read it, first through
// the loader and then with plain SQL on the same job file. The benchmark's own time covers both
// readings, so the comparison stands in the counters.
void BM_LoadRoadLayer(benchmark::State& oState)
{
    constexpr int nLines = 200;
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-layer-load";
    std::filesystem::remove_all(oDir);
    std::filesystem::create_directories(oDir);
    // 60 sections of 200 vertices with a sway of 5 make 12000 vertices, and no two neighbouring
    // sections have the same offsets, so the stringlines cannot run straight through.
    const std::string strDesign = DesignFile(oDir, 60, nLines, 5);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    const StringC strJob(L"Layer");
    oConnection.CreateJob(ODM::JobInfoC(strJob, ODM::DEV_LocalMemory));
    ODM::DbDatabaseC oDatabase(&oConnection);
    oDatabase.OpenJob(strJob);
    if (!Import(strDesign, oDatabase, strJob))
    {
        oState.SkipWithError("the cross sections were not imported");
        return;
    }
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    size_t nLoaded = 0;
    size_t nRows = 0;
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        nLoaded = LoadLayers(oDatabase);
        const ClockT::time_point oMiddle = ClockT::now();
        nRows = ReadPlain(oDatabase.GetJobPath());
        // oMiddle ends the loader's span and begins the plain reading's, so the two times neither
        // overlap nor leave a gap.
        oReference += ClockT::now() - oMiddle;
        oOurs += oMiddle - oStart;
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["stringlines"] = static_cast<double>(nLoaded);
    oState.counters["rows"] = static_cast<double>(nRows);
    oState.counters["ours_ms"] = Milliseconds(oOurs) / dIterations;
    oState.counters["plain_ms"] = Milliseconds(oReference) / dIterations;
    // Both sums run over the same iterations, so the totals can be divided directly; a ratio of 2
    // means the loader took twice as long as the plain reading.
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
    // The job and then the connection are closed before the folder with their files is removed.
    oDatabase.Close();
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_LoadRoadLayer)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

namespace
{
constexpr int TUNNEL_POINTS = 40;

// 10^4 sections of a tunnel lining of 40 points each, without vertex names, as design
// programs write tunnel profiles.
std::string TunnelFile(const std::filesystem::path& oDir)
{
    const std::string strPath = (oDir / "tunnel.xml").string();
    std::ofstream oOut(strPath);
    const double dLength = 10.0 * (SECTIONS - 1);
    oOut << "<?xml version=\"1.0\"?>\n<LandXML xmlns=\"http://www.landxml.org/schema/LandXML-1.2\" version=\"1.2\">\n"
         << "<Alignments><Alignment name=\"CL\" length=\"" << N(dLength) << "\" staStart=\"0\"><CoordGeom><Line>"
         << "<Start>2000 1000</Start><End>2000 " << N(1000.0 + dLength) << "</End></Line></CoordGeom>\n"
         << "<Profile><ProfAlign name=\"CL\"><PVI>0 100</PVI><PVI>" << N(dLength) << " 110</PVI></ProfAlign></Profile>\n"
         << "<CrossSects>\n";
    for (int n = 0; n < SECTIONS; ++n)
    {
        // The height follows the profile written above, which climbs evenly from 100 to 110:
        // section 0 lies at 100 and section 9999 at 110. The lining therefore keeps the same place
        // relative to the profile at every station.
        const double dHeight = 100.0 + 10.0 * n / (SECTIONS - 1);
        oOut << "<CrossSect sta=\"" << N(10.0 * n) << "\"><CrossSectSurf name=\"Lining\"><PntList2D>";
        for (int k = 0; k < TUNNEL_POINTS; ++k)
        {
            // The angle falls from pi at k = 0 to 0 at k = 39, which gives a half circle of radius
            // 5 from offset -5 over the top to 5. Its centre lies 1 above the profile, so the ends
            // are 1 above it and the highest points just under 6.
            const double a = 3.14159265358979 * (1.0 - k / (TUNNEL_POINTS - 1.0));
            oOut << N(5.0 * std::cos(a)) << " " << N(dHeight + 1.0 + 5.0 * std::sin(a)) << " ";
        }
        oOut << "</PntList2D></CrossSectSurf></CrossSect>\n";
    }
    oOut << "</CrossSects></Alignment></Alignments>\n</LandXML>\n";
    return strPath;
}

// The tunnel import beside the road's cross-section import of a file of the same size:
// within 1.5 times of it.
void BM_ImportTunnelProfiles(benchmark::State& oState)
{
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-lxml-tunnel";
    std::filesystem::remove_all(oDir);
    std::filesystem::create_directories(oDir);
    const std::string strTunnel = TunnelFile(oDir);
    // The road file gets the tunnel's 40 points a section instead of the usual 30, so both files
    // hold 400000 points.
    const std::string strRoad = DesignFile(oDir, SECTIONS, TUNNEL_POINTS);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nRun = 0;
    ClockT::duration oTunnel{};
    ClockT::duration oRoad{};
    for (auto _ : oState)
    {
        // Both kinds draw from one run number, so the first tunnel goes into job Tunnel0 and the
        // first road design into Tunnel1.
        for (const bool bTunnel : {true, false})
        {
            const StringC strJob = StringC::FromUtf8("Tunnel" + std::to_string(nRun++));
            oConnection.CreateJob(ODM::JobInfoC(strJob, ODM::DEV_LocalMemory));
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(strJob);
            LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
            poConverter->SetInputFile((bTunnel ? strTunnel : strRoad).c_str());
            poConverter->SetTargetJob(&oDatabase, strJob.GetWStr());
            poConverter->SetReplaceDesign(true);
            poConverter->SetProgress(nullptr, bTunnel ? LandXmlToJbX::ConverterI::KIND_TunnelJob
                                                      : LandXmlToJbX::ConverterI::KIND_RoadJob);
            // The clock starts only after the job is open and the converter set up, so the sums
            // hold the conversion alone.
            const ClockT::time_point oStart = ClockT::now();
            bool bDone = false;
            try
            {
                bDone = poConverter->Convert();
            }
            catch (const std::exception&)
            {
            }
            (bTunnel ? oTunnel : oRoad) += ClockT::now() - oStart;
            poConverter->Release();
            if (!bDone)
                oState.SkipWithError("the design was not imported");
        }
    }
    // These are totals over the iterations, not means; with the single iteration registered below
    // the two are the same.
    oState.counters["tunnel_ms"] = Milliseconds(oTunnel);
    oState.counters["cross_sections_ms"] = Milliseconds(oRoad);
    // The ratio is only reported; nothing here fails the run when it passes 1.5.
    oState.counters["ratio"] = Milliseconds(oTunnel) / Milliseconds(oRoad);
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_ImportTunnelProfiles)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
