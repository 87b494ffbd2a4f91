/*
 * Stores a measured point together with its observation in the sets model, so that both succeed or
 * neither remains. Store notes the model's state and installs a callback, which the base class's
 * store runs to record the observation and link the point. Afterwards it either restores the noted
 * state or attaches the stored point's id to the target and set, then moves on to the next point
 * id.
 */
#include "SOA_SOAMeasurement.h"

#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "SOA_SetsModel.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace SOA
{
void SOAMeasurementC::SetSurveyModel(SetsModelC* poSetsModel)
{
    TBL::MeasurementC::SetSurveyModel(poSetsModel);
    GetPointStore()->SetAveragingMode(ABL::PointStoreC::AVG_Automatic);
    GetPointStore()->Activate(true);
}

SetsModelC* SOAMeasurementC::GetSetsModel() const
{
    // The result is null when no survey model is set or when it is of another type, so callers
    // have to test it.
    return dynamic_cast<SetsModelC*>(GetSurveyModel());
}

void SOAMeasurementC::CreateApplSettings()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSetsModel->CreateApplSettings();
}

bool SOAMeasurementC::Store()
{
    SetsModelC* poSetsModel = GetSetsModel();
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // This is a copy taken before anything is recorded. Recording can change which target comes
    // next, and the target measured now is still needed below for its point id, target number and
    // set number.
    const NextTargetS vCurrTarget = poSetsModel->GetNextTarget();
    if (!vCurrTarget.m_bValid)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Up to here nothing has been recorded or changed, so this exit needs no restoring.
    if (IsStoreRefused() || !CanStore())
    {
        return false;
    }
    ABL::PointStoreC* poPointStore = GetPointStore();
    poPointStore->SetRecordKind(POINT_KIND);
    poPointStore->SetJobRecord(poSetsModel->GetApplSettings());
    poPointStore->SetTimeStamp(ODM::DbStorageC::Now());
    poSetsModel->SetNextPointId(vCurrTarget.m_strPointId, 0);

    // The observation is recorded and the point linked to the measuring's record inside
    // the point's transaction: a point the job refuses leaves no observation behind.
    const SetsModelC::RecordingStateS oBefore = poSetsModel->SaveRecordingState();
    bool bRecorded = false;
    poSetsModel->SetRecordsWriter([&](const ODM::DbObjectC& oPoint) {
        poSetsModel->AddMeasurement(poSetsModel->GetCurrentRecord(), true);
        // Set as soon as the observation is in the model, before the link is made: if linking
        // fails, the observation still has to be taken back.
        bRecorded = true;
        StoreTechnicalPoint(*poSetsModel, oPoint);
        return true;
    });
    const unsigned long ulReported = ABL::GetDbErrorReportCount();
    const bool bStored = TBL::MeasurementC::Store();
    // The callback refers to local variables of this method, so it must be removed before the
    // method returns, whether the store succeeded or not.
    poSetsModel->SetRecordsWriter(ABL::PointStoreC::RecordsWriterT());
    // The report count tells a refusal by the job from other failures: false with the count going
    // from 4 to 5 is a refusal, false with the count still at 4 is not.
    m_bJobRefused = !bStored && ABL::GetDbErrorReportCount() != ulReported;
    if (!bStored)
    {
        if (bRecorded)
        {
            poSetsModel->RestoreRecordingState(oBefore);
        }
        // The id goes back to the target just tried, so the repeated measurement is stored under
        // the same point.
        poSetsModel->SetNextPointId(vCurrTarget.m_strPointId, 0);
        return false;
    }
    const ODM::DbObjectC oStored = poPointStore->GetStoredPoint();
    if (!oStored.IsNull() &&
        !poSetsModel->SetUniqueId(oStored.GetId(), vCurrTarget.m_unTargetNumber, vCurrTarget.m_unSetNumber))
    {
        UTL_ASSERT_TEXT("poSetsModel->SetUniqueId(refTechPt->GetUniqueId(), vCurrTarget.m_unTargetNumber, "
                        "vCurrTarget.m_unSetNumber)");
    }
    if (GetState() != MS_Running)
    {
        TPI::OrlaCoreFacade::ResetInstrument();
    }
    TakeNextPointId(*poSetsModel);
    return true;
}

bool SOAMeasurementC::TakeJobRefusal()
{
    // Reading clears the flag, so a second call returns false until another store is refused.
    const bool bRefused = m_bJobRefused;
    m_bJobRefused = false;
    return bRefused;
}

void SOAMeasurementC::StoreTechnicalPoint(const SetsModelC& oSetsModel, const ODM::DbObjectC& oPoint)
{
    const ODM::DbObjectC& oApplSettings = oSetsModel.GetApplSettings();
    // Without a settings record the point is still stored, just without a link.
    if (!oApplSettings.IsNull())
    {
        oPoint.GetDatabase()->CreateLink(oApplSettings, oPoint, APPL_SETS_LINK, ODM::DbStorageC::Now());
    }
}

void SOAMeasurementC::TakeNextPointId(SetsModelC& oSetsModel)
{
    const NextTargetS vNextTarget = oSetsModel.GetNextTarget();
    // After the last target there is no valid next one, and the point id stays as it is.
    if (vNextTarget.m_bValid)
    {
        oSetsModel.SetNextPointId(vNextTarget.m_strPointId, 0);
    }
}
} // namespace SOA
