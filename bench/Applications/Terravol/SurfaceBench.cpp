/*
 * Measures how long surfaces take to fill, load, triangulate and store, and puts raw SQLite and
 * the LandXML import beside two of these as references. The point benchmarks turn generated
 * positions into job points, make that job the application's measuring job, and only then create a
 * surface manager and add the points to its current surface. The two storing benchmarks need no
 * such job: they share one large grid triangulation, built when first asked for and kept until the
 * program ends. Where one pass holds several timed sections, the sections are clocked by hand and
 * reported as counters, since the benchmark's own time covers the whole pass.
 */
#include <sqlite3.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "ABL/PointListIteratorC.h"
#include "LandXmlToJbX/ConverterI.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "SUV_SurfaceManager.h"
#include "SUV_TriangulationEngine.h"
#include "TRI_DB4.h"
#include "TRI_Delaunay.h"
#include "TRI_Dxf.h"

namespace
{
using ClockT = std::chrono::steady_clock;

double Seconds(ClockT::time_point tFrom) { return std::chrono::duration<double>(ClockT::now() - tFrom).count(); }

// A measuring job of its own in a fresh data root, with job points at the positions.
class PointsJobC
{
public:
    // Stores the points in one transaction under the names P0, P1 and so on. Points() keeps the
    // order of the positions, which the triangulation benchmark relies on to tell its last 64
    // points from the rest. The job becomes the application's measuring job only after the commit,
    // when all points are in it.
    PointsJobC(const char* pszFolder, const std::vector<std::array<double, 3>>& vecPositions)
        : m_oBench(pszFolder), m_poDb(&m_oBench.OpenJob(L"Bench"))
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1);
        for (size_t n = 0; n < vecPositions.size(); ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%zu", n);
            oPoint.m_dEast = vecPositions[n][0];
            oPoint.m_dNorth = vecPositions[n][1];
            oPoint.m_dHeight = vecPositions[n][2];
            m_vecPoints.push_back(m_poDb->StorePoint(oPoint));
        }
        oTransaction.Commit();
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, *m_poDb);
    }
    ODM::DbDatabaseC& Db() { return *m_poDb; }
    const std::vector<ODM::DbObjectC>& Points() const { return m_vecPoints; }

private:
    // Must stay ahead of m_poDb: members are initialised in the order of their declaration, and
    // m_poDb is taken from this one.
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poDb;
    std::vector<ODM::DbObjectC> m_vecPoints;
};

// Spreads points evenly over a disc round (1000, 2000), with heights forming a cone that falls
// from 110 at the centre by 1 for every 10 of distance, so 105 at a distance of 50. The fixed seed
// gives the same points on every run.
std::vector<std::array<double, 3>> Scatter(size_t nCount, double dRadius)
{
    std::mt19937 oRandom(11);
    std::uniform_real_distribution<double> oAngle(0.0, 2.0 * M_PI);
    std::uniform_real_distribution<double> oUnit(0.0, 1.0);
    std::vector<std::array<double, 3>> vecPositions;
    for (size_t n = 0; n < nCount; ++n)
    {
        // The square root keeps the density even, as area grows with the square of the radius: a
        // draw of 0.25 gives half the radius, and the inner half of the radius holds a quarter of
        // the area. Without it the points would crowd at the centre.
        const double dR = dRadius * std::sqrt(oUnit(oRandom));
        const double dA = oAngle(oRandom);
        vecPositions.push_back({1000.0 + dR * std::cos(dA), 2000.0 + dR * std::sin(dA), 100.0 + 10.0 - dR / 10.0});
    }
    return vecPositions;
}

