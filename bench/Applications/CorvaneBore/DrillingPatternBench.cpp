// BM_ReadDrillingPattern: the drilling pattern read from a data job of 10^5 grid points and
// 500 pattern points with their own records, as the automatic face stake-out's set-up reads
// it at every opening, beside the plain read of the same job (the point query, then every
// point and its own record loaded); within 1.5 times of it (ratio_to_plain).
#include "../../Common/BenchJobC.h"
#include "ABL/AppSystemInfoC.h"
#include "CVN_ShotDiagramContainer.h"
#include "CV_JobSelectionInfo.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <string>

namespace
{
// Laid out as 1000 columns by 100 rows, so the pattern points are 500 among 100500.
constexpr int GRID_POINTS = 100000;
constexpr int PATTERN_POINTS = 500;

void WriteDataJob(ODM::DbDatabaseC& oJob)
{
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(1, 0);
    for (int n = 0; n < GRID_POINTS; ++n)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC::FromUtf8("G" + std::to_string(n));
        // The column is n % 1000 and the row n / 1000 in whole numbers: n = 12345 gives east
        // 2600345 and north 1200012.
        oPoint.m_dEast = 2600000.0 + n % 1000;
        oPoint.m_dNorth = 1200000.0 + n / 1000;
        oPoint.m_dHeight = 400.0;
        oJob.StorePoint(oPoint);
    }
    for (int n = 0; n < PATTERN_POINTS; ++n)
    {
        // The points run once round the centre (0, 2) while the radius cycles through 1 to 5: n =
        // 7 lies at radius 3 and angle 0.088.
        const double dAngle = 2.0 * std::numbers::pi * n / PATTERN_POINTS;
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC::FromUtf8("H" + std::to_string(n));
        oPoint.m_dEast = (1.0 + n % 5) * std::cos(dAngle);
        oPoint.m_dNorth = 2.0 + (1.0 + n % 5) * std::sin(dAngle);
        // Only the pattern points set these two kinds; the grid points keep the defaults of
        // DbPointS.
        oPoint.m_nDatumKind = 1;
        oPoint.m_nCoordSystemKind = 3;
        ODM::DbVariantC oFlag;
        // False for multiples of 7, which is 72 of the 500 points. The benchmark still expects a
        // count of 500, so unselected points must be read too.
        oFlag.SetBool(n % 7 != 0);
        oJob.CreateRecord(oJob.StorePoint(oPoint), "").SetField(CVN::ShotDiagramContainerC::SELECTED_FIELD, oFlag);
    }
    oTransaction.Commit();
}

// Returns the number of records found, which gives the caller a result to keep alive, so the loop
// cannot be optimised away.
size_t ReadPlain(ODM::DbDatabaseC& oJob)
{
    ODM::DbTransactionC oTransaction;
    oTransaction.Begin(0, 0);
    size_t nRecords = 0;
    for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
    {
        ODM::DbPointS oPoint;
        oJob.LoadPoint(oRef, oPoint);
        nRecords += oJob.FindRecord(oRef, "").IsNull() ? 0 : 1;
    }
    oTransaction.Commit();
    return nRecords;
}

void BM_ReadDrillingPattern(benchmark::State& oState)
{
    BenchJobC oBench("bench-tunnel-pattern");
    ODM::DbDatabaseC& oJob = oBench.OpenJob(L"Face");
    WriteDataJob(oJob);
    oBench.SetAppJob(ABL::AppSystemInfoC::JM_DataJob, oJob);
    // ReadPointsFromJbx takes no job, so the data job has to be set and chosen before the first
    // read.
    CV::JobSelectionInfoC::Instance()->SetUseDataJob(true);
    const GMP::RefCountPtrC<CVN::ShotDiagramContainerC> spPattern(new CVN::ShotDiagramContainerC());
    double dPatternMs = 0.0;
    double dPlainMs = 0.0;
    for (auto _ : oState)
    {
        const auto oStart = std::chrono::steady_clock::now();
        // The same container is read in each round and must hold exactly 500 points again, so a
        // read that appended, or let grid points through, ends the benchmark.
        if (!spPattern->ReadPointsFromJbx() || spPattern->GetCount() != PATTERN_POINTS)
        {
            oState.SkipWithError("the pattern was not read");
            break;
        }
        // One time stamp ends the pattern read and starts the plain one.
        const auto oMiddle = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ReadPlain(oJob));
        dPatternMs += std::chrono::duration<double, std::milli>(oMiddle - oStart).count();
        dPlainMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - oMiddle).count();
    }
    oState.counters["pattern_ms"] = dPatternMs / static_cast<double>(oState.iterations());
    oState.counters["plain_ms"] = dPlainMs / static_cast<double>(oState.iterations());
    oState.counters["ratio_to_plain"] = dPlainMs > 0.0 ? dPatternMs / dPlainMs : 0.0;
    // Drops the singleton, so the choice of the data job does not reach a later benchmark.
    CV::JobSelectionInfoC::DeleteInstance();
}
BENCHMARK(BM_ReadDrillingPattern)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
