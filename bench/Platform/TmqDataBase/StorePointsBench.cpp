#include <benchmark/benchmark.h>
#include <unistd.h>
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
    static const char* const s_apszKeys[] = {"_CurrentChainage", "_DefinedChainage", "_DeltaChainage", "_DeltaHeight",
                                             "_DeltaOffset",     "_OffsetCLine",     "_StakeDiff1D",    "_StakeDiff2D",
                                             "_StakeDiff3D",     "_StakeDiffEast",   "_StakeDiffNorth", "_CLineHeight"};
    for (const char* pszKey : s_apszKeys)
    {
        oAccessor.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, nIndex * 0.001, ODM::UK_Length));
    }
    oAccessor.SetField("_CutFill", ODM::DbVariantC(ODM::VT_Text, "Cut", -1));
    oDb.CreateRecord(oRef, "CV2ndDTMPoints")
        .SetField("_2nd_DTM_Height", ODM::DbVariantC(ODM::VT_Double, 339.5, ODM::UK_Length));
}

void StorePoints(benchmark::State& oState)
{
    const int nBatch = static_cast<int>(oState.range(0));
    char szTemplate[] = "/tmp/tmqdb-bench-XXXXXX";
    const std::string strRoot = mkdtemp(szTemplate);
    ODM::DbStorageC::SetDataRoot(strRoot);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nJob = 0;
    for (auto _ : oState)
    {
        const StringC strJob = StringC::Format(L"Bench%d", nJob++);
        ODM::DbDatabaseC oDb(&oConnection);
        oDb.OpenJob(strJob, ODM::DbDatabaseC::OM_OpenOrCreate);
        for (int n = 0; n < s_nPoints; n += nBatch)
        {
            ABL::DbTransactionGuardC oGuard(1, 0);
            for (int m = n; m < n + nBatch && m < s_nPoints; ++m)
            {
                StoreMeasuredPoint(oDb, m);
            }
            oGuard.Commit();
        }
    }
    oState.SetItemsProcessed(oState.iterations() * s_nPoints);
    oState.counters["points"] = s_nPoints;
    std::filesystem::remove_all(strRoot);
}
} // namespace

// One transaction per point, as the measuring screen stores; then batches of 50.
BENCHMARK(StorePoints)->Arg(1)->Arg(50)->ArgName("points_per_transaction")->Iterations(1)->Unit(benchmark::kMillisecond);