// The reference: the same child records written straight through SQLite into the job's
// file, with the job's pragmas, in one transaction.
double RawInsertSeconds(const std::string& strJobFile, unsigned long ulSurface,
                        const std::vector<ODM::DbObjectC>& vecPoints)
{
    sqlite3* poSql = nullptr;
    sqlite3_open_v2(strJobFile.c_str(), &poSql, SQLITE_OPEN_READWRITE, nullptr);
    // The synchronous setting belongs to a connection and not to the file, so this new connection
    // has to set it for itself.
    for (const char* pszPragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL"})
    {
        sqlite3_exec(poSql, pszPragma, nullptr, nullptr, nullptr);
    }
    sqlite3_stmt* poRecord = nullptr;
    sqlite3_stmt* poField = nullptr;
    sqlite3_prepare_v2(poSql,
                       "INSERT INTO records(owner_kind, owner_id, table_name, code, time_stamp) VALUES(3, ?1, "
                       "'Surface', '', ?2)",
                       -1, &poRecord, nullptr);
    sqlite3_prepare_v2(poSql, "INSERT INTO fields(record_id, key, kind, unit, value) VALUES(?1, '_PointRef', 12, 0, ?2)",
                       -1, &poField, nullptr);
    // The clock starts after opening and preparing, so only the transaction with its inserts is
    // counted.
    const ClockT::time_point tStart = ClockT::now();
    sqlite3_exec(poSql, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const ODM::DbObjectC& oPoint : vecPoints)
    {
        sqlite3_bind_int64(poRecord, 1, static_cast<sqlite3_int64>(ulSurface));
        sqlite3_bind_double(poRecord, 2, ODM::DbStorageC::Now());
        sqlite3_step(poRecord);
        sqlite3_reset(poRecord);
        // Ties the field to the record inserted just before. The row id has to be fetched here,
        // since the insert into fields that follows replaces the connection's last row id.
        sqlite3_bind_int64(poField, 1, sqlite3_last_insert_rowid(poSql));
        sqlite3_bind_int64(poField, 2, static_cast<sqlite3_int64>(oPoint.GetId()));
        sqlite3_step(poField);
        sqlite3_reset(poField);
    }
    sqlite3_exec(poSql, "COMMIT", nullptr, nullptr, nullptr);
    // Taken after COMMIT, because with full synchronisation the commit is where the data is forced
    // to disk; the clean-up below is left out.
    const double dSeconds = Seconds(tStart);
    sqlite3_finalize(poRecord);
    sqlite3_finalize(poField);
    sqlite3_close(poSql);
    return dSeconds;
}

// 10,000 job points added to a new surface in bulk, then the surface loaded again by its
// point check, beside raw SQLite inserting the same child records.
void BM_AddAndLoad10kPoints(benchmark::State& oState)
{
    PointsJobC oJob("bench-suv-add", Scatter(10000, 50.0));
    SUV::SurfaceManagerC oManager;
    double dAdd = 0.0;
    double dLoad = 0.0;
    double dRaw = 0.0;
    // Counts up twice in a pass, so the first pass makes S0 for the surface code and R1 for raw
    // SQLite. Both start as new, empty surfaces.
    int nRun = 0;
    for (auto _ : oState)
    {
        oManager.AddSurface(StringC::Format(L"S%d", nRun++), 1, SUV::TriangulationEngineC::GetEngineVersion());
        SUV::SurfaceC* poSurface = oManager.GetCurrentSurface();
        ABL::PointListIteratorC oList(oJob.Points());
        std::vector<SUV::SurfaceC::RefusedPointS> vecRefused;
        ClockT::time_point tStart = ClockT::now();
        // Returns the number of points taken, so anything but 10000 means that some were refused
        // and the time would not be comparable.
        if (poSurface->AddPointsFromList(oList, &vecRefused) != 10000)
        {
            oState.SkipWithError("points refused");
        }
        dAdd = Seconds(tStart);
        tStart = ClockT::now();
        if (!poSurface->CheckPoints())
        {
            oState.SkipWithError("the points did not load");
        }
        dLoad = Seconds(tStart);
        oManager.AddSurface(StringC::Format(L"R%d", nRun++), 1, SUV::TriangulationEngineC::GetEngineVersion());
        // AddSurface has made the R surface the current one, so the raw rows are attached to its
        // id and not to the surface filled above.
        dRaw = RawInsertSeconds(oJob.Db().GetJobPath(), oManager.GetCurrentSurface()->GetResultRef().GetId(),
                                oJob.Points());
    }
    oState.counters["add_ms"] = dAdd * 1000.0;
    oState.counters["load_ms"] = dLoad * 1000.0;
    oState.counters["sqlite_ms"] = dRaw * 1000.0;
    // Adding time over raw time: 300 ms against 100 ms gives 3. The counters hold the values of
    // the last pass, which is the only one with Iterations(1).
    oState.counters["ratio"] = dRaw > 0.0 ? dAdd / dRaw : 0.0;
}
BENCHMARK(BM_AddAndLoad10kPoints)->Unit(benchmark::kMillisecond)->Iterations(1);

// A surface of 100,000 points with a boundary of 64 points round them, triangulated.
void BM_Triangulate100kWithBoundary(benchmark::State& oState)
{
    std::vector<std::array<double, 3>> vecPositions = Scatter(100000, 100.0);
    for (int n = 0; n < 64; ++n)
    {
        // 64 steps of pi / 32 close the circle, n = 16 being a quarter turn. The ring's radius of
        // 90 lies within the scatter's 100, so about 19 percent of the scattered points (1 - 0.9 *
        // 0.9) fall outside it.
        vecPositions.push_back({1000.0 + 90.0 * std::cos(n * M_PI / 32), 2000.0 + 90.0 * std::sin(n * M_PI / 32), 100.0});
    }
    PointsJobC oJob("bench-suv-tri", vecPositions);
    SUV::SurfaceManagerC oManager;
    oManager.AddSurface(L"Big", 1, SUV::TriangulationEngineC::GetEngineVersion());
    SUV::SurfaceC* poSurface = oManager.GetCurrentSurface();
    const std::vector<ODM::DbObjectC>& vecPoints = oJob.Points();
    // The ring was appended last, so leaving out the final 64 points gives just the scattered
    // ones. The ring follows below, point by point and in order round the circle, as boundary
    // points.
    ABL::PointListIteratorC oList(std::vector<ODM::DbObjectC>(vecPoints.begin(), vecPoints.end() - 64));
    std::vector<SUV::SurfaceC::RefusedPointS> vecRefused;
    poSurface->AddPointsFromList(oList, &vecRefused);
    for (auto itr = vecPoints.end() - 64; itr != vecPoints.end(); ++itr)
    {
        int nStatus = 0;
        poSurface->AddPoint(&nStatus, *itr, SUV::SuvPointC::PK_Boundary, nullptr);
    }
    // One engine serves all passes, so the triangle and removed counters show the result of the
    // last one.
    SUV::TriangulationEngineC oEngine;
    int nCoincident = 0;
    int nRemoved = 0;
    for (auto _ : oState)
    {
        if (!oEngine.Triangulate(*poSurface, nCoincident, nRemoved))
        {
            oState.SkipWithError("the triangulation failed");
        }
    }
    oState.counters["points"] = static_cast<double>(poSurface->GetNoTotalPoints());
    oState.counters["triangles"] = oEngine.GetNoTriangles();
    oState.counters["removed"] = nRemoved;
}
BENCHMARK(BM_Triangulate100kWithBoundary)->Unit(benchmark::kMillisecond)->Iterations(3);

// A grid of n x n nodes, slightly shaken so that no four lie on a circle.
std::vector<TRI::NodeC*> GridNodes(int n)
{
    std::mt19937 oRandom(5);
    std::uniform_real_distribution<double> oShake(-0.2, 0.2);
    std::vector<TRI::NodeC*> vecNodes;
    for (int r = 0; r < n; ++r)
    {
        for (int c = 0; c < n; ++c)
        {
            // Nodes stand 2.0 apart and move by at most 0.2 each way, so neighbours stay at least
            // about 1.6 apart and cannot meet or swap places. Rounding to 0.0001 matches the four
            // decimals of the LandXML file, so both stores get the same coordinates. The nodes are
            // allocated here and belong to the caller.
            vecNodes.push_back(new TRI::NodeC(TRI::RoundTo(5000.0 + 2.0 * r + oShake(oRandom), 0.0001),
                                              TRI::RoundTo(2000.0 + 2.0 * c + oShake(oRandom), 0.0001),
                                              TRI::RoundTo(100.0 + std::sin(0.01 * (r + c)), 0.0001)));
        }
    }
    return vecNodes;
}

// The same triangles as a LandXML surface, for the import beside the store.
std::string WriteLandXml(const std::filesystem::path& oDir, const TRI::TriangulationC& oTriangulation)
{
    const std::string strPath = (oDir / "surface.xml").string();
    std::ofstream oOut(strPath);
    oOut << "<?xml version=\"1.0\"?>\n<LandXML version=\"1.2\"><Units><Metric linearUnit=\"meter\"/></Units>\n"
            "<Surfaces><Surface name=\"Grid\"><Definition surfType=\"TIN\"><Pnts>\n";
    const std::vector<TRI::NodeC*>& vecNodes = oTriangulation.GetNodes();
    std::unordered_map<const TRI::NodeC*, size_t> mapIndex;
    char szLine[160];
    for (size_t n = 0; n < vecNodes.size(); ++n)
    {
        // Ids start at 1. The faces below look their corners up by node pointer, so each corner
        // must be among GetNodes(); an unknown one would come out as 0, an id that no point has.
        mapIndex[vecNodes[n]] = n + 1;
        std::snprintf(szLine, sizeof(szLine), "<P id=\"%zu\">%.4f %.4f %.4f</P>\n", n + 1, vecNodes[n]->GetY(),
                      vecNodes[n]->GetX(), vecNodes[n]->GetZ());
        oOut << szLine;
    }
    oOut << "</Pnts><Faces>\n";
    for (const TRI::TrigC* poTrig : oTriangulation.GetTrigs())
    {
        std::snprintf(szLine, sizeof(szLine), "<F>%zu %zu %zu</F>\n", mapIndex[poTrig->GetN1()],
                      mapIndex[poTrig->GetN2()], mapIndex[poTrig->GetN3()]);
        oOut << szLine;
    }
    oOut << "</Faces></Definition></Surface></Surfaces></LandXML>\n";
    return strPath;
}

// Owns the nodes that the triangulation is built from. 708 x 708 nodes make 501,264 points and 707
// x 707 cells of two triangles each, which is about 999,700 triangles. vecNodes must be declared
// before oDelaunay, whose constructor receives it.
struct MillionS
{
    MillionS() : vecNodes(GridNodes(708)), oDelaunay(vecNodes, nullptr, nullptr, 3, 0) {}
    ~MillionS()
    {
        for (TRI::NodeC* poNode : vecNodes)
        {
            delete poNode;
        }
    }
    std::vector<TRI::NodeC*> vecNodes;
    TRI::DelaunayC oDelaunay;
};

// Builds the triangulation on the first call and returns the same one afterwards. Both callers ask
// for it ahead of their loops, so the building is never part of a measured pass, whichever
// benchmark runs first.
MillionS& Million()
{
    static MillionS s_oMillion;
    return s_oMillion;
}

// About 10^6 triangles stored as a terrain model in a new DTM job, beside the LandXML
// import of the same surface into another one (the same layout).
void BM_StoreMillionTrianglesAsDtm(benchmark::State& oState)
{
    const TRI::TriangulationC& oTriangulation = Million().oDelaunay;
    const std::filesystem::path oDir = std::filesystem::temp_directory_path() / "bench-suv-dtm";
    // Clears what an interrupted run may have left, so that the jobs are created in an empty
    // folder.
    std::filesystem::remove_all(oDir);
    std::filesystem::create_directories(oDir);
    const std::string strXml = WriteLandXml(oDir, oTriangulation);
    ODM::DbStorageC::SetDataRoot((oDir / "data").string());
    ODM::DbConnectionC oConnection;
    oConnection.Open(SUV::TriangulationEngineC::DTM_DEVICE);
    double dStore = 0.0;
    double dImport = 0.0;
    int nRun = 0;
    for (auto _ : oState)
    {
        const StringC strOurs = StringC::Format(L"Ours%d", nRun);
        const StringC strTheirs = StringC::Format(L"Import%d", nRun++);
        ClockT::time_point tStart = ClockT::now();
        oConnection.CreateJob(ODM::JobInfoC(strOurs, SUV::TriangulationEngineC::DTM_DEVICE));
        {
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(strOurs);
            TRI::StoreTerrainModel(L"Grid", oDatabase, oTriangulation, true, true, false, nullptr, nullptr);
        }
        dStore = Seconds(tStart);
        tStart = ClockT::now();
        oConnection.CreateJob(ODM::JobInfoC(strTheirs, SUV::TriangulationEngineC::DTM_DEVICE));
        {
            ODM::DbDatabaseC oDatabase(&oConnection);
            oDatabase.OpenJob(strTheirs);
            LandXmlToJbX::ConverterI* poConverter = CreateLandXmlJobConverter();
            poConverter->SetInputFile(strXml.c_str());
            poConverter->SetTargetJob(&oDatabase, strTheirs.GetWStr());
            poConverter->SetProgress(nullptr, LandXmlToJbX::ConverterI::KIND_DtmJob);
            if (!poConverter->Convert())
            {
                oState.SkipWithError("the import failed");
            }
            // Released while oDatabase still exists, since the converter was given a pointer to
            // it.
            poConverter->Release();
        }
        dImport = Seconds(tStart);
    }
    oState.counters["triangles"] = static_cast<double>(oTriangulation.GetTrigs().size());
    oState.counters["ours_s"] = dStore;
    oState.counters["landxml_s"] = dImport;
    oState.counters["ratio"] = dImport > 0.0 ? dStore / dImport : 0.0;
    oConnection.Close();
    std::filesystem::remove_all(oDir);
}
BENCHMARK(BM_StoreMillionTrianglesAsDtm)->Unit(benchmark::kSecond)->Iterations(1);

// The same triangles written as a DXF file.
void BM_StoreMillionTrianglesAsDxf(benchmark::State& oState)
{
    const TRI::TriangulationC& oTriangulation = Million().oDelaunay;
    const std::string strPath = (std::filesystem::temp_directory_path() / "bench-suv.dxf").string();
    for (auto _ : oState)
    {
        std::FILE* poFile = std::fopen(strPath.c_str(), "w");
        // The result of fclose counts too, because buffered output may reach the disk, or fail to,
        // only at that point.
        if (poFile == nullptr || !TRI::WriteDxf(oTriangulation, poFile, 1.0, 1.0, 1.0) || std::fclose(poFile) != 0)
        {
            oState.SkipWithError("the file was not written");
        }
    }
    oState.counters["triangles"] = static_cast<double>(oTriangulation.GetTrigs().size());
    // Opening with "w" empties the file on each pass, so the size is that of a single export.
    oState.counters["MiB"] = static_cast<double>(std::filesystem::file_size(strPath)) / (1 << 20);
    std::filesystem::remove(strPath);
}
BENCHMARK(BM_StoreMillionTrianglesAsDxf)->Unit(benchmark::kSecond)->Iterations(1);
} // namespace
