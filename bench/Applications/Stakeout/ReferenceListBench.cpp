// The reference list on a job of 10^4 reference lines and 10^4 arcs: read afresh, counted,
// searched by name and walked through, beside SQLite's own query of the same names.
#include "../../Common/BenchJobC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTransactionC.h"
#include "STO_ManageReferenceListIterator.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace
{
constexpr int REFERENCES = 10000;
// The list's trace lines are the framework log's, not the bench's output.
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);

class ReferenceJobC
{
public:
    // m_poJob is initialised from m_oBench, which works because m_oBench is declared first;
    // swapping the two members would open the job on an object not yet built.
    ReferenceJobC() : m_oBench("sto-refbench"), m_poJob(&m_oBench.OpenJob(L"Refs"))
    {
        // One transaction around the 20,000 inserts spares a commit for each of them. It is
        // committed before anyone can ask for File(), so a second connection to the database sees
        // all the rows.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        // Even numbers make lines and odd ones arcs: n = 6 gives L00003 of type 4, n = 7 gives
        // A00003 of type 5, and the last, n = 19999, gives A09999.
        for (int n = 0; n < 2 * REFERENCES; ++n)
        {
            ODM::DbFeatureC oFeature;
            oFeature.SetName(StringC::Format(n % 2 == 0 ? L"L%05d" : L"A%05d", n / 2));
            oFeature.SetType(n % 2 == 0 ? 4 : 5);
            oFeature.GetRecord()->SetTableName(n % 2 == 0 ? "ReferenceLines" : "ReferenceArcs");
            oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline, {{0.0, 0.0}, {10.0, 0.0}});
            m_poJob->InsertFeature(oFeature);
        }
        oTransaction.Commit();
        m_strFile = m_oBench.GetRoot().string() + "/LocalMemory/Refs.tdb";
    }
    ODM::DbDatabaseC* Job() const { return m_poJob; }
    const std::string& File() const { return m_strFile; }

private:
    // Owns the job that m_poJob points to, so the job lives as long as this object.
    BenchJobC m_oBench;
    ODM::DbDatabaseC* m_poJob;
    std::string m_strFile;
};

ReferenceJobC& Job()
{
    // Made by whichever benchmark asks first and then shared by the rest, which only read from it;
    // a benchmark that changed the job would change the figures of those after it.
    static ReferenceJobC s_oJob;
    return s_oJob;
}

void BM_ReferenceListRefresh(benchmark::State& oState)
{
    // The list is made outside the loop, so only Refresh and the count are timed.
    STO::ManageReferenceListIteratorC oList(false, Job().Job());
    for (auto _ : oState)
    {
        oList.Refresh();
        benchmark::DoNotOptimize(oList.GetItemCount());
    }
}
BENCHMARK(BM_ReferenceListRefresh)->Unit(benchmark::kMillisecond);

void BM_ReferenceListCount(benchmark::State& oState)
{
    STO::ManageReferenceListIteratorC oList(false, Job().Job());
    for (auto _ : oState)
        benchmark::DoNotOptimize(oList.GetItemCount());
}
BENCHMARK(BM_ReferenceListCount);

void BM_ReferenceListSearch(benchmark::State& oState)
{
    // A09999 is the last arc written, so the search looks for a name that exists.
    STO::ManageReferenceListIteratorC oList(true, Job().Job());
    for (auto _ : oState)
        benchmark::DoNotOptimize(oList.Search(StringC(L"A09999"), false));
}
BENCHMARK(BM_ReferenceListSearch)->Unit(benchmark::kMicrosecond);

// Every entry's name, as a table draws its rows.
void BM_ReferenceListWalk(benchmark::State& oState)
{
    STO::ManageReferenceListIteratorC oList(false, Job().Job());
    for (auto _ : oState)
    {
        size_t nChars = 0;
        // Each pass has to set the position again, since the pass before ran until Next returned
        // false. The do loop reads an entry before it moves on, which relies on the list not being
        // empty.
        oList.GoToEnd(false);
        do
        {
            nChars += oList.GetElementStr().Length();
        } while (oList.Next());
        benchmark::DoNotOptimize(nChars);
    }
}
BENCHMARK(BM_ReferenceListWalk)->Unit(benchmark::kMillisecond);

// The bound: SQLite reading the same names in name order.
void BM_ReferenceNamesRawSqlite(benchmark::State& oState)
{
    sqlite3* poDb = nullptr;
    // A second, read-only connection straight to the job's file, past the ODM classes.
    sqlite3_open_v2(Job().File().c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poQuery = nullptr;
    // Type 4 is what ReferenceJobC gives the lines, so this returns the 10,000 L names and none of
    // the arcs. It is prepared once, so the loop measures the running of the query and not its
    // parsing.
    sqlite3_prepare_v2(poDb, "SELECT name FROM features WHERE type = 4 ORDER BY name", -1, &poQuery, nullptr);
    for (auto _ : oState)
    {
        size_t nChars = 0;
        while (sqlite3_step(poQuery) == SQLITE_ROW)
            nChars += static_cast<size_t>(sqlite3_column_bytes(poQuery, 0));
        // Takes the statement back to its first row for the next iteration.
        sqlite3_reset(poQuery);
        benchmark::DoNotOptimize(nChars);
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(poQuery);
    sqlite3_close(poDb);
}
BENCHMARK(BM_ReferenceNamesRawSqlite)->Unit(benchmark::kMillisecond);
} // namespace
