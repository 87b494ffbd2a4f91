#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include "ABL/DbTransactionGuardC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbStorageC.h"

namespace
{
const int s_nPoints = 10000;
const char* const s_apszKeys[] = {"_CurrentChainage", "_DefinedChainage", "_DeltaChainage", "_DeltaHeight",
                                  "_DeltaOffset",     "_OffsetCLine",     "_StakeDiff1D",    "_StakeDiff2D",
                                  "_StakeDiff3D",     "_StakeDiffEast",   "_StakeDiffNorth", "_CLineHeight"};

class PointResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    const char* GetTableName() const override { return "CVPoints"; }
};

// A measured point as the road application stores it: the point, its point-result
// record with the shared road fields, and a second-DTM record.
void StoreMeasuredPoint(ODM::DbDatabaseC& oDb, int nIndex)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC::Format(L"P%d", nIndex);
    oPoint.m_dEast = 750000.0 + nIndex;
    oPoint.m_dNorth = 250000.0 + nIndex;
    oPoint.m_dHeight = 340.0;
    const ODM::DbObjectC oRef = oDb.StorePoint(oPoint);
    PointResultAccessorC oAccessor;
    oAccessor.Attach(oRef.GetHandle());
    for (const char* pszKey : s_apszKeys)
    {
        oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, nIndex * 0.001, ODM::UK_Length));
    }
    oAccessor.SetField("_CutFill", ODM::DbVariantC(ODM::VT_Text, "Cut", -1));
    oDb.CreateRecord(oRef, "CV2ndDTMPoints")
        .SetField("_2nd_DTM_Height", ODM::DbVariantC(ODM::VT_Double, 339.5, ODM::UK_Length));
}

// The reference: the same rows written straight through SQLite into a job of the same
// schema with the same pragmas, one prepared statement per row.
class RawWriterC
{
public:
    explicit RawWriterC(const std::string& strPath)
    {
        sqlite3_open_v2(strPath.c_str(), &m_poSql, SQLITE_OPEN_READWRITE, nullptr);
        for (const char* pszPragma : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA recursive_triggers = ON"})
        {
            sqlite3_exec(m_poSql, pszPragma, nullptr, nullptr, nullptr);
        }
        m_poPoint = Prepare("INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind, height_kind, "
                            "flags, point_class, created, modified, code, annotation) "
                            "VALUES(?1, ?2, ?3, ?4, 3, 0, 0, 0, 0, 0, ?5, ?5, '', '')");
        m_poRecord = Prepare("INSERT INTO records(owner_kind, owner_id, table_name, code, time_stamp) VALUES(1, ?1, ?2, '', ?3)");
        m_poField = Prepare("INSERT OR REPLACE INTO fields(record_id, key, kind, unit, value) VALUES(?1, ?2, ?3, ?4, ?5)");
    }
    ~RawWriterC()
    {
        for (sqlite3_stmt* poStmt : {m_poPoint, m_poRecord, m_poField})
        {
            sqlite3_finalize(poStmt);
        }
        sqlite3_close(m_poSql);
    }
    RawWriterC(const RawWriterC&) = delete;
    RawWriterC& operator=(const RawWriterC&) = delete;

    void Exec(const char* pszSql) { sqlite3_exec(m_poSql, pszSql, nullptr, nullptr, nullptr); }

    void StorePoint(int nIndex)
    {
        const std::string strName = "P" + std::to_string(nIndex);
        const double dNow = 46000.0 + nIndex;
        sqlite3_bind_text(m_poPoint, 1, strName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(m_poPoint, 2, 750000.0 + nIndex);
        sqlite3_bind_double(m_poPoint, 3, 250000.0 + nIndex);
        sqlite3_bind_double(m_poPoint, 4, 340.0);
        sqlite3_bind_double(m_poPoint, 5, dNow);
        Run(m_poPoint);
        const sqlite3_int64 llPoint = sqlite3_last_insert_rowid(m_poSql);
        const sqlite3_int64 llResult = InsertRecord(llPoint, "CVPoints", dNow);
        for (const char* pszKey : s_apszKeys)
        {
            InsertField(llResult, pszKey, ODM::VT_Double, ODM::UK_Length, nIndex * 0.001);
        }
        sqlite3_bind_int64(m_poField, 1, llResult);
        sqlite3_bind_text(m_poField, 2, "_CutFill", -1, SQLITE_STATIC);
        sqlite3_bind_int(m_poField, 3, ODM::VT_Text);
        sqlite3_bind_int(m_poField, 4, 0);
        sqlite3_bind_text(m_poField, 5, "Cut", -1, SQLITE_STATIC);
        Run(m_poField);
        InsertField(InsertRecord(llPoint, "CV2ndDTMPoints", dNow), "_2nd_DTM_Height", ODM::VT_Double, ODM::UK_Length, 339.5);
    }

private:
    sqlite3_stmt* Prepare(const char* pszSql)
    {
        sqlite3_stmt* poStmt = nullptr;
        sqlite3_prepare_v2(m_poSql, pszSql, -1, &poStmt, nullptr);
        return poStmt;
    }
    static void Run(sqlite3_stmt* poStmt)
    {
        sqlite3_step(poStmt);
        sqlite3_reset(poStmt);
    }
    sqlite3_int64 InsertRecord(sqlite3_int64 llOwner, const char* pszTable, double dNow)
    {
        sqlite3_bind_int64(m_poRecord, 1, llOwner);
        sqlite3_bind_text(m_poRecord, 2, pszTable, -1, SQLITE_STATIC);
        sqlite3_bind_double(m_poRecord, 3, dNow);
        Run(m_poRecord);
        return sqlite3_last_insert_rowid(m_poSql);
    }
    void InsertField(sqlite3_int64 llRecord, const char* pszKey, int nKind, int nUnit, double dValue)
    {
        sqlite3_bind_int64(m_poField, 1, llRecord);
        sqlite3_bind_text(m_poField, 2, pszKey, -1, SQLITE_STATIC);
        sqlite3_bind_int(m_poField, 3, nKind);
        sqlite3_bind_int(m_poField, 4, nUnit);
        sqlite3_bind_double(m_poField, 5, dValue);
        Run(m_poField);
    }

    sqlite3* m_poSql = nullptr;
    sqlite3_stmt* m_poPoint = nullptr;
    sqlite3_stmt* m_poRecord = nullptr;
    sqlite3_stmt* m_poField = nullptr;
};

using ClockT = std::chrono::steady_clock;

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

// Ours into one new job and the reference into another, in alternating blocks of 500
// points so that both meet the same load of the card (a shared disk's sync times vary
// tenfold from one minute to the next).
void StorePoints(benchmark::State& oState)
{
    const int nBatch = static_cast<int>(oState.range(0));
    constexpr int nBlock = 500;
    char szTemplate[] = "/tmp/tmqdb-bench-XXXXXX";
    const std::string strRoot = mkdtemp(szTemplate);
    ODM::DbStorageC::SetDataRoot(strRoot);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nJob = 0;
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    for (auto _ : oState)
    {
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(StringC::Format(L"Bench%d", nJob++), ODM::DbDatabaseC::OM_OpenOrCreate);
        std::string strPath;
        {
            ODM::DbDatabaseC oRawJob(&oConnection);
            oRawJob.OpenJob(StringC::Format(L"Bench%d", nJob++), ODM::DbDatabaseC::OM_OpenOrCreate);
            strPath = oRawJob.GetJobPath();
        }
        RawWriterC oRaw(strPath);
        for (int nFirst = 0; nFirst < s_nPoints; nFirst += nBlock)
        {
            const int nEnd = std::min(s_nPoints, nFirst + nBlock);
            const ClockT::time_point oStart = ClockT::now();
            for (int n = nFirst; n < nEnd; n += nBatch)
            {
                ABL::DbTransactionGuardC oGuard(1, 0);
                for (int m = n; m < n + nBatch && m < nEnd; ++m)
                {
                    StoreMeasuredPoint(oDb, m);
                }
                oGuard.Commit();
            }
            const ClockT::time_point oMiddle = ClockT::now();
            for (int n = nFirst; n < nEnd; n += nBatch)
            {
                oRaw.Exec("BEGIN");
                for (int m = n; m < n + nBatch && m < nEnd; ++m)
                {
                    oRaw.StorePoint(m);
                }
                oRaw.Exec("COMMIT");
            }
            oReference += ClockT::now() - oMiddle;
            oOurs += oMiddle - oStart;
        }
    }
    oState.SetItemsProcessed(oState.iterations() * s_nPoints);
    oState.counters["points"] = s_nPoints;
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["sqlite_ms"] = Milliseconds(oReference) / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
    std::filesystem::remove_all(strRoot);
}
} // namespace

// One transaction per point, as the measuring screen stores; then batches of 50.
BENCHMARK(StorePoints)->Arg(1)->Arg(50)->ArgName("points_per_transaction")->Iterations(1)->Unit(benchmark::kMillisecond);
