// Staking to the line with the total station: one tracked record through the bull's-eye,
// the line's values, the map and the stake page, on a line of 5000 elements and on a
// 50 m straight, beside the instrument's pacing (0.25 s): it must take a small share of
// it. F3 storing a staked point with its stake-out and reference-line results and its
// annotation, beside the same rows written straight into the job file.
#include "REF_RefLineModel.h"
#include "REF_TPS_ConfigModel.h"
#include "REF_TPS_StakeoutController.h"
#include "REF_TPS_StakeoutModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/JobHelperC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ApplicationC.h"
#include "GUI/ClockC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "STO_StakePageDialog.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/MeasDataC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

namespace
{
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
constexpr unsigned long LOCAL = ABL::AppSystemInfoC::eLocalMemory;
constexpr int ELEMENTS = 5000;
using SensorData::PositionC;

// A job with a line of 5000 straights and arcs winding on and a 50 m straight; the
// stake-out of 10012 on it, with the station set up beside the line.
class StakeJobC
{
public:
    explicit StakeJobC(bool bLong)
    {
        char szTemplate[] = "/tmp/refline-stake-bench-XXXXXX";
        m_strRoot = mkdtemp(szTemplate);
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_strRoot);
        ODM::DbStorageC::SetDataRoot(m_strRoot);
        GUI::ClockC::Instance().SetVirtual(true);
        m_oConnection.Open(LOCAL);
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Stake"), ODM::DbDatabaseC::OM_OpenOrCreate);
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->SetJob(lKind, &m_oJob, m_oJob.GetJobInfo(), LOCAL);
        GMP::Polyline2DC oShape;
        double dLength = 50.0;
        if (bLong)
        {
            dLength = 0.0;
            for (int n = 0; n < ELEMENTS; n += 2)
            {
                oShape.AddSegment(GMP::LineC(GMP::Point3DC(dLength, 0.0), GMP::Point3DC(dLength + 10.0, 0.0)));
                GMP::CircularArcC oArc;
                oArc.Create(GMP::Point3DC(dLength + 10.0, 0.0), GMP::Point3DC(dLength + 20.0, 0.0), 5.0, n % 4 == 0);
                oShape.AddSegment(oArc);
                dLength += 10.0 + oArc.GetLength();
            }
        }
        else
        {
            oShape.AddSegment(GMP::LineC(GMP::Point3DC(0.0, 0.0), GMP::Point3DC(50.0, 0.0)));
        }
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"L1"));
        oFeature.SetType(4);
        oFeature.SetShape(oShape);
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        const unsigned long ulLine = m_oJob.InsertFeature(oFeature).GetId();
        oTransaction.Commit();
        m_poConfig = new REF::TPS::ConfigModelC();
        m_poModel = new REF::RefLineModelC(m_poConfig);
        m_poModel->AddRef();
        m_poModel->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob);
        m_poStake = new REF::TPS::RefTpsStakeoutModelC(m_poModel);
        static_cast<TBL::SurveyModelC*>(m_poStake)->AddRef();
        m_poModel->DeclareMissingItems({REF_LINE_ITEM(MI_SEGMENT_START_DIST, VT_Real),
                                        REF_LINE_ITEM(MI_SEGMENT_LENGTH, VT_Real),
                                        REF_LINE_ITEM(MI_BASE_DIST_ALONG_LINE, VT_Real)});
        m_poModel->SetTask(REF::ConfigModelC::TSK_STAKE_TO_LINE);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(ulLine));
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_LENGTH, dLength);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_NUMBER_OF_SEGMENTS, static_cast<long>(bLong ? ELEMENTS : 1));
        m_poModel->SetItemVal(REF::RefLineModelC::MI_LINE_START_CHAINAGE, 0.0);
        m_poModel->SetItemVal(REF::RefLineModelC::MI_DEFINED_OFFSET, 1.5);
        m_dDefined = 0.5 * dLength;
        m_poModel->SetDefinedDistance(m_dDefined, m_dDefined);
        TPI::InstrumentSetupC::SetCurrent(PositionC(m_dDefined, -20.0, 100.0, 3, PositionC::CK_Grid), 1.5F);
        m_poController = new REF::TPS::RefTpsStakeoutControllerC(m_poModel, m_poConfig, m_poStake);
        auto* poApplication = new GUI::ApplicationC();
        poApplication->AddController(8, m_poController, true);
        GUI::AppManagerC::Instance().StartApplication(poApplication, 10012);
    }
    ~StakeJobC()
    {
        GUI::AppManagerC::Instance().DeleteApplications();
        TPI::InstrumentSetupC::ClearCurrent();
        static_cast<TBL::SurveyModelC*>(m_poStake)->Release();
        m_poModel->Release();
        for (const long lKind : {ABL::AppSystemInfoC::JM_DataJob, ABL::AppSystemInfoC::JM_MeasJob})
            ABL::AppSystemInfoC::Instance()->ClearJob(lKind);
        m_oJob.Close();
        m_oConnection.Close();
        GUI::ClockC::Instance().SetVirtual(false);
        std::filesystem::remove_all(m_strRoot);
    }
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

    std::string m_strRoot;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    REF::TPS::ConfigModelC* m_poConfig = nullptr;
    REF::RefLineModelC* m_poModel = nullptr;
    REF::TPS::RefTpsStakeoutModelC* m_poStake = nullptr;
    REF::TPS::RefTpsStakeoutControllerC* m_poController = nullptr;
    double m_dDefined = 0.0;
};

void BM_StakeTrackedRecord(benchmark::State& oState)
{
    StakeJobC oJob(oState.range(0) == 1);
    STO::StakePageDialogC* poPage = oJob.m_poController->GetStakePage();
    double dOursUs = 0.0;
    double dShift = 0.0;
    for (auto _ : oState)
    {
        dShift = std::fmod(dShift + 0.013, 0.5);
        oJob.Track(dShift);
        const auto tStart = std::chrono::steady_clock::now();
        oJob.m_poController->UpdateBullsEye();
        oJob.m_poController->UpdateMap();
        if (poPage != nullptr)
            poPage->UpdateCtrls();
        dOursUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - tStart).count();
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_us"] = dOursUs / dRuns;
    oState.counters["share_of_pacing"] = dOursUs / dRuns / 250000.0;
    if (!oJob.m_poModel->GetItemValue(REF::RefLineModelC::MI_DELTA_OFFSET).m_bValid)
        oState.SkipWithError("the position was not evaluated");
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
