/*
 * Buffers measured scan points and later writes the whole buffer into the measurement job. A
 * measured point first becomes the actual point, so that the active set-out method computes its
 * results, and is then buffered with its position, observation and results. Storing walks the
 * buffer inside one database transaction and empties it only after the commit, so a failed attempt
 * can be repeated with the same points. Both steps share the scan model, which holds the buffer
 * and the scan state, and m_bStoring keeps a second store from starting during the first.
 */
#include "CVN_ScanMeasCtrl.h"

#include "ABL/IdGeneratorC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "CVN_ActiveModels.h"
#include "CVN_ProfileInfo.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "GUI/BusyScopeC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "TBL/SurveyModelC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
using SMC = ScanModelC;

ODM::DbDatabaseC* MeasJob()
{
    return CV::JobSelectionInfoC::Instance()->GetMeasJobDatabase();
}

// One buffered point into the job: the point at its own position, its record of the
// instrument and its set-out results.
void StoreEntry(ODM::DbDatabaseC& oJob, const ScanPointInfoC& oEntry, const ODM::DbObjectC& oStation,
                const ODM::DbObjectC& oJobRecord)
{
    const ScanMeasRecordS& oRecord = oEntry.GetRecord();
    ODM::DbPointS oPoint;
    oPoint.m_strId = oEntry.GetPointId();
    oPoint.m_dEast = oRecord.oPosition.GetEast();
    oPoint.m_dNorth = oRecord.oPosition.GetNorth();
    // A position with fewer than three dimensions, or with an undefined height, is stored as a 2D
    // point with DB_UNDEFINED_DOUBLE as its height, so dimension and height agree in the job.
    const bool bHeight = oRecord.oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oRecord.oPosition.GetHeight());
    oPoint.m_dHeight = bHeight ? oRecord.oPosition.GetHeight() : ODM::DB_UNDEFINED_DOUBLE;
    oPoint.m_nDimension = bHeight ? 3 : 2;
    oPoint.m_nCoordSystemKind = oRecord.oPosition.GetCoordinateKind();
    oPoint.m_dCreated = oEntry.GetTime();
    oPoint.m_dModified = oEntry.GetTime();
    oPoint.m_nPointClass = oRecord.nPointClass;
    const ODM::DbObjectC oStored = oJob.StorePoint(oPoint);
    // The record is attached to the object that StorePoint returned, so the point has to be stored
    // first.
    ABL::PointStoreC::WriteMeasRecord(oJob, oStored, oRecord.oObservation, oRecord.nRecordKind, oStation, oJobRecord,
                                      oEntry.GetTime());
    if (const PointsAccessorC* poAccessor = oEntry.GetAccessor())
    {
        // A copy writes them: the entry keeps its results until the whole buffer is in.
        PointsAccessorC oWriter(*poAccessor);
        oWriter.Attach(oStored);
        oWriter.WriteBufferedValues();
    }
}
} // namespace

// Sets the surveyed position as MVI_ActPnt before sending CMD_RECOMPUTE, because the method is to
// compute from the new point. Returns false, with the model untouched, when a model or the method
// is missing.
bool ScanMeasCtrlC::RecomputeAtMeasuredPoint()
{
    ScanModelC* poModel = GetScanModel();
    const TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    CV::SetoutMethodI* poMethod = CV::ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poModel == nullptr || poSurveyModel == nullptr || poMethod == nullptr)
    {
        return false;
    }
    const SensorData::PositionC oMeasured = poSurveyModel->GetPositionRecord();
    poModel->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(oMeasured.GetEast(), oMeasured.GetNorth(), oMeasured.GetHeight()));
    poMethod->OnCommand(CV::CMD_RECOMPUTE, 0);
    return true;
}

bool ScanMeasCtrlC::BufferMeasuredPoint()
{
    ScanModelC* poModel = GetScanModel();
    TBL::SurveyModelC* poSurveyModel = TBL::MeasurementC::GetSurveyModel();
    if (poModel == nullptr || poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    RecomputeAtMeasuredPoint();
    auto poAccessor = std::make_unique<PointsAccessorC>(MeasJob(), true);
    // The results are read after the recomputation, so they belong to this point. A failure here
    // or in the id generation below is reported, and the point is buffered all the same.
    if (!poModel->FillUpPointResult(*poAccessor))
    {
        UTL_ASSERT_TEXT("poScanModel->FillUpPointResult(*pPointAccessor)");
    }
    if (!GetIdGenerator()->GenerateNextPointIdBeforeStore())
    {
        UTL_ASSERT_TEXT("GetIdGenerator()->GenerateNextPointIdBeforeStore()");
    }
    ScanMeasRecordS oRecord;
    oRecord.oPosition = poSurveyModel->GetPositionRecord();
    const GMP::Point3DC oMeasured = poModel->GetPoint(CV::MVI_ActPnt);
    // Coordinates held in the scan model take precedence over the surveyed ones; the other parts
    // of the position record stay as surveyed. With an empty model point the surveyed coordinates
    // remain.
    if (!oMeasured.IsEmpty())
    {
        oRecord.oPosition.SetEast(oMeasured.GetX());
        oRecord.oPosition.SetNorth(oMeasured.GetY());
        oRecord.oPosition.SetHeight(oMeasured.GetZ());
    }
    oRecord.oObservation = poSurveyModel->GetCurrentRecord();
    poModel->GetScanBuffer().Add(
        ScanPointInfoC(poSurveyModel->GetPointId(), oRecord, std::move(poAccessor), ODM::DbStorageC::Now()));
    // Both notifications follow the construction of the entry, which has by then taken the point
    // id generated for it.
    AfterStore();
    GetIdGenerator()->AfterStore();
    return true;
}

void ScanMeasCtrlC::MarkFirstSweepPoint()
{
    const ScanModelC* poModel = GetScanModel();
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poModel == nullptr || poConfig == nullptr || poModel->GetScanPhase() != 1 ||
        ReadShortItem(*poConfig, TunnelConfigModelC::MI_nTunnelProfileType,
                      "pCnfModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nTunnelProfileType)") != 1)
    {
        return;
    }
    const ODM::DbObjectC oPoint = GetPointStore()->GetStoredPoint();
    if (oPoint.IsNull())
    {
        return;
    }
    // A refusal is shown; the point is stored all the same and shows in the profiles beside
    // the next sweep.
    ProfileInfoC::MarkRemovedInJob({oPoint});
}

// Returns true only after a commit. False covers an empty buffer, a store already running, a
// missing model or job, and a database error.
bool ScanMeasCtrlC::StoreBufferedPoints()
{
    ScanModelC* poModel = GetScanModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    ScanBufferC& oBuffer = poModel->GetScanBuffer();
    if (m_bStoring || oBuffer.GetCount() == 0)
    {
        return false;
    }
    ODM::DbDatabaseC* poJob = MeasJob();
    if (poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_bStoring = true;
    bool bStored = false;
    {
        const GUI::BusyScopeC oWait(1);
        try
        {
            ODM::DbTransactionC oTransaction;
            oTransaction.Begin(1, 0);
            const ODM::DbObjectC oStation = ABL::PointStoreC::FindStationPoint(*poJob);
            for (size_t n = 0; n < oBuffer.GetCount(); ++n)
            {
                StoreEntry(*poJob, *oBuffer.GetAt(n), oStation, poModel->GetJobRecord());
            }
            // bStored is set after the commit, so an error thrown by the commit itself also leaves
            // the buffer filled.
            oTransaction.Commit();
            bStored = true;
        }
        catch (const ODM::DbErrorC& oError)
        {
            // Nothing of the buffer is in the job: it stays whole for the next try.
            ABL::ReportDbError(oError, true);
        }
    }
    if (bStored)
    {
        oBuffer.Clear();
    }
    else if (poModel->HasState(SMC::SCAN_FreeProfile | SMC::SCAN_TargetProfile))
    {
        // A failed store pauses a running profile scan instead of letting it go on filling a
        // buffer that could not be written.
        poModel->SetState(SMC::SCAN_Paused, 0);
    }
    // The flag falls last, so a call that arrives while the buffer is cleared or the state changes
    // is still turned away.
    m_bStoring = false;
    return bStored;
}

} // namespace CVN
