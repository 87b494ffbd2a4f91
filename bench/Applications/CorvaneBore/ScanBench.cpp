// The scanning instrument's profile on the demo tunnel, the station on its centreline at
// 60:
// BM_ProcessScanResult: a scan file of 10^4 points through the scan's processing (the
// file read, each point's actual values recomputed, its chainage tested against the
// profile's, the point buffered with its set-out results) beside the plain read of the
// same file, three passes over one profile; under 100 us a point (us_per_point).
// BM_StoreBufferedPoints: the 10^4 buffered points with their records stored in one
// transaction beside raw SQLite writing the same rows into another job (as
// bench_TmqDataBase does); within 5 times of it (ratio).
#include "RawJobWriterC.h"
#include "TunnelBenchLayer.h"

#include "ABL/AppSystemInfoC.h"
#include "CVN_ScanMeasCtrl.h"
#include "CVN_ScanModel.h"
#include "CVN_ScannigKSController.h"
#include "CVN_TunnelConfigModel.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_ModelManager.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutValueItems.h"
#include "CV_TpsRoadModel.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ClockC.h"
#include "KRT/Compute3DResultC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbStorageC.h"
#include "SBL/ScanningHelperI.h"
#include "ScanData/ScanFileWriter.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SimulatedInstrumentC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <unistd.h>

namespace
{
// Sets both the number of points written to the scan file and the divisor of the per-point
// counters, so those figures hold per point only as long as a pass really handles this many. The
// counter "buffered" shows how many arrived.
constexpr int SCAN_POINTS = 10000;
constexpr double STATION = 60.0;
constexpr long METHOD_ScanProfile = 552;
// The name leads to the scan's file, while the id below picks the scan inside it. Writer, plain
// reader and scan result must use the same pair.
constexpr const wchar_t* SCAN_NAME = L"BENCH";
constexpr const char* SCAN_ID = "BENCH-1";

using ClockT = std::chrono::steady_clock;

double Microseconds(ClockT::duration oTime) { return std::chrono::duration<double, std::micro>(oTime).count(); }

// The profile scan with the scanning instrument, outside any screen.
class ScanRigC
{
public:
    static ScanRigC& Instance()
    {
        // Built on the first call and shared by both benchmarks, so the costly set-up runs once
        // and outside their timed loops. The models therefore keep their state from one benchmark
        // to the next, and each has to clear what it depends on.
        static ScanRigC s_oRig;
        return s_oRig;
    }
    // To be asked before Scan() or Instrument(): when the set-up ends early their pointers are
    // still null. It stays false for the rest of the process, as the set-up is not tried again.
    bool IsReady() const { return m_bReady; }
    CVN::ScanModelC& Model() const
    {
        // Looked up anew at each call. The cast to a reference throws std::bad_cast if the active
        // set-out model is of another type.
        return dynamic_cast<CVN::ScanModelC&>(*CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    }
    CVN::ScanMeasCtrlC& Scan() { return *m_poScan; }
    CVN::ScannigKSControllerC& Instrument() { return *m_poInstrument; }
    boost::shared_ptr<SBL::ScanResultC> Result() const
    {
        return boost::shared_ptr<SBL::ScanResultC>(
            new SBL::ScanResultC(SBL::ScanResultC::STATE_Written, SCAN_NAME, SCAN_ID));
    }
    // The path depends on the current measurement job, so it is worked out at each use and must
    // not be kept across NewMeasJob().
    std::filesystem::path ScanFile() const { return SBL::ScanningHelperI::GetScanFilePath(SCAN_NAME); }
    // A job of its own for each store, so that every store meets an equal job.
    ODM::DbDatabaseC& NewMeasJob()
    {
        // The scan file goes along into the new job's scan folder.
        const std::filesystem::path oScan = m_poMeasJob ? ScanFile() : std::filesystem::path();
        // This ends the previous job object, so a reference returned by an earlier call is no
        // longer valid.
        m_poMeasJob = std::make_unique<ODM::DbDatabaseC>(&m_oConnection);
        // The counter is shared with NewRawJob() and never goes back, so no name comes twice: the
        // set-up opens Meas0, and the first pass of the store benchmark then takes Meas1 and Raw2.
        m_poMeasJob->OpenJob(StringC::Format(L"Meas%d", m_nJobs++), ODM::DbDatabaseC::OM_OpenOrCreate);
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, m_poMeasJob.get(),
                                                m_poMeasJob->GetJobInfo(), ODM::DEV_LocalMemory);
        // On the call from the constructor there is no earlier job and no scan yet, so the path is
        // empty and nothing is moved.
        if (!oScan.empty() && std::filesystem::exists(oScan))
        {
            // A rename does not create folders, so the new job's scan folder has to exist first.
            // The file is moved, not copied: just the newest job has it.
            std::filesystem::create_directories(ScanFile().parent_path());
            std::filesystem::rename(oScan, ScanFile());
        }
        return *m_poMeasJob;
    }
    // An empty job for the reference's rows.
    std::string NewRawJob()
    {
        // The database object ends with this call. The caller gets the path alone and opens the
        // file itself through its own SQLite connection.
        ODM::DbDatabaseC oJob(&m_oConnection);
        oJob.OpenJob(StringC::Format(L"Raw%d", m_nJobs++), ODM::DbDatabaseC::OM_OpenOrCreate);
        return oJob.GetJobPath();
    }

private:
    ScanRigC()
    {
        TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR);
        // Only the application's clock becomes virtual. The benchmarks measure with steady_clock,
        // which goes on in real time.
        GUI::ClockC::Instance().SetVirtual(true);
        TPI::SimulatedInstrumentC::Instance().Reset();
        // The process id keeps runs at the same time out of each other's folders, and what an
        // earlier process with the same id left behind is removed before use.
        m_oDir = std::filesystem::temp_directory_path() / ("bench-tunnel-scan-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        // Both roots are set before the connection opens and the first job is created, so that the
        // jobs land in the temporary folder.
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string());
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"DemoTunnel"), ODM::DEV_LocalMemory));
        m_oLayerJob.Attach(&m_oConnection);
        m_oLayerJob.OpenJob(StringC(L"DemoTunnel"));
        const GMP::RefCountPtrC<CVN::TunnelLayerC> spLayer = TunnelBench::DemoLayer(m_oLayerJob);
        NewMeasJob();
        CV::TpsRoadModelC* poRoadModel = TunnelBench::UseTunnelMethod(METHOD_ScanProfile);
        CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
        CV::SetoutMethodContainerC* poMethods = poContainer->GetActiveConfig()->GetSetoutMethodContainer();
        CV::ObjectWizardModelC* poTask = poContainer->GetActiveObjectWizardModel();
        // The layer is null when the demo tunnel could not be converted or loaded. Returning here
        // leaves m_bReady false, which the benchmarks report as an error instead of measuring.
        if (!spLayer || poMethods->GetActiveSetoutMethod() == nullptr || poTask == nullptr)
        {
            return;
        }
        // The demo layer becomes the sole entry of the collection, which is why index 0 selects
        // it.
        poTask->GetData()->m_oLayerCollection.Clear();
        poTask->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
        poTask->SetSelectedLayer(0);
        m_poScan = std::make_unique<CVN::ScanMeasCtrlC>();
        m_poScan->SetModel(poRoadModel);
        poRoadModel->StartPositionUpdates();
        poMethods->GetActiveSetoutMethod()->Activate();
        const GMP::RefCountPtrC<KRT::StringlineC> spCentre = spLayer->GetCentreline();
        GMP::RefCountPtrC<KRT::Compute3DResultC> spStation;
        // The station stands 60 m along the centreline, 0.0 across and 1.6 m above it.
        spCentre->ComputeAtDistance(STATION, 0.0, 1.6, spStation);
        TPI::InstrumentSetupC::SetCurrent(SensorData::PositionC(spStation->GetPoint().GetX(), spStation->GetPoint().GetY(),
                                                                spStation->GetPoint().GetZ(), 3,
                                                                SensorData::PositionC::CK_Grid),
                                          0.0F, 0.0, StringC(L"ST"));
        // Both chainage values get the distance at which the points are laid below, and only then
        // is the method told of the change. Points laid at another distance would no longer match
        // the profile's chainage.
        Model().SetChainage(CV::MVI_DefSta, KRT::ChainageC(STATION));
        Model().SetChainage(304, KRT::ChainageC(STATION));
        poMethods->GetActiveSetoutMethod()->OnChainageChanged(true);
        // Points round the profile at the station, on its plane.
        std::vector<ScanData::ScanFileReaderC::PointS> vPoints;
        for (int n = 0; n < SCAN_POINTS; ++n)
        {
            // The angle runs from 0.1 pi to just under 0.9 pi, an open arc of radius 4 m about a
            // centre 2 m above the centreline. Point 0 lies at 18 degrees, about 3.80 m across and
            // 3.24 m up; point 5000 is the crown, 0 across and 6 m up.
            const double dAngle = std::numbers::pi * (0.1 + 0.8 * n / SCAN_POINTS);
            GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint;
            spCentre->ComputeAtDistance(STATION, 4.0 * std::cos(dAngle), 2.0 + 4.0 * std::sin(dAngle), spPoint);
            vPoints.push_back({spPoint->GetPoint().GetX(), spPoint->GetPoint().GetY(), spPoint->GetPoint().GetZ()});
        }
        m_poInstrument = std::make_unique<CVN::ScannigKSControllerC>(true);
        // Being ready depends on this last step. The file goes into the folder of the measurement
        // job opened above, so that job has to exist by now.
        m_bReady = ScanData::WriteScanFile(ScanFile(), SCAN_ID, vPoints);
    }

    std::filesystem::path m_oDir;
    // Declared before the jobs, which are given its address: members are destroyed in reverse
    // order, so the connection outlives them.
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oLayerJob;
    std::unique_ptr<ODM::DbDatabaseC> m_poMeasJob;
    int m_nJobs = 0;
    std::unique_ptr<CVN::ScanMeasCtrlC> m_poScan;
    std::unique_ptr<CVN::ScannigKSControllerC> m_poInstrument;
    bool m_bReady = false;
};

// Opens the file, reads the whole scan into memory and closes it, so the reference time includes
// all three. Returns the number of points, or 0 when the file does not open or the scan cannot be
// read.
size_t ReadPlain(const std::filesystem::path& oFile)
{
    ScanData::ScanFileReaderC oReader;
    std::vector<ScanData::ScanFileReaderC::PointS> vPoints;
    if (oReader.Open(oFile) != ScanData::ScanFileReaderC::OPEN_Done || !oReader.ReadPoints(SCAN_ID, vPoints))
    {
        return 0;
    }
    oReader.Close();
    return vPoints.size();
}

void BM_ProcessScanResult(benchmark::State& oState)
{
    ScanRigC& oRig = ScanRigC::Instance();
    if (!oRig.IsReady())
    {
        oState.SkipWithError("the scan could not be set up");
        return;
    }
    ClockT::duration oOurs{};
    ClockT::duration oPlain{};
    size_t nBuffered = 0;
    // The iterations after the first are later passes over the same profile, with the
    // points of the passes before on its plot.
    oRig.Model().GetSectionMeasured()->Clear();
    for (auto _ : oState)
    {
        oState.PauseTiming();
        // The buffer starts empty on each pass, so its count afterwards is that of one pass and
        // not a running sum.
        oRig.Model().GetScanBuffer().Clear();
        // The plain read runs while the library's timer is paused and is summed on a clock of its
        // own, so the reported benchmark time leaves it out.
        const ClockT::time_point oPlainStart = ClockT::now();
        benchmark::DoNotOptimize(ReadPlain(oRig.ScanFile()));
        oPlain += ClockT::now() - oPlainStart;
        oState.ResumeTiming();
        const ClockT::time_point oStart = ClockT::now();
        benchmark::DoNotOptimize(oRig.Instrument().ProcessScanResult(oRig.Result()));
        oOurs += ClockT::now() - oStart;
        nBuffered = oRig.Model().GetScanBuffer().GetCount();
    }
    const double dIterations = static_cast<double>(oState.iterations());
    oState.counters["points"] = SCAN_POINTS;
    oState.counters["buffered"] = static_cast<double>(nBuffered);
    // Total time over passes and points: 1.5 s for three passes would give 1,500,000 / 3 / 10,000
    // = 50 us per point. The ratio below needs no such division, as both totals cover the same
    // passes.
    oState.counters["us_per_point"] = Microseconds(oOurs) / dIterations / SCAN_POINTS;
    oState.counters["plain_read_us_per_point"] = Microseconds(oPlain) / dIterations / SCAN_POINTS;
    oState.counters["ratio_to_plain"] = Microseconds(oOurs) / Microseconds(oPlain);
    oRig.Model().GetScanBuffer().Clear();
}
// The number of passes is fixed because each one meets more plotted points than the last; a count
// chosen by the library would change the average.
BENCHMARK(BM_ProcessScanResult)->Iterations(3)->Unit(benchmark::kMillisecond);

