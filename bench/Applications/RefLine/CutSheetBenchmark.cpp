// The cut sheet of a line with 10^4 staked points: F1 of the export writes it as XML or CSV,
// beside a bare SQLite read of the same records and an fwrite of the same bytes; the
// cut-sheet list filled over the same points, beside reading them with SQLite and sorting
// them by chainage with std::stable_sort.
#include "../../Common/BenchJobC.h"
#include "CSWR_CutSheetWriter.h"
#include "REF_DbApplSettingsAccessor.h"
#include "REF_DbStakeoutResultAccessor.h"
#include "REF_RefLineModel.h"
#include "SAO_StakedPointsListIterator.h"
#include "STO_ConfigModel.h"
#include "REF_ConfigModel.h"
#include "StringHelper.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/PointStoreC.h"
#include "GTK_FeatureAccessor.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The comma expression installs an empty report sink while the namespace's variables are
// initialised, ahead of the benchmarks; the bool only gives the call a place at namespace scope.
const bool s_bQuiet = (UTL::SetReportSink([](const std::string&) {}), true);
// Serves as the number of points and as the length of the line, so the design chainages 0 to 9999
// all lie on it.
constexpr int POINTS = 10000;

// Joins the two configuration interfaces with a fixed stake mode: it always answers 1 and ignores
// attempts to change it, so each run works under the same setting.
class BuildConfigModelC : public STO::ConfigModelC, public REF::ConfigModelC
{
public:
    long GetStakeMode() const override { return 1; }
    void SetStakeMode(long) override {}
};

// The measurement job with the stake-out's records of the points staked against L1 of the
// job Lines, in an order of chainages that is no order.
class StakedJobC
{
public:
    StakedJobC()
        : m_oBench("refline-bench-cutsheet", BenchJobC::F_Framework), m_oMeas(m_oBench.OpenJob(L"Meas")),
          m_oLines(m_oBench.OpenJob(L"Lines"))
    {
        // One transaction covers the line, the settings and all points. It is committed before the
        // benchmarks start, because ReadRawPoints opens its own connection and sees committed rows
        // only.
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin();
        ODM::DbFeatureC oFeature;
        oFeature.SetName(StringC(L"L1"));
        oFeature.SetType(4);
        // The returned object is kept: the line's record is attached to it next, and the
        // benchmarks later pass it to the writer and its id to the model.
        m_oLine = m_oLines.InsertFeature(oFeature);
        GTK::GtkFeatureAccessorC oLineRecord(&m_oLines);
        oLineRecord.Attach(m_oLine);
        oLineRecord.WriteDefaults();
        // Follows WriteDefaults, so that the defaults cannot overwrite the end chainage and the
        // length.
        oLineRecord.SetEndChainage(POINTS);
        oLineRecord.SetLength(POINTS);
        m_oApplication = m_oMeas.CreateApplication(ODM::DbApplicationC(StringC(L"ApplRefLine"), 1, 10012));
        REF::ACS::DbApplSettingsAccessorC oSettings(&m_oMeas);
        oSettings.Attach(m_oApplication);
        // The settings refer to the control job and the line by name, so these strings must match
        // the job opened as Lines and the feature named L1 above.
        oSettings.SetCtrlJobName(StringC(L"Lines"));
        oSettings.SetRefLineID(StringC(L"L1"));
        for (int n = 0; n < POINTS; ++n)
        {
            StorePoint(n);
        }
        oTransaction.Commit();
        // Makes the two jobs the application's current ones. The list benchmark opens its data job
        // through the model's job helper, so it needs this object built first.
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_MeasJob, m_oMeas);
        m_oBench.SetAppJob(ABL::AppSystemInfoC::JM_DataJob, m_oLines);
    }
    ODM::DbDatabaseC& GetLines() { return m_oLines; }
    const ODM::DbObjectC& GetLine() const { return m_oLine; }
    const std::string& GetMeasPath() const { return m_oMeas.GetJobPath(); }
    unsigned long GetApplicationId() const { return m_oApplication.GetId(); }
    std::string PathOf(const char* pszName) const { return (m_oBench.GetRoot() / pszName).string(); }

private:
    // Stores one staked point in three steps: the point itself, its stake-out result attached to
    // the point, and a record of the application that refers to the point. The raw query joins the
    // same three.
    void StorePoint(int n)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC(std::to_wstring(n).c_str());
        oPoint.m_strCode = StringC(L"KERB");
        oPoint.m_strAnnotation = StringC(L"STA0+010.000 R3.000 C0.010");
        const ODM::DbObjectC oRef = m_oMeas.StorePoint(oPoint);
        REF::ACS::DbStakeoutResultAccessorC oResult(&m_oMeas);
        oResult.Attach(oRef);
        oResult.InitDefaults();
        // Since 7919 has no factor in common with 10000, the remainders run through each whole
        // chainage from 0 to 9999 exactly once, but scattered: points 0, 1, 2 and 3 get 0, 7919,
        // 5838 and 3757. Another POINTS needs a multiplier without a common factor again. The
        // largest product, about 79 million, still fits an int.
        const double dChainage = (n * 7919) % POINTS;
        oResult.SetChainage(dChainage, true);
        // The two chainages differ by 0.01, as the offsets and northings do, so the results hold
        // small deviations instead of zeros.
        oResult.SetChainage(dChainage + 0.01, false);
        oResult.SetDesignOffset(3.0);
        oResult.SetStakedOffset(3.01);
        oResult.SetNorth(5000.0 + n, true);
        oResult.SetNorth(5000.01 + n, false);
        oResult.SetEast(2000.0, true);
        oResult.SetEast(2000.02, false);
        oResult.SetOrthoHeight(100.0);
        oResult.SetDeltaHt(0.01);
        oResult.SetPoint3DCQ(StringC(L"0.004"));
        oResult.SetInstrGroup(StringC(L"TPS"));
        // Without this record the point would exist in the job but not belong to the application,
        // and the raw query, which starts from the application's records, would not find it.
        m_oMeas.CreateRecord(m_oApplication, ABL::PointStoreC::JOB_POINT_TABLE).SetPointRef(oRef);
    }

    // Must stay the first member: the references below are bound to jobs opened through it, and
    // members are initialised in the order of their declaration.
    BenchJobC m_oBench;
    ODM::DbDatabaseC& m_oMeas;
    ODM::DbDatabaseC& m_oLines;
    ODM::DbObjectC m_oLine;
    ODM::DbObjectC m_oApplication;
};

// Built at the first call and shared by the benchmarks and their arguments, so the 10000 points
// are stored once per process.
StakedJobC& StakedJob()
{
    static StakedJobC s_oJob;
    return s_oJob;
}

// The fields of the application's points read in one statement, straight from the file; each
// row handed to fnRow (point id, name, code, key, value as text).
template <class FnT>
void ReadRawPoints(const std::string& strPath, unsigned long ulApplication, FnT fnRow)
{
    sqlite3* poDb = nullptr;
    sqlite3_open_v2(strPath.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poQuery = nullptr;
    // The join gives one row for each field of a stake-out result, so a point's id, name and code
    // repeat over several rows. Ordering by the application's record keeps the rows of a point
    // together, on which the grouping in BM_RefillStakedPoints relies.
    sqlite3_prepare_v2(poDb,
                       "SELECT p.id, p.name, p.code, f.key, f.value FROM records j "
                       "JOIN fields r ON r.record_id = j.id AND r.key = '_PointRef' "
                       "JOIN points p ON p.id = r.value "
                       "JOIN records s ON s.owner_kind = 1 AND s.owner_id = p.id AND s.table_name = 'RefLineSurveyResult' "
                       "JOIN fields f ON f.record_id = s.id "
                       "WHERE j.owner_kind = 3 AND j.owner_id = ?1 AND j.table_name = 'JobRecordPoint' ORDER BY j.id",
                       -1, &poQuery, nullptr);
    sqlite3_bind_int64(poQuery, 1, static_cast<sqlite3_int64>(ulApplication));
    while (sqlite3_step(poQuery) == SQLITE_ROW)
    {
        // The text pointers belong to the statement and last only until the next step, so fnRow
        // must copy what it keeps. The value arrives as a double; a text that is no number, such
        // as TPS, is read as 0.0.
        fnRow(sqlite3_column_int64(poQuery, 0), reinterpret_cast<const char*>(sqlite3_column_text(poQuery, 1)),
              reinterpret_cast<const char*>(sqlite3_column_text(poQuery, 2)),
              reinterpret_cast<const char*>(sqlite3_column_text(poQuery, 3)), sqlite3_column_double(poQuery, 4));
    }
    sqlite3_finalize(poQuery);
    sqlite3_close(poDb);
}

std::string ReadFile(const std::string& strPath)
{
    // Binary mode keeps the bytes as they are, so that the reference writes the same amount. A
    // file that cannot be opened gives an empty string.
    std::ifstream oIn(strPath, std::ios::binary);
    std::ostringstream oText;
    oText << oIn.rdbuf();
    return oText.str();
}

// F1 of the export: the cut sheet written (XML with the argument 1, CSV with 0).
void BM_ExportCutSheet(benchmark::State& oState)
{
    StakedJobC& oJob = StakedJob();
    const bool bXml = oState.range(0) == 1;
    const std::string strPath = oJob.PathOf(bXml ? "CUT.xml" : "CUT.csv");
    const std::string strRaw = oJob.PathOf("raw.out");
    double dOursUs = 0.0;
    double dRawUs = 0.0;
    size_t nBytes = 0;
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        {
            // The inner block ends the life of the writer and the transaction before tWritten is
            // taken, so their clean-up counts as part of the export.
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(0);
            CSWR::CutSheetWriterC oWriter(&oJob.GetLines(), oJob.GetLine(), CSWR::DistanceFormatC(2, 1, 3),
                                          ABL::AppVersionS(), 10012);
            const StringHelperC strFile(strPath.c_str(), ' ');
            benchmark::DoNotOptimize(bXml ? oWriter.WriteXml(strFile) : oWriter.WriteCsv(strFile));
            oTransaction.Commit();
        }
        const auto tWritten = std::chrono::steady_clock::now();
        // Reading the sheet back lies between tWritten and tRaw and is charged to neither side; it
        // only supplies the bytes for the reference.
        const std::string strBytes = ReadFile(strPath);
        nBytes = strBytes.size();
        const auto tRaw = std::chrono::steady_clock::now();
        size_t nRows = 0;
        ReadRawPoints(oJob.GetMeasPath(), oJob.GetApplicationId(),
                      [&](long long, const char*, const char*, const char*, double) { ++nRows; });
        std::FILE* poOut = std::fopen(strRaw.c_str(), "w");
        std::fwrite(strBytes.data(), 1, strBytes.size(), poOut);
        // Closing inside the timed span makes the reference pay for flushing the buffered rest of
        // the bytes to the system.
        std::fclose(poOut);
        benchmark::DoNotOptimize(nRows);
        const auto tRawDone = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tWritten - tStart).count();
        dRawUs += std::chrono::duration<double, std::micro>(tRawDone - tRaw).count();
    }
    const double dRuns = static_cast<double>(oState.iterations());
    // The sums are in microseconds over all runs: 250000 over 5 runs gives 50000 a run, shown as
    // 50 ms.
    oState.counters["ours_ms"] = dOursUs / dRuns / 1000.0;
    oState.counters["raw_ms"] = dRawUs / dRuns / 1000.0;
    oState.counters["ratio"] = dRawUs > 0.0 ? dOursUs / dRawUs : 0.0;
    oState.counters["bytes"] = static_cast<double>(nBytes);
}
// The argument 1 runs the XML sheet and 0 the CSV sheet, each with its own counters.
BENCHMARK(BM_ExportCutSheet)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cut-sheet list read again from the job.
void BM_RefillStakedPoints(benchmark::State& oState)
{
    StakedJobC& oJob = StakedJob();
    auto* poModel = new REF::RefLineModelC(new BuildConfigModelC());
    // Takes the benchmark's own count on the model, which the Release at the end gives back.
    poModel->AddRef();
    poModel->SetApplMode(1);
    poModel->GetJobHelper()->Open(ABL::JobHelperC::JUT_DataJob);
    // The line is set by id and by name; both must mean the L1 stored in the data job.
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_INDEX, static_cast<long>(oJob.GetLine().GetId()));
    poModel->SetItemVal(REF::RefLineModelC::MI_LINE_NAME, StringC(L"L1"));
    SAO::SaoStakedPointsListIteratorC oList(poModel);
    // Holds copies of the texts, since the pointers handed over by ReadRawPoints do not outlast
    // their row.
    struct RowS
    {
        double dChainage;
        std::string strName;
        std::string strCode;
    };
    double dOursUs = 0.0;
    double dRawUs = 0.0;
    for (auto _ : oState)
    {
        const auto tStart = std::chrono::steady_clock::now();
        oList.Refresh(true);
        const auto tFilled = std::chrono::steady_clock::now();
        std::vector<RowS> vecRows;
        // SQLite numbers rows from 1 by default, so -1 matches no stored point and the first row
        // opens an entry.
        long long llLast = -1;
        ReadRawPoints(oJob.GetMeasPath(), oJob.GetApplicationId(),
                      [&](long long llPoint, const char* pszName, const char* pszCode, const char* pszKey, double dValue) {
                          // A change of the point id opens a new entry; the further fields of the
                          // same point fall through to the last one.
                          if (llPoint != llLast)
                          {
                              // The chainage starts at 0.0 and is filled in when its key turns up
                              // among the point's rows.
                              vecRows.push_back({0.0, pszName, pszCode});
                              llLast = llPoint;
                          }
                          // The std::string makes this a comparison of the characters; two plain
                          // pointers would be compared by address.
                          if (std::string(pszKey) == "_StakedChainage")
                          {
                              vecRows.back().dChainage = dValue;
                          }
                      });
        // Puts the scattered points in order along the line: point 0 comes first and point 7679
        // second, as 7679 * 7919 leaves 1 when divided by 10000. Equal chainages would keep the
        // order of the job's records.
        std::stable_sort(vecRows.begin(), vecRows.end(),
                         [](const RowS& a, const RowS& b) { return a.dChainage < b.dChainage; });
        benchmark::DoNotOptimize(vecRows.data());
        const auto tSorted = std::chrono::steady_clock::now();
        dOursUs += std::chrono::duration<double, std::micro>(tFilled - tStart).count();
        // The reference starts at tFilled, so it covers the query, the building of the entries and
        // the sorting.
        dRawUs += std::chrono::duration<double, std::micro>(tSorted - tFilled).count();
    }
    const double dRuns = static_cast<double>(oState.iterations());
    oState.counters["ours_ms"] = dOursUs / dRuns / 1000.0;
    oState.counters["raw_ms"] = dRawUs / dRuns / 1000.0;
    oState.counters["ratio"] = dRawUs > 0.0 ? dOursUs / dRawUs : 0.0;
    // The length of the list after the last refill, shown beside the times so that a list left
    // short is noticed.
    oState.counters["rows"] = static_cast<double>(oList.GetItemCount());
    poModel->Release();
}
BENCHMARK(BM_RefillStakedPoints)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace
