// What the surveyor waits for in the COGO alignment information: CALC on 10^4 marked points
// beside a road (the coordinate check and the computation) beside a plain loop of the
// method's computation on the same points, and STORE of 10^3 points with their check
// records into a measurement job beside raw SQLite writing the same rows. The counter
// "ratio" is ours over the reference.
#include "WindingStringline.h"
#include "ABL/AppSystemInfoC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointListIteratorC.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoAlignmentInfoOutputTabController.h"
#include "CV_CogoAlignmentInfoPointsDialog.h"
#include "CV_CogoAlignmentInfoTabController.h"
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_PointInfo.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutMethodContainer.h"
#include "../../Common/BenchJobC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbVariantC.h"

#include "RawJobWriterC.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int CALC_POINTS = 10000;
constexpr int STORE_POINTS = 1000;
constexpr int ELEMENTS = 40;
using ClockT = std::chrono::steady_clock;

// The conversion to a floating-point millisecond duration keeps the fraction, so 1.5 ms comes out
// as 1.5 and not as 1, and it needs no duration_cast.
double Milliseconds(ClockT::duration oTime)
{
    return std::chrono::duration<double, std::milli>(oTime).count();
}

// The stake-stringline task on a winding road: its centreline and a line 3 m right.
CV::SetoutMethodI& UseRoad()
{
    // The method, the layer and the selected line are set on the process-wide configuration, so
    // the returned reference belongs to the container there and stays the active method only until
    // another one is set.
    CV::SetoutMethodContainerC* poMethods = CV::ConfigContainerC::Instance()->GetActiveConfig()->GetSetoutMethodContainer();
    poMethods->SetActiveSetoutMethod(1);
    GMP::RefCountPtrC<CV::RoadLayerC> spLayer(new CV::RoadLayerC());
    spLayer->SetName(StringC(L"Finished"));
    for (const auto& spLine : {WindingRoad::MakeStringline(1, 0.0, 100.0, ELEMENTS),
                               WindingRoad::MakeStringline(2, 3.0, 100.0, ELEMENTS)})
    {
        spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get()));
    }
    spLayer->SetCentrelineId(1);
    spLayer->SetCentreline(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob));
    CV::ObjectWizardModelC* poWizard = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    // Both benchmarks call this function. Clearing first leaves the new layer as the only one,
    // which is what makes index 0 below select it.
    poWizard->GetData()->m_oLayerCollection.Clear();
    poWizard->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
    poWizard->SetSelectedLayer(0);
    // Identity 2 is the line made with offset 3.0 above; identity 1 is the centreline. The ids
    // here have to match the ones given to MakeStringline.
    poWizard->SetSelectedLine(CV::ElementIdentityC(2, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_Mid);
    return *poMethods->GetActiveSetoutMethod();
}

// Points on a grid beside the road's start, 5 m by 5 m across its first straight and beyond.
std::vector<GMP::Point3DC> Grid(int nPoints)
{
    std::vector<GMP::Point3DC> vecPoints;
    // Rounding up gives a side whose square holds at least nPoints: 10000 points give 100 columns,
    // and 1000 points give 32, with 31 full rows and 8 points in the last.
    const int nSide = static_cast<int>(std::ceil(std::sqrt(nPoints)));
    const double dCos = std::cos(WindingRoad::START_DIRECTION);
    const double dSin = std::sin(WindingRoad::START_DIRECTION);
    for (int i = 0; static_cast<int>(vecPoints.size()) < nPoints; ++i)
    {
        // The integer division gives the row along the road and the remainder the column across
        // it. With 100 columns, i = 250 is row 2, column 50: 1.0 m along and 0.0 m across. The
        // full 10000 points cover 0 to 49.5 m along and -10 to 9.8 m across.
        const double dAlong = 0.5 * (i / nSide);
        const double dAcross = -10.0 + 0.2 * (i % nSide);
        // (cos, sin) is the direction of the road and (sin, -cos) the same vector turned a quarter
        // to the right, so a positive dAcross lies right of the centreline, the side of the 3 m
        // line. The height is constant.
        vecPoints.emplace_back(WindingRoad::START.GetX() + dAlong * dCos + dAcross * dSin,
                               WindingRoad::START.GetY() + dAlong * dSin - dAcross * dCos, 100.5);
    }
    return vecPoints;
}

// Makes jobs that all work on the connection of the one BenchJobC held here. The databases get the
// address of that connection, so this object has to outlive them; both benchmarks declare it
// before whatever uses its jobs.
class BenchJobsC
{
public:
    BenchJobsC() : m_oBench("cogo-bench", BenchJobC::F_Framework) {}
    // A new job with the points, all marked.
    std::unique_ptr<ODM::DbDatabaseC> PointsJob(const wchar_t* pszName, const std::vector<GMP::Point3DC>& vecPoints)
    {
        auto upJob = NewJob(pszName);
        // One transaction spans the whole loop, so the points are committed together after the
        // last one and not one by one.
        ABL::DbTransactionC oTransaction(1, 0);
        for (size_t n = 0; n < vecPoints.size(); ++n)
        {
            ODM::DbPointS oPoint;
            oPoint.m_strId = StringC::Format(L"P%d", static_cast<int>(n));
            oPoint.m_dEast = vecPoints[n].GetX();
            oPoint.m_dNorth = vecPoints[n].GetY();
            oPoint.m_dHeight = vecPoints[n].GetZ();
            // The mark is what makes a point count as used: BM_CogoCalc expects the check to find
            // all of its points good.
            oPoint.m_ulFlags = CV::AlignmentInfoModelC::USE_MARK;
            upJob->StorePoint(oPoint);
        }
        oTransaction.Commit();
        return upJob;
    }
    // The mode opens a job that exists already, with the points it holds, so callers that need an
    // empty job must pass a name not used before.
    std::unique_ptr<ODM::DbDatabaseC> NewJob(const wchar_t* pszName)
    {
        auto upJob = std::make_unique<ODM::DbDatabaseC>(&m_oBench.GetConnection());
        upJob->OpenJob(StringC(pszName), ODM::DbDatabaseC::OM_OpenOrCreate);
        return upJob;
    }

private:
    BenchJobC m_oBench;
};

// The input of the tool on a new job of the points, all marked, with its points list.
struct InputC
{
    InputC(BenchJobsC& oJobs, const wchar_t* pszJob, const std::vector<GMP::Point3DC>& vecPoints)
    {
        // The reset destroys the returned database at once. The job is closed when the controller
        // opens it by name on the next line.
        oJobs.PointsJob(pszJob, vecPoints).reset();
        m_oInput.OpenJob(ODM::DEV_LocalMemory, StringC(pszJob));
        // The dialog is built on the controller's model, so it can only be made once the job is
        // open.
        m_upPoints = std::make_unique<CV::CogoAlignmentInfoPointsDialogC>(&Model());
    }
    CV::AlignmentInfoModelC& Model() { return *m_oInput.GetAlignmentInfoModel(); }

    // Declared before the dialog, so it is destroyed after it and the model the dialog points to
    // is still there until then.
    CV::CogoAlignmentInfoTabControllerC m_oInput;
    std::unique_ptr<CV::CogoAlignmentInfoPointsDialogC> m_upPoints;
};

// Times the tool and the plain loop in turn within each iteration. The time the library itself
// reports covers both, so the counters are the figures to read.
void BM_CogoCalc(benchmark::State& oState)
{
    CV::SetoutMethodI& oMethod = UseRoad();
    BenchJobsC oJobs;
    const std::vector<GMP::Point3DC> vecGrid = Grid(CALC_POINTS);
    InputC oInput(oJobs, L"CalcPoints", vecGrid);
    CV::AlignmentInfoModelC& oModel = oInput.Model();
    // The braces set the sums to zero; a duration declared without them would start with an
    // indeterminate value.
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    ClockT::duration oCheck{};
    for (auto _ : oState)
    {
        const ClockT::time_point oStart = ClockT::now();
        // The check is timed on its own but also lies inside the span from oStart to oMiddle, so
        // check_ms is a part of ours_ms and not an addition to it.
        const CV::CogoAlignmentInfoTabControllerC::UsedCountsS oCounts = oInput.m_oInput.CheckUsedPoints();
        oCheck += ClockT::now() - oStart;
        // Drops the results of the iteration before, so the count tested below is that of this
        // iteration. The clearing counts as our time.
        oModel.ClearPointInfos();
        oInput.m_oInput.ComputePointInfos();
        const ClockT::time_point oMiddle = ClockT::now();
        // The method's computation of every point into a result of its own that is kept,
        // as the results are.
        std::vector<std::unique_ptr<CV::PointInfoC>> vecResults;
        // Reserving keeps the regrowth of the vector out of the reference time.
        vecResults.reserve(vecGrid.size());
        for (const GMP::Point3DC& oPoint : vecGrid)
        {
            vecResults.push_back(std::make_unique<CV::PointInfoC>());
            oMethod.ComputeForPoint(oPoint, *vecResults.back());
        }
        // Freed before the clock is read, so the reference also pays for releasing its results, as
        // ours does in ClearPointInfos.
        vecResults.clear();
        oOurs += oMiddle - oStart;
        oReference += ClockT::now() - oMiddle;
        // A run that left points out would look fast, so the ratio only stands if all 10000 were
        // found good and have a result.
        if (oCounts.lGood != CALC_POINTS || oModel.GetPointInfoCount() != static_cast<size_t>(CALC_POINTS))
        {
            oState.SkipWithError("not every point was computed");
        }
    }
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["compute_ms"] = Milliseconds(oReference) / static_cast<double>(oState.iterations());
    oState.counters["check_ms"] = Milliseconds(oCheck) / static_cast<double>(oState.iterations());
    // Both sums run over the same iterations, so the count cancels out: 60 ms against 30 ms over 3
    // iterations shows 20, 10 and a ratio of 2.
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
}
BENCHMARK(BM_CogoCalc)->Iterations(3)->Unit(benchmark::kMillisecond);