// The rows the store wrote (points, records and fields), written again straight through
// SQLite into an empty job in one transaction.
ClockT::duration WriteRowsRaw(const std::string& strFrom, const std::string& strTo)
{
    struct FieldS
    {
        std::string strKey;
        ODM::DbVariantC oValue;
    };
    struct RecordS
    {
        std::string strTable;
        double dTime;
        std::vector<FieldS> vFields;
    };
    struct PointS
    {
        std::string strName;
        double dEast, dNorth, dHeight, dTime;
        std::vector<RecordS> vRecords;
    };
    // All rows are gathered here before the clock starts, so that reading the source job does not
    // count towards the reference.
    std::vector<PointS> vPoints;
    sqlite3* poSql = nullptr;
    sqlite3_open_v2(strFrom.c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* poRows = nullptr;
    // The join gives one row per field, with the point and record columns repeated; a point having
    // two records of three and two fields yields five rows. The order keeps rows of one point and
    // one record together, which the grouping below relies on. Points whose names do not fit the
    // pattern, and records without fields, drop out of the reference.
    sqlite3_prepare_v2(poSql,
                       "SELECT p.id, p.name, p.east, p.north, p.height, p.created, r.id, r.table_name, r.time_stamp, "
                       "f.key, f.kind, f.unit, f.value FROM points p JOIN records r ON r.owner_id = p.id AND r.owner_kind = 1 "
                       "JOIN fields f ON f.record_id = r.id WHERE p.name LIKE 'CVN_%' ORDER BY p.id, r.id",
                       -1, &poRows, nullptr);
    // No row is expected to have the id -1, so the first row opens both a point and a record.
    sqlite3_int64 llPoint = -1;
    sqlite3_int64 llRecord = -1;
    while (sqlite3_step(poRows) == SQLITE_ROW)
    {
        if (sqlite3_column_int64(poRows, 0) != llPoint)
        {
            llPoint = sqlite3_column_int64(poRows, 0);
            // SQLite's text pointers last only until the next step or conversion, so the name is
            // copied into a string here.
            vPoints.push_back({reinterpret_cast<const char*>(sqlite3_column_text(poRows, 1)), sqlite3_column_double(poRows, 2),
                               sqlite3_column_double(poRows, 3), sqlite3_column_double(poRows, 4),
                               sqlite3_column_double(poRows, 5), {}});
        }
        // The last record id is not reset at a new point. This works because a record has one
        // owner, so a new point brings a new record id and the record list is never empty when a
        // field is added.
        if (sqlite3_column_int64(poRows, 6) != llRecord)
        {
            llRecord = sqlite3_column_int64(poRows, 6);
            vPoints.back().vRecords.push_back(
                {reinterpret_cast<const char*>(sqlite3_column_text(poRows, 7)), sqlite3_column_double(poRows, 8), {}});
        }
        const int nKind = sqlite3_column_int(poRows, 10);
        const auto* pszText = reinterpret_cast<const char*>(sqlite3_column_text(poRows, 12));
        // The kind column decides how the value is read back. Doubles take their unit from the
        // row, both text kinds get -1, and whatever is left is read as a 64-bit integer with unit
        // 0.
        ODM::DbVariantC oValue =
            nKind == ODM::VT_Double ? ODM::DbVariantC(ODM::VT_Double, sqlite3_column_double(poRows, 12), sqlite3_column_int(poRows, 11))
            : nKind == ODM::VT_WText ? ODM::DbVariantC(ODM::VT_WText, StringC::FromUtf8(pszText).GetWStr(), -1)
            : nKind == ODM::VT_Text  ? ODM::DbVariantC(ODM::VT_Text, pszText, -1)
                                     : ODM::DbVariantC(nKind, static_cast<long long>(sqlite3_column_int64(poRows, 12)), 0);
        vPoints.back().vRecords.back().vFields.push_back(
            {reinterpret_cast<const char*>(sqlite3_column_text(poRows, 9)), oValue});
    }
    // The statement goes first, since sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(poRows);
    sqlite3_close(poSql);
    RawJobWriterC oRaw(strTo);
    const ClockT::time_point oStart = ClockT::now();
    // Without an explicit transaction SQLite would commit each insert by itself, and the reference
    // would mostly measure commits.
    oRaw.Exec("BEGIN");
    for (const PointS& oPoint : vPoints)
    {
        // The target job gives out its own ids, so records and fields are tied to the ids returned
        // here and not to those of the source.
        const sqlite3_int64 llNew = oRaw.InsertPoint(oPoint.strName, oPoint.dEast, oPoint.dNorth, oPoint.dHeight, oPoint.dTime);
        for (const RecordS& oRecord : oPoint.vRecords)
        {
            const sqlite3_int64 llNewRecord = oRaw.InsertRecord(llNew, oRecord.strTable.c_str(), oRecord.dTime);
            for (const FieldS& oField : oRecord.vFields)
            {
                oRaw.InsertField(llNewRecord, oField.strKey.c_str(), oField.oValue);
            }
        }
    }
    // The commit belongs inside the measured time, as the rows are made durable there.
    oRaw.Exec("COMMIT");
    return ClockT::now() - oStart;
}

void BM_StoreBufferedPoints(benchmark::State& oState)
{
    ScanRigC& oRig = ScanRigC::Instance();
    if (!oRig.IsReady())
    {
        oState.SkipWithError("the scan could not be set up");
        return;
    }
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    for (auto _ : oState)
    {
        oState.PauseTiming();
        // Buffer and measured section are both emptied, so each pass stores points processed from
        // the same starting state, unlike the processing benchmark, which lets the section grow.
        oRig.Model().GetScanBuffer().Clear();
        oRig.Model().GetSectionMeasured()->Clear();
        oRig.Instrument().ProcessScanResult(oRig.Result());
        // The points are already in the buffer, so the job can be changed between processing and
        // storing. The reference stays valid through the pass, since NewRawJob() does not replace
        // the measurement job.
        const ODM::DbDatabaseC& oJob = oRig.NewMeasJob();
        oState.ResumeTiming();
        const ClockT::time_point oStart = ClockT::now();
        if (!oRig.Scan().StoreBufferedPoints())
        {
            // The message gives the number of points in the buffer after the failed store. Leaving
            // the loop early is allowed once the error is set.
            oState.SkipWithError(("the buffer of " + std::to_string(oRig.Model().GetScanBuffer().GetCount()) +
                                  " points was not stored")
                                     .c_str());
            return;
        }
        oOurs += ClockT::now() - oStart;
        oState.PauseTiming();
        // Runs after the store, because it copies the rows just written, and with the library's
        // timer paused. The function returns its own insert time, without the reading.
        oReference += WriteRowsRaw(oJob.GetJobPath(), oRig.NewRawJob());
        oState.ResumeTiming();
    }
    oState.counters["points"] = SCAN_POINTS;
    // Microseconds to milliseconds per pass: a total of 600,000 us over three passes gives 200 ms.
    oState.counters["ours_ms"] = Microseconds(oOurs) / 1000.0 / static_cast<double>(oState.iterations());
    oState.counters["sqlite_ms"] = Microseconds(oReference) / 1000.0 / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = Microseconds(oOurs) / Microseconds(oReference);
}
BENCHMARK(BM_StoreBufferedPoints)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace
