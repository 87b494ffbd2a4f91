// The fix-point table of a rail job of 10^4 points, 200 of them fix points: the table's
// rows filled (each fix point loaded with its record) beside the same points walked with
// the framework's point list of the same filter (ratio at most 3).
#include "CVL_SelectFixPointModel.h"
#include "CVL_SelectFixPtDynListCtrl.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointListIteratorC.h"
#include "Common/TextDatabaseC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{
using ClockT = std::chrono::steady_clock;
constexpr int POINTS = 10000;
// Stored in addition to the POINTS plain ones and under ids of their own, FP0 to FP199, which
// makes one fix point for every 50 plain points.
constexpr int FIX_POINTS = 200;

// A rail job of its own in a data folder of its own, the folder before given back after.
class FixPointJobC
{
public:
    // The old data root is saved in the initialiser, before the body replaces it. The new root is
    // set before the connection opens, so that the job is created in the temporary folder.
    FixPointJobC() : m_strRootBefore(ODM::DbStorageC::GetDataRoot())
    {
        // mkdtemp writes the final name into this buffer, so it has to be a modifiable array and
        // not a pointer to a literal.
        char szTemplate[] = "/tmp/fix-point-bench-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"RailFixPts"), ODM::DbDatabaseC::OM_OpenOrCreate);
        Fill();
    }
    // Goes in reverse: job, connection, old data root, and the folder only when nothing has it
    // open any more.
    ~FixPointJobC()
    {
        m_oJob.Close();
        m_oConnection.Close();
        ODM::DbStorageC::SetDataRoot(m_strRootBefore);
        std::filesystem::remove_all(m_strRoot);
    }
    // A copy would delete the same folder a second time and put the data root back too early.
    FixPointJobC(const FixPointJobC&) = delete;
    FixPointJobC& operator=(const FixPointJobC&) = delete;

    ODM::DbDatabaseC& Job() { return m_oJob; }

private:
    // Every 50th point a fix point.
    void Fill()
    {
        CVL::SelectFixPointModelC oModel(&m_oJob, nullptr);
        // Covers the plain points only; the fix points go in after the commit, one by one through
        // the model.
        ABL::DbTransactionC oTransaction(1, 0);
        for (int n = 0; n < POINTS; ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC(std::to_wstring(n));
            oPoint.m_dEast = n;
            m_oJob.StorePoint(oPoint);
        }
        oTransaction.Commit();
        for (int n = 0; n < FIX_POINTS; ++n)
        {
            // Clears the entries of the previous fix point before the next is set. The reference
            // rail runs 0, 1, 2 and round again, the offset from 0 to 1.99.
            oModel.ResetForNewPoint();
            oModel.SetPointId(StringC(L"FP" + std::to_wstring(n)));
            oModel.SetOffset(0.01 * n);
            oModel.SetRefRail(n % 3);
            oModel.StoreNewPtToRailJob();
        }
    }

    std::string m_strRootBefore;
    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
};

void BM_FixPointTable(benchmark::State& oState)
{
    FixPointJobC oJob;
    auto* poModel = new CVL::SelectFixPointModelC(&oJob.Job(), nullptr);
    CVL::SelectFixPtDynListCtrlC oList(poModel);
    ClockT::duration oTable{};
    ClockT::duration oPlain{};
    size_t nRows = 0;
    size_t nWalked = 0;
    for (auto _ : oState)
    {
        ClockT::time_point oStart = ClockT::now();
        oList.Refresh(true);
        oTable += ClockT::now() - oStart;
        nRows = oList.GetRowCount();
        oStart = ClockT::now();
        // Creating the iterator is timed as well, so the plain walk pays for its own selection
        // just as Refresh does.
        std::unique_ptr<ABL::PointListIteratorC> poPlain(CVL::SelectFixPointModelC::CreateFixPointIterator(&oJob.Job()));
        nWalked = 0;
        // The iterator already stands on its first point, so the element is read before Next moves
        // on, and an empty list skips the loop.
        for (bool bMore = !poPlain->IsEmpty(); bMore; bMore = poPlain->Next())
        {
            benchmark::DoNotOptimize(poPlain->GetElementStr());
            ++nWalked;
        }
        oPlain += ClockT::now() - oStart;
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["table_ms"] = std::chrono::duration<double, std::milli>(oTable).count() / dIterations;
    oState.counters["plain_ms"] = std::chrono::duration<double, std::milli>(oPlain).count() / dIterations;
    // Taken from the totals, as the number of passes cancels out.
    oState.counters["ratio"] = std::chrono::duration<double>(oTable).count() / std::chrono::duration<double>(oPlain).count();
    oState.counters["rows"] = static_cast<double>(nRows);
    // Stands beside the rows counter to show whether table and plain walk covered the same number
    // of points.
    oState.counters["walked"] = static_cast<double>(nWalked);
}
BENCHMARK(BM_FixPointTable)->Unit(benchmark::kMillisecond);
} // namespace
