// The stringline method's stores and crossings: 10,000 staked points stored with their
// result records, one transaction each, beside raw SQLite writing the same rows with
// prepared statements; and the crossings of the reference stringline with a second line
// of 10^4 vertices.
#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethodContainer.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_StringlineSetoutMethod.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "GMP/MultipointCurveC.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"

#include "JobRecordRows.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Two benchmarks drive the stringline setout method held by the configuration singletons: each
// selects it, then installs a layer of three lines. The store benchmark fills the setout model
// once and stores one point outside the timing, then reads its rows back so that the raw writer
// can repeat them for each of its own points. The crossings benchmark works on the installed lines
// and takes its count from the method's model. Method, model and layer are shared by the whole
// process, so both set them up before their loops.
constexpr int POINTS = 10000;
constexpr int BLOCK = 500;
constexpr int SECOND_LINE_VERTICES = 10000;

CV::StringlineSetoutMethodC& StakeStringline()
{
    CV::SetoutMethodContainerC* poMethods = CV::ConfigContainerC::Instance()->GetActiveConfig()->GetSetoutMethodContainer();
    poMethods->SetActiveSetoutMethod(1);
    // The cast is to a reference, so a method 1 of another type throws std::bad_cast here instead
    // of letting a benchmark run on the wrong method.
    return dynamic_cast<CV::StringlineSetoutMethodC&>(*poMethods->GetActiveSetoutMethod());
}

// Every value a stored stringline point carries.
void FillItems(CV::SetoutModelC& oModel)
{
    oModel.ResetData(0);
    oModel.SetUse2ndDtm(true);
    const int aItems[] = {CV::MVI_ActRatXslCtl, CV::MVI_ActHgtCtl,      CV::MVI_ActRadCtl,      CV::MVI_ActTngCtl,
                          CV::MVI_DefStaInc,    CV::MVI_DelSta,         CV::MVI_ActVosPntCtl,   CV::MVI_DelStaNeaHzTng,
                          CV::MVI_DelStaNeaVtTng, CV::MVI_ActHosPntCtl, CV::MVI_DelVosPntStk,   CV::MVI_DelHosPntStk,
                          CV::MVI_DefHosPntStk, CV::MVI_DefVosPntStk,   CV::MVI_BulCutFil,      CV::MVI_DefEst,
                          CV::MVI_DefNor,       CV::MVI_DefHgt,         CV::MVI_ActEst,         CV::MVI_ActNor,
                          CV::MVI_ActHgt,       CV::MVI_DesEst,         CV::MVI_DesNor,         CV::MVI_DesHgt,
                          CV::MVI_ActDirPntDefPnt, CV::MVI_ActDstPntDefPnt, CV::MVI_StlActHosPntRef,
                          CV::MVI_StlActVosPntRef, CV::MVI_ActHgt2ndDtm, CV::MVI_ActVosPnt2ndDtm,
                          CV::MVI_ActDirFlw2ndDtm, CV::MVI_ActRatFlw2ndDtm, CV::MVI_ActHos2ndLin,
                          CV::MVI_ActVos2ndLin, CV::MVI_DefHos2ndLin,   CV::MVI_DefVos2ndLin};
    // Each item gets a value of its own: 0.125, 1.125 and so on up to 35.125 for the last of the
    // 36. Eighths are exact in binary, so the repeated addition brings in no rounding.
    double dValue = 0.125;
    for (const int nItem : aItems)
    {
        oModel.SetDouble(nItem, dValue);
        dValue += 1.0;
    }
    oModel.SetLong(CV::MVI_ActTypCtl, 2);
    oModel.SetChainage(CV::MVI_DefSta, KRT::ChainageC(120.0));
    oModel.SetChainage(CV::MVI_ActSta, KRT::ChainageC(120.25));
    oModel.SetChainage(CV::MVI_ActSta2ndLin, KRT::ChainageC(80.0));
    oModel.SetBool(CV::MVI_ApplyDefOff, true);
}

// Name and coordinates follow from the index alone. The point stored ahead of the timing uses -1
// and becomes P-1, which cannot clash with the timed P0 to P9999.
ODM::DbObjectC StorePoint(ODM::DbDatabaseC& oJob, int nIndex)
{
    ODM::DbPointS oPoint;
    oPoint.m_strId = StringC::Format(L"P%d", nIndex);
    oPoint.m_dEast = 750000.0 + nIndex;
    oPoint.m_dNorth = 250000.0 + nIndex;
    oPoint.m_dHeight = 340.0;
    return oJob.StorePoint(oPoint);
}

using JobRecordRows::ReadRows;
using JobRecordRows::RecordRowsS;

// The reference: the point and the same records, one transaction each.
void StoreRawPoint(RawJobWriterC& oRaw, const std::vector<RecordRowsS>& vecRows, int nIndex)
{
    // Id and coordinates must stay in step with StorePoint: index 7 is P7 at 750007, 250007, 340
    // on both sides.
    JobRecordRows::StoreRawPoint(oRaw, vecRows, "P" + std::to_string(nIndex), 750000.0 + nIndex, 250000.0 + nIndex, 340.0,
                                 46000.0 + nIndex);
}

using ClockT = std::chrono::steady_clock;

// The conversion to a double count keeps the fraction, so 1,500,000 ns gives 1.5 and not 1.
double Milliseconds(ClockT::duration oTime)
{
    return std::chrono::duration<double, std::milli>(oTime).count();
}

// The line runs from x = 0 along the x axis at y = -dOffset, so a positive offset lies to its
// right: 3.0 gives y = -3.
GMP::RefCountPtrC<CV::RoadStringlineC> Straight(std::uint32_t ulId, double dOffset, double dLength)
{
    GMP::RefCountPtrC<CV::RoadStringlineC> spLine(new CV::RoadStringlineC());
    spLine->SetUniqueId(ulId);
    spLine->AddHorizontalElement(GMP::LineC(GMP::Point3DC(0.0, -dOffset), GMP::Point3DC(dLength, -dOffset)));
    return spLine;
}

// The task's lines: the centreline (1), the reference stringline 3 m right of it (2) and a
// second line (3) zig-zagging across it with a crossing on every piece.
void UseLines()
{
    // The straights reach x = 10010 while the zig-zag ends at x = 10001, so its last piece still
    // meets them.
    const double dLength = SECOND_LINE_VERTICES + 10.0;
    GMP::RefCountPtrC<CV::RoadStringlineC> spSecond(new CV::RoadStringlineC());
    spSecond->SetUniqueId(3);
    spSecond->SetStringlineName("Kerb");
    GMP::MultipointCurveC oZigZag;
    std::vector<GMP::Point3DC> vecVertices;
    for (int i = 1; i <= SECOND_LINE_VERTICES; ++i)
    {
        // Odd vertices lie at y = -10 and even ones at y = 5, either side of the reference
        // stringline at y = -3. The first piece, from (0, 5) to (1, -10), meets it at about x =
        // 0.53.
        vecVertices.emplace_back(static_cast<double>(i), i % 2 == 0 ? 5.0 : -10.0);
    }
    oZigZag.SetFromPoint(GMP::Point3DC(0.0, 5.0));
    oZigZag.AddPoints(vecVertices);
    // The end point has to carry on the alternation. With an even number of vertices the last one
    // is at 5, so the end goes to -10; with an odd number it is the other way round. The 10,000
    // vertices between the two ends make 10,001 pieces.
    oZigZag.SetToPoint(GMP::Point3DC(SECOND_LINE_VERTICES + 1.0, SECOND_LINE_VERTICES % 2 == 0 ? -10.0 : 5.0));
    spSecond->AddHorizontalElement(oZigZag);
    GMP::RefCountPtrC<CV::RoadLayerC> spLayer(new CV::RoadLayerC());
    spLayer->SetName(StringC(L"Finished"));
    for (const auto& spLine : {Straight(1, 0.0, dLength), Straight(2, 3.0, dLength), spSecond})
    {
        // A second smart pointer, of the base type, is made from the raw pointer; this relies on
        // the reference count being kept in the object itself.
        spLayer->AddStringline(GMP::RefCountPtrC<KRT::StringlineC>(spLine.Get()));
    }
    spLayer->SetCentrelineId(1);
    spLayer->SetCentreline(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob));
    CV::ObjectWizardModelC* poWizard = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    // Both benchmarks come through here, so the old layers are cleared first; the new layer is
    // then the one at index 0 that is selected below.
    poWizard->GetData()->m_oLayerCollection.Clear();
    poWizard->GetData()->m_oLayerCollection.AddItem(GMP::RefCountPtrC<KRT::LayerC>(spLayer.Get()));
    poWizard->SetSelectedLayer(0);
    // The ids 2 and 3 must match those given to the lines above, as must the centreline's id 1.
    poWizard->SetSelectedLine(CV::ElementIdentityC(2, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_Mid);
    poWizard->SetSelectedLine(CV::ElementIdentityC(3, CV::ElementIdentityC::SD_RoadJob), CV::ObjectWizardModelC::LINE_2nd);
}

// Ours and the reference in alternating blocks of 500 points, so that both meet the same
// load of the disk.
void BM_StoreStakedPoints(benchmark::State& oState)
{
    CV::SetoutModelC& oModel = *StakeStringline().GetSetoutModel();
    UseLines();
    FillItems(oModel);
    // mkdtemp writes the folder's name over the X characters, so the template has to be a writable
    // array and not a pointer to a literal.
    char szTemplate[] = "/tmp/slstore-bench-XXXXXX";
    const std::string strRoot = mkdtemp(szTemplate);
    ODM::DbStorageC::SetDataRoot(strRoot);
    ODM::DbConnectionC oConnection;
    oConnection.Open(ODM::DEV_LocalMemory);
    int nJob = 0;
    ClockT::duration oOurs{};
    ClockT::duration oReference{};
    size_t nRecords = 0;
    for (auto _ : oState)
    {
        ODM::DbDatabaseC oJob(&oConnection);
        oJob.OpenJob(StringC::Format(L"Bench%d", nJob++), ODM::DbDatabaseC::OM_OpenOrCreate);
        std::string strPath;
        {
            // The raw side's job is created by the same call as ours, so that its rows go into a
            // job file of the same kind. The block ends the job object's life before the raw
            // writer opens the path.
            ODM::DbDatabaseC oRawJob(&oConnection);
            oRawJob.OpenJob(StringC::Format(L"Bench%d", nJob++), ODM::DbDatabaseC::OM_OpenOrCreate);
            strPath = oRawJob.GetJobPath();
        }
        // The rows the store writes, taken from one point stored before the timing.
        const ODM::DbObjectC oFirst = StorePoint(oJob, -1);
        if (!oModel.StorePointResults(oFirst))
        {
            oState.SkipWithError("the store failed");
            break;
        }
        // Reading the rows back keeps the reference in step with the store: if the set of records
        // changes, the raw writer follows without an edit here.
        const std::vector<RecordRowsS> vecRows = ReadRows(oJob, oFirst);
        nRecords = vecRows.size();
        RawJobWriterC oRaw(strPath);
        for (int nStart = 0; nStart < POINTS; nStart += BLOCK)
        {
            const int nEnd = std::min(POINTS, nStart + BLOCK);
            const ClockT::time_point oStart = ClockT::now();
            for (int n = nStart; n < nEnd; ++n)
            {
                // The guard is made anew for each point, so the point and its results share one
                // commit. A guard around the whole block would turn 500 commits into one and no
                // longer match the reference.
                ABL::DbTransactionGuardC oTransaction(1, 0);
                oModel.StorePointResults(StorePoint(oJob, n));
                oTransaction.Commit();
            }
            // One reading of the clock ends our block and starts the raw one, so no time falls
            // between the two sums.
            const ClockT::time_point oMiddle = ClockT::now();
            for (int n = nStart; n < nEnd; ++n)
            {
                StoreRawPoint(oRaw, vecRows, n);
            }
            oReference += ClockT::now() - oMiddle;
            oOurs += oMiddle - oStart;
        }
    }
    oState.SetItemsProcessed(oState.iterations() * POINTS);
    oState.counters["records"] = static_cast<double>(nRecords);
    oState.counters["ours_ms"] = Milliseconds(oOurs) / static_cast<double>(oState.iterations());
    oState.counters["sqlite_ms"] = Milliseconds(oReference) / static_cast<double>(oState.iterations());
    oState.counters["ratio"] = Milliseconds(oOurs) / Milliseconds(oReference);
    std::filesystem::remove_all(strRoot);
}
// A single iteration already makes 10,000 commits on each side, so the count is fixed rather than
// left to the library to raise.
BENCHMARK(BM_StoreStakedPoints)->Iterations(1)->Unit(benchmark::kMillisecond);

// A second line zig-zagging across the reference line: a crossing on every piece.
void BM_ComputeIntersections(benchmark::State& oState)
{
    CV::StringlineSetoutMethodC& oMethod = StakeStringline();
    UseLines();
    size_t nCrossings = 0;
    for (auto _ : oState)
    {
        // Zero is the success code here; any other value ends the benchmark with an error.
        if (oMethod.ComputeIntersections() != 0)
        {
            oState.SkipWithError("no crossings");
            break;
        }
        nCrossings = oMethod.GetSetoutModel()->GetIntersectResults(CV::MVI_IntRes2ndLin).GetItemCount();
    }
    // This is the number of inner vertices; the zig-zag's two end points are not counted in it.
    oState.counters["vertices"] = SECOND_LINE_VERTICES;
    oState.counters["crossings"] = static_cast<double>(nCrossings);
}
BENCHMARK(BM_ComputeIntersections)->Unit(benchmark::kMillisecond);
} // namespace
