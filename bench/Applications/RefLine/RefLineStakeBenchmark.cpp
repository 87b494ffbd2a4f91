// Staking to the line with the total station: one tracked record through the bull's-eye,
// the line's values, the map and the stake page, on a line of 5000 elements and on a
// 50 m straight, beside the instrument's pacing (0.25 s): it must take a small share of
// it. F3 storing a staked point with its stake-out and reference-line results and its
// annotation, beside the same rows written straight into the job file.
#include "StakeBenchJob.h"

#include "REF_RefLineModel.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_StakeoutController.h"
#include "REF_TPS_StakeoutModel.h"

#include "ODM/DbDatabaseC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
using SensorData::PositionC;

// The stake-out of 10012 with the station set up beside the line.
class StakeJobC : public RefLineBench::StakeBenchJobC<REF::TPS::ConfigModelC, REF::TPS::RefTpsStakeoutModelC,
                                                      TBL::SurveyModelC, REF::TPS::RefTpsStakeoutControllerC>
{
public:
    explicit StakeJobC(bool bLong)
        : StakeBenchJobC(bLong, [](ODM::DbDatabaseC&, double dDefined) {
              TPI::InstrumentSetupC::SetCurrent(PositionC(dDefined, -20.0, 100.0, 3, PositionC::CK_Grid), 1.5F);
          })
    {
    }
    ~StakeJobC() { TPI::InstrumentSetupC::ClearCurrent(); }
    StakeJobC(const StakeJobC&) = delete;
    StakeJobC& operator=(const StakeJobC&) = delete;

    // A tracked record of the prism beside the design point.
    void Track(double dShift)
    {
        TPI::MeasDataC oRecord;
        oRecord.m_nMode = TPI::MeasDataC::MODE_Tracking;
        oRecord.m_unFlags = TPI::MeasDataC::FLAG_Angles | TPI::MeasDataC::FLAG_Distance | TPI::MeasDataC::FLAG_Position;
        m_poStake->OnSensorRecord(oRecord, PositionC(m_dDefined + dShift, -1.5, 100.0, 3, PositionC::CK_Grid));
    }
};

void BM_StakeTrackedRecord(benchmark::State& oState)
{
    StakeJobC oJob(oState.range(0) == 1);
    const double dOursUs =
        oJob.TimeRefreshes(oState, [&oJob](double dShift) { oJob.Track(dShift); }, "the position was not evaluated");
    oState.counters["ours_us"] = dOursUs;
    oState.counters["share_of_pacing"] = dOursUs / 250000.0;
}
BENCHMARK(BM_StakeTrackedRecord)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The rows of a staked point written raw: the point, its measurement record, its two
// results with their fields and its annotation, in one transaction.
void WriteRawStakePoint(sqlite3* poDb, int nPoint)
{
    sqlite3_exec(poDb, "BEGIN", nullptr, nullptr, nullptr);
    const std::string strPoint = "INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind, "
                                 "height_kind, flags, point_class, created, modified, code, annotation) VALUES('R" +
                                 std::to_string(nPoint) + "', 4, 10, 100, 3, 0, 0, 0, 0, 1, 0, 0, '', '')";
    sqlite3_exec(poDb, strPoint.c_str(), nullptr, nullptr, nullptr);
    const sqlite3_int64 llPoint = sqlite3_last_insert_rowid(poDb);
    sqlite3_stmt* poField = nullptr;
    sqlite3_prepare_v2(poDb, "INSERT INTO fields(record_id, key, kind, unit, value) VALUES(?, ?, 8, 1, ?)", -1, &poField,
                       nullptr);
    for (const auto& [pszTable, nFields] : {std::pair{"TPSMeasurement", 8}, std::pair{"StakeOutPointResult", 16},
                                           std::pair{"RefLineSurveyResult", 30}})
    {
        const std::string strRecord = "INSERT INTO records(owner_kind, owner_id, table_name, code, time_stamp) VALUES(1, " +
                                      std::to_string(llPoint) + ", '" + pszTable + "', '', 0)";
        sqlite3_exec(poDb, strRecord.c_str(), nullptr, nullptr, nullptr);
        const sqlite3_int64 llRecord = sqlite3_last_insert_rowid(poDb);
        for (int n = 0; n < nFields; ++n)
        {
            const std::string strKey = "_F" + std::to_string(n);
            sqlite3_bind_int64(poField, 1, llRecord);
            sqlite3_bind_text(poField, 2, strKey.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(poField, 3, 1.0);
            sqlite3_step(poField);
            sqlite3_reset(poField);
        }
    }
    sqlite3_finalize(poField);
    const std::string strAnnotation =
        "UPDATE points SET annotation = 'STA0+020.000 R1.500 C0.000' WHERE id = " + std::to_string(llPoint);
    sqlite3_exec(poDb, strAnnotation.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(poDb, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_StoreStakedPoint(benchmark::State& oState)
{
    StakeJobC oJob(false);
    sqlite3* poDb = nullptr;
    sqlite3_open_v2(oJob.m_oJob.GetJobPath().c_str(), &poDb, SQLITE_OPEN_READWRITE, nullptr);
    double dOursUs = 0.0;
    double dSqliteUs = 0.0;
    bool bStored = true;
    int nPoint = 0;
    for (auto _ : oState)
    {
        oJob.Track(0.01);
        oJob.m_poController->UpdateBullsEye();
        oJob.m_poStake->SetPointId(StringC(L"S" + std::to_wstring(++nPoint)));
        // As the difference check's store: no question asked.
        oJob.m_poController->SetStorePending(true);
        const auto tStart = std::chrono::steady_clock::now();
        bStored = oJob.m_poController->Store() && bStored;
        const auto tStored = std::chrono::steady_clock::now();
        WriteRawStakePoint(poDb, nPoint);
        const auto tWritten = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tStored - tStart).count();
        dSqliteUs += std::chrono::duration<double, std::micro>(tWritten - tStored).count();
    }
    sqlite3_close(poDb);
    if (!bStored)
        oState.SkipWithError("a point was not stored");
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_us"] = dOursUs / dRuns;
    oState.counters["sqlite_us"] = dSqliteUs / dRuns;
    oState.counters["ratio"] = dSqliteUs > 0.0 ? dOursUs / dSqliteUs : 0.0;
}
BENCHMARK(BM_StoreStakedPoint)->Unit(benchmark::kMillisecond);
} // namespace
