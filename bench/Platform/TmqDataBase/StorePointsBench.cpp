/*
 * Times the same 10,000 measured points stored twice, through the ODM classes and as rows written
 * by RawJobWriterC, and reports both times and their ratio. The two store functions derive the
 * values from the point's index and share one key list, so a field added to one must be added to
 * the other or the ratio compares unequal work. StorePoints opens a job for each side, hands the
 * path of the second to the raw writer, then lets the sides take turns and adds up the time of
 * each separately.
 */
#include "RawJobWriterC.h"

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultAccessorC.h"
#include "ODM/DbStorageC.h"

namespace
{
const int s_nPoints = 10000;
// Both sides loop over these twelve keys; with _CutFill and _2nd_DTM_Height a point costs 14
// fields in two records on either side.
const char* const s_apszKeys[] = {"_CurrentChainage", "_DefinedChainage", "_DeltaChainage", "_DeltaHeight",
                                  "_DeltaOffset",     "_OffsetCLine",     "_StakeDiff1D",    "_StakeDiff2D",
                                  "_StakeDiff3D",     "_StakeDiffEast",   "_StakeDiffNorth", "_CLineHeight"};

class PointResultAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    // Has to stay the name StoreRawPoint gives its first record, or the two jobs hold different
    // rows.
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

// The reference: the same rows written straight through SQLite.
void StoreRawPoint(RawJobWriterC& oRaw, int nIndex)
{
    const double dNow = 46000.0 + nIndex;
    const sqlite3_int64 llPoint =
        oRaw.InsertPoint("P" + std::to_string(nIndex), 750000.0 + nIndex, 250000.0 + nIndex, 340.0, dNow);
    const sqlite3_int64 llResult = oRaw.InsertRecord(llPoint, "CVPoints", dNow);
    for (const char* pszKey : s_apszKeys)
    {
        oRaw.InsertField(llResult, pszKey, ODM::DbVariantC(ODM::VT_Double, nIndex * 0.001, ODM::UK_Length));
    }
    oRaw.InsertField(llResult, "_CutFill", ODM::DbVariantC(ODM::VT_Text, "Cut", -1));
    oRaw.InsertField(oRaw.InsertRecord(llPoint, "CV2ndDTMPoints", dNow), "_2nd_DTM_Height",
                     ODM::DbVariantC(ODM::VT_Double, 339.5, ODM::UK_Length));
}

using ClockT = std::chrono::steady_clock;

double Milliseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::milli>(oTime).count(); }

// Ours into one new job and the reference into another, in alternating blocks of 500
// points so that both meet the same load of the card (a shared disk's sync times vary
// tenfold from one minute to the next).
void StorePoints(benchmark::State& oState)
{
    const int nBatch = static_cast<int>(oState.range(0));
    constexpr int nBlock = 500;
    // mkdtemp writes the generated name over the X's, so this must be a writable array and not a
    // pointer to a literal.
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
        // Each pass uses two numbers, at first Bench0 here and Bench1 for the raw job, so in the
        // fresh folder OM_OpenOrCreate meets no earlier job's rows.
        oDb.OpenJob(StringC::Format(L"Bench%d", nJob++), ODM::DbDatabaseC::OM_OpenOrCreate);
        std::string strPath;
        {
            // This object only creates the job and tells its path. It is destroyed at the end of
            // the block, before oRaw is made on that path.
            ODM::DbDatabaseC oRawJob(&oConnection);
            oRawJob.OpenJob(StringC::Format(L"Bench%d", nJob++), ODM::DbDatabaseC::OM_OpenOrCreate);
            strPath = oRawJob.GetJobPath();
        }
        RawJobWriterC oRaw(strPath);
        for (int nFirst = 0; nFirst < s_nPoints; nFirst += nBlock)
        {
            const int nEnd = std::min(s_nPoints, nFirst + nBlock);
            const ClockT::time_point oStart = ClockT::now();
            for (int n = nFirst; n < nEnd; n += nBatch)
            {
                ABL::DbTransactionGuardC oGuard(1, 0);
                // The second test ends a batch at the block's end: 50 gives ten transactions per
                // block, while 300 would give one of 300 points and one of 200.
                for (int m = n; m < n + nBatch && m < nEnd; ++m)
                {
                    StoreMeasuredPoint(oDb, m);
                }
                oGuard.Commit();
            }
            // One reading ends our side and starts the reference; the commits lie inside the
            // measured spans on both sides.
            const ClockT::time_point oMiddle = ClockT::now();
            for (int n = nFirst; n < nEnd; n += nBatch)
            {
                oRaw.Exec("BEGIN");
                for (int m = n; m < n + nBatch && m < nEnd; ++m)
                {
                    StoreRawPoint(oRaw, m);
                }
                oRaw.Exec("COMMIT");
            }
            oReference += ClockT::now() - oMiddle;
            oOurs += oMiddle - oStart;
        }
    }
    oState.SetItemsProcessed(oState.iterations() * s_nPoints);
    oState.counters["points"] = s_nPoints;
    // The benchmark's own time spans both sides and the opening of the jobs, so the comparison has
    // to be read from these counters. A ratio of 1.5 means ours took half as long again as the
    // reference.
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["sqlite_ms"] = Milliseconds(oReference) / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
    std::filesystem::remove_all(strRoot);
}
} // namespace

// One transaction per point, as the measuring screen stores; then batches of 50.
BENCHMARK(StorePoints)->Arg(1)->Arg(50)->ArgName("points_per_transaction")->Iterations(1)->Unit(benchmark::kMillisecond);
