// The references list of a job of 10^4 lines and areas: a rebuild and the outdated check,
// beside a raw SQLite select of the same names in name order.
#include "GTK_Model.h"
#include "GTK_ReferencesListIterator.h"

#include "../../Common/BenchJobC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>

namespace
{
using Clock = std::chrono::steady_clock;

// The steady clock never steps back, so a change of the system time cannot make a span negative.
double Milliseconds(Clock::time_point oStart)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - oStart).count();
}

// Lines of three vertices and triangular areas, alternating, as an import writes them.
void FillJob(ODM::DbDatabaseC& oJob, int nFeatures)
{
    // All features go into one transaction, so the job pays for one commit and not for one per
    // feature.
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    for (int i = 0; i < nFeatures; ++i)
    {
        const double dX = i * 10.0;
        ODM::DbFeatureC oFeature;
        // 7919 is prime and does not divide 10000, so the remainders are a permutation: each name
        // occurs once, yet out of insertion order (F00000, F07919, F05838, ...). The list and the
        // raw select therefore both have sorting to do. A count divisible by 7919 would give
        // duplicate names.
        oFeature.SetName(StringC::Format(L"F%05d", (i * 7919) % nFeatures));
        if (i % 2 == 0)
        {
            oFeature.SetGeometry(ODM::DbFeatureC::GK_Line, {{dX, 0.0}, {dX, 10.0}, {dX + 5.0, 20.0}});
        }
        else
        {
            oFeature.SetGeometry(ODM::DbFeatureC::GK_Area, {{dX, 0.0}, {dX + 5.0, 0.0}, {dX + 5.0, 5.0}});
        }
        oJob.InsertFeature(oFeature);
    }
    oTransaction.Commit();
}

size_t RawNames(const std::string& strPath)
{
    sqlite3* poSql = nullptr;
    sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poSelect = nullptr;
    sqlite3_prepare_v2(poSql, "SELECT name FROM features ORDER BY name", -1, &poSelect, nullptr);
    size_t nBytes = 0;
    while (sqlite3_step(poSelect) == SQLITE_ROW)
    {
        // Asking for the length of each name makes SQLite produce the column, and the sum gives
        // the caller a result that depends on all rows.
        nBytes += static_cast<size_t>(sqlite3_column_bytes(poSelect, 0));
    }
    sqlite3_finalize(poSelect);
    sqlite3_close(poSql);
    return nBytes;
}

void BM_ReferencesList(benchmark::State& oState)
{
    BenchJobC oBench("gtk-bench-references", BenchJobC::F_Framework);
    ODM::DbDatabaseC& oJob = oBench.OpenJob(L"Bench");
    const int nFeatures = static_cast<int>(oState.range(0));
    FillJob(oJob, nFeatures);
    // The model is counted by reference: this AddRef is matched by the Release at the end, so the
    // model outlives the list built on it.
    auto* poModel = new GTK::GtkModelC;
    poModel->AddRef();
    poModel->m_bExcludeAreas = false;
    poModel->SetDatabase(&oJob);
    auto poList = std::make_unique<GTK::GtkReferencesListIteratorC>(poModel);
    double dRebuild = 0.0;
    double dOutdated = 0.0;
    double dRaw = 0.0;
    for (auto _ : oState)
    {
        Clock::time_point oStart = Clock::now();
        poList->Refresh(true);
        dRebuild += Milliseconds(oStart);
        oStart = Clock::now();
        // Nothing changes the job between the rebuild and this check, so the answer has to be
        // false; true is treated as a failure below.
        const bool bOutdated = poList->IsListOutdated();
        dOutdated += Milliseconds(oStart);
        oStart = Clock::now();
        // Every round opens its own connection, so the raw time holds opening the file and
        // preparing the statement as well as the select.
        benchmark::DoNotOptimize(RawNames(oJob.GetJobPath()));
        dRaw += Milliseconds(oStart);
        if (poList->GetItemCount() != nFeatures || bOutdated)
        {
            oState.SkipWithError("the list does not hold every line and area");
            break;
        }
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["rebuild_ms"] = dRebuild / dRuns;
    oState.counters["outdated_ms"] = dOutdated / dRuns;
    oState.counters["sqlite_ms"] = dRaw / dRuns;
    oState.counters["ratio"] = dRaw > 0.0 ? dRebuild / dRaw : 0.0;
    // The list goes first because it was built on the model; then the model lets go of the job,
    // which oBench still holds until the function returns.
    poList.reset();
    poModel->SetDatabase(nullptr);
    poModel->Release();
}
BENCHMARK(BM_ReferencesList)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
