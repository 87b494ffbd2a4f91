/*
 * Collects the set-out data objects that answer value ids for a DTM check and writes chosen values
 * to the job. The constructor registers those objects; the store methods later ask for single
 * values by id, without knowing which object answers. Both store methods hand an accessor and a
 * lambda that fills it to an inherited helper.
 */
#include "CV_DtmModel.h"

#include "CV_SetoutDtmData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_Setout2ndLineData.h"
#include "CV_DTMHeaderAccessor.h"
#include "CV_DTMPointsAccessor.h"
#include "CV_JobSelectionInfo.h"
#include "ODM/JobInfoC.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
DtmModelC::DtmModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutDtmDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

bool DtmModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    // The DTM's record carries none of the road's common results.
    DbDTMPointsAccessorC oAccessor(oPoint.GetDatabase());
    // The lambda captures the accessor by reference, so the fields set here land in the same
    // object the helper is given.
    return StoreOwnPointRecord(oPoint, oAccessor, [&]() {
        using A = DbDTMPointsAccessorC;
        SetIfValid(oAccessor, &A::SetDTMHeight, GetDouble(MVI_ActHgtDtm));
        SetIfValid(oAccessor, &A::SetDTMHeightDiff, GetDouble(MVI_ActVosPntDtm));
        SetIfNotEmpty(oAccessor, &A::SetDTMName, GetStr(MVI_NamDtm));
        SetIfValid(oAccessor, &A::SetFlowDirection, ToBearing(GetDouble(MVI_ActDirFlwDtm)));
        SetIfValid(oAccessor, &A::SetFlowRatio, GetDouble(MVI_ActRatFlwDtm));
        SetIfValid(oAccessor, &A::SetDTMDelHgt, GetDouble(MVI_DelVosPntStk));
        // This setter belongs to the base accessor, so the template argument is named instead of
        // being left to deduction from the derived accessor.
        SetIfValid<DbPointsAccessorC>(oAccessor, &DbPointsAccessorC::SetStakeHeightDiff, GetDouble(MVI_DefVosPntStk));
        const KRT::ValueC oDifference = GetDouble(MVI_ActVosPntDtm);
        if (oDifference.IsValid())
        {
            // Zero counts as fill: 0.0 gives "Fill", -0.02 gives "Cut". With an invalid difference
            // neither text is set.
            oAccessor.SetCutFill(oDifference.GetDbl() >= 0.0 ? "Fill" : "Cut");
        }
    });
}

bool DtmModelC::StoreApplSettings()
{
    DbDTMHeaderAccessorC oAccessor(GetJobRecord().GetDatabase());
    return StoreHeaderRecord(oAccessor, [&]() {
        const StringC strDtmJob = JobSelectionInfoC::Instance()->GetDTMJobInfo().GetName();
        // Set without a check for an empty name, unlike the task name that follows.
        oAccessor.SetDTMJobName(strDtmJob.GetWStr());
        SetIfNotEmpty(oAccessor, &DbDTMHeaderAccessorC::SetDTMTask, GetStr(MVI_NamTskDtm));
    });
}

void DtmModelC::SetMethodName(DbHeaderAccessorC& oAccessor)
{
    oAccessor.SetTaskType("Check DTM");
}
} // namespace CV
