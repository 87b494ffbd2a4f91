/*
 * Gathers the data objects of the crown set-out into one model and copies their values into two
 * kinds of database record. StorePointResults writes the results of one measured point through a
 * DbCrownPointsAccessorC, StoreApplSettings the line and task names through a
 * DbCrownHeaderAccessorC. Both hand a lambda to a store routine and read the MVI items inside it,
 * so the items must hold current values before either method is called.
 */
#include "CV_CrownModel.h"

#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutXSlopeData.h"
#include "CV_SetoutCrownData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_Setout2ndLineData.h"
#include "CV_ConfigContainer.h"
#include "CV_CrownHeaderAccessor.h"
#include "CV_CrownPointsAccessor.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
CrownModelC::CrownModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutCentrelineDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutXSlopeDataC());
    AddSetoutData(new SetoutCrownDataC());
    AddSetoutData(new SetoutLayerDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

bool CrownModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    // This test has to come first, because the accessor is built from the point's own database.
    if (oPoint.IsNull())
    {
        return false;
    }
    DbCrownPointsAccessorC oAccessor(oPoint.GetDatabase());
    return StorePointRecords(oPoint, oAccessor, [&]() {
        using A = DbCrownPointsAccessorC;
        // MVI_ActLirPntCrn holds the word for the half under the point, which the set-out method
        // writes from SideText. The column therefore carries a side, like its sample value "Left";
        // the slope itself goes into the ratio column.
        SetIfNotEmpty(oAccessor, &A::SetActXSlope, GetStr(MVI_ActLirPntCrn));
        SetIfValid(oAccessor, &A::SetActXSlopeRatio, GetDouble(MVI_ActRatXslCrn));
        SetIfValid(oAccessor, &A::SetHDiffLStrline, GetDouble(MVI_ActVosPntStlLft));
        SetIfValid(oAccessor, &A::SetHDiffRStrline, GetDouble(MVI_ActVosPntStlRht));
        SetIfValid(oAccessor, &A::SetHDiffMStrline, GetDouble(MVI_ActVosPntCrnStlMid));
        SetIfValid(oAccessor, &A::SetHeightDiffCrown, GetDouble(MVI_ActVosPntCrn));
        SetIfNotEmpty(oAccessor, &A::SetLStrlineName, GetStr(MVI_NamStlLft));
        SetIfNotEmpty(oAccessor, &A::SetRStrlineName, GetStr(MVI_NamStlRht));
        SetIfNotEmpty(oAccessor, &A::SetMStrlineName, GetStr(MVI_NamCrnStlMid));
        SetIfValid(oAccessor, &A::SetLXSlopeHDiff, GetDouble(MVI_ActVosPntXslLft));
        SetIfValid(oAccessor, &A::SetLXSlopeRatio, GetDouble(MVI_ActRatXslCrnLft));
        SetIfValid(oAccessor, &A::SetLXSlopeWidth, GetDouble(MVI_ActWidXslLft));
        SetIfValid(oAccessor, &A::SetRXSlopeHDiff, GetDouble(MVI_ActVosPntXslRht));
        SetIfValid(oAccessor, &A::SetRXSlopeRatio, GetDouble(MVI_ActRatXslCrnRht));
        SetIfValid(oAccessor, &A::SetRXSlopeWidth, GetDouble(MVI_ActWidXslRht));
        SetIfValid(oAccessor, &A::SetOffsetLStrline, GetDouble(MVI_ActHosPntStlLft));
        SetIfValid(oAccessor, &A::SetOffsetRStrline, GetDouble(MVI_ActHosPntStlRht));
        SetIfValid(oAccessor, &A::SetOffsetMStrline, GetDouble(MVI_ActHosPntCrnStlMid));
        // The delta heights are the distance to the half plus the defined height difference, while
        // SetLXSlopeHDiff and SetRXSlopeHDiff take the same distance negated. A distance of 0.05
        // with a defined difference of 0.02 is stored as 0.07 here and as -0.05 there.
        SetIfValid(oAccessor, &A::SetDeltaHeightLeft, GetDouble(MVI_DelVosPntXslLft));
        SetIfValid(oAccessor, &A::SetDeltaHeightRght, GetDouble(MVI_DelVosPntXslRht));
    });
}

bool CrownModelC::StoreApplSettings()
{
    DbCrownHeaderAccessorC oAccessor(GetJobRecord().GetDatabase());
    return StoreHeaderRecord(oAccessor, [&]() {
        using A = DbCrownHeaderAccessorC;
        // The line names also go into the point records; the task name is stored in this record
        // alone.
        SetIfNotEmpty(oAccessor, &A::SetLStrlineName, GetStr(MVI_NamStlLft));
        SetIfNotEmpty(oAccessor, &A::SetRStrlineName, GetStr(MVI_NamStlRht));
        SetIfNotEmpty(oAccessor, &A::SetMStrlineName, GetStr(MVI_NamCrnStlMid));
        SetIfNotEmpty(oAccessor, &A::SetCrownTask, GetStr(MVI_NamTskCrn));
    });
}

void CrownModelC::SetMethodName(DbHeaderAccessorC& oAccessor)
{
    // The text follows the application that is active when this runs, not a state kept in the
    // model.
    oAccessor.SetTaskType(ConfigContainerC::Instance()->IsCheckSetoutActive() ? "Check Crown" : "Stake Crown");
}
} // namespace CV
