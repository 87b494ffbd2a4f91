// Staking to the line with the total station: one tracked record through the bull's-eye,
// the line's values, the map and the stake page, on a line of 5000 elements and on a
// 50 m straight, beside the instrument's pacing (0.25 s): it must take a small share of
// it. F3 storing a staked point with its stake-out and reference-line results and its
// annotation, beside the same rows written straight into the job file.
#include "RawRefLinePoint.h"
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

// The records a staked point is stored with: its measurement and its two results, with
// as many fields as theirs.
std::vector<RefLineBench::RawRecordT> StakeRows()
{
    std::vector<RefLineBench::RawRecordT> vecRecords;
    for (const auto& [pszTable, nFields] : {std::pair{"TPSMeasurement", 8}, std::pair{"StakeOutPointResult", 16},
                                           std::pair{"RefLineSurveyResult", 30}})
    {
        std::vector<std::string> vecKeys;
        for (int n = 0; n < nFields; ++n)
            vecKeys.push_back("_F" + std::to_string(n));
        vecRecords.emplace_back(pszTable, vecKeys);
    }
    return vecRecords;
}

void BM_StoreStakedPoint(benchmark::State& oState)
{
    StakeJobC oJob(false);
    const std::vector<RefLineBench::RawRecordT> vecRows = StakeRows();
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
        RefLineBench::WriteRawPoint(poDb, nPoint, vecRows, "STA0+020.000 R1.500 C0.000");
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