// The reference: each stored point as a row with its check record, one transaction.
void StoreRaw(const std::string& strPath, const std::vector<GMP::Point3DC>& vecPoints,
              const std::vector<std::pair<std::string, ODM::DbVariantC>>& vecFields)
{
    // The writer is opened and closed inside this function, so the caller's timing includes both.
    RawJobWriterC oRaw(strPath);
    oRaw.Exec("BEGIN");
    for (size_t n = 0; n < vecPoints.size(); ++n)
    {
        const double dNow = 46000.0 + static_cast<double>(n);
        // The returned row ids link the rows: the record refers to its point and the fields below
        // to their record, which fixes the order of the inserts.
        const sqlite3_int64 llPoint = oRaw.InsertPoint("COGOP" + std::to_string(n), vecPoints[n].GetX(),
                                                       vecPoints[n].GetY(), vecPoints[n].GetZ(), dNow);
        const sqlite3_int64 llRecord = oRaw.InsertRecord(llPoint, "CVPoints", dNow);
        // Each point gets the same field values, those read from one stored point. With 12 fields,
        // 1000 points take 14000 inserts: 1000 points, 1000 records and 12000 fields.
        for (const auto& [strKey, oValue] : vecFields)
        {
            oRaw.InsertField(llRecord, strKey.c_str(), oValue);
        }
    }
    oRaw.Exec("COMMIT");
}

void BM_CogoStore(benchmark::State& oState)
{
    UseRoad();
    BenchJobsC oJobs;
    const std::vector<GMP::Point3DC> vecGrid = Grid(STORE_POINTS);
    InputC oInput(oJobs, L"StorePoints", vecGrid);
    // The results are computed once, outside the timing; the iterations only store them, each time
    // into a new job.
    oInput.m_oInput.ComputePointInfos();
    CV::CogoAlignmentInfoOutputTabControllerC oOutput;
    oOutput.SetAlignmentInfoModel(&oInput.Model());
    int nJob = 0;
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    for (auto _ : oState)
    {
        // The counter also advances for the raw job, so the names run Meas0, Raw1, Meas2, Raw3 and
        // each iteration starts on jobs of its own.
        std::unique_ptr<ODM::DbDatabaseC> upMeas = oJobs.NewJob(StringC::Format(L"Meas%d", nJob++).GetWStr());
        // The output tab stores into the job registered here, so this has to come before
        // OnF1Pressed.
        ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_MeasJob, upMeas.get(), upMeas->GetJobInfo(),
                                                ODM::DEV_LocalMemory);
        const ClockT::time_point oStart = ClockT::now();
        oOutput.OnF1Pressed();
        oOurs += ClockT::now() - oStart;
        // The rows of one stored point's check record, as the job holds them.
        std::vector<std::pair<std::string, ODM::DbVariantC>> vecFields;
        // Read back between the two timed spans, so that the reference writes the same keys and
        // values without this lookup counting for either side.
        const ODM::DbObjectC oFirst = upMeas->FindPoint(StringC(L"COGOP0"));
        for (const ODM::DbGenericResultC& oRecord : upMeas->ListRecords(oFirst, "CVPoints", ""))
        {
            for (const std::string& strKey : oRecord.GetFieldKeys())
            {
                ODM::DbVariantC oValue;
                oRecord.GetField(strKey.c_str(), oValue);
                vecFields.emplace_back(strKey, oValue);
            }
        }
        // An empty field list would leave the reference with less to write and spoil the
        // comparison, so it is an error just like a wrong point count.
        if (upMeas->GetPointCount() != static_cast<unsigned long>(STORE_POINTS) || vecFields.empty())
        {
            oState.SkipWithError("not every point was stored");
        }
        // The registration was made with a plain pointer, so it is taken back before upMeas is
        // destroyed at the end of the iteration.
        ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        std::string strPath;
        {
            // The block ends the life of the job object before the raw writer opens the file; only
            // the path is kept. Creating the job stays outside the reference time.
            std::unique_ptr<ODM::DbDatabaseC> upRaw = oJobs.NewJob(StringC::Format(L"Raw%d", nJob++).GetWStr());
            strPath = upRaw->GetJobPath();
        }
        const ClockT::time_point oRawStart = ClockT::now();
        StoreRaw(strPath, vecGrid, vecFields);
        oReference += ClockT::now() - oRawStart;
    }
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["sqlite_ms"] = Milliseconds(oReference) / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
}
BENCHMARK(BM_CogoStore)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace
