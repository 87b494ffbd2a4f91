/*
 * Holds the set-out values of the cross-slope methods and writes them to the job database. The
 * constructor registers the data objects that answer the value ids; the set-out method fills the
 * items, and the two store methods copy them through an accessor into a point or a header record.
 * The stored values are those of the last computation, so ComputeActualValues has to run before a
 * point is stored.
 */
#include "CV_XSlopeModel.h"

#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutXSlopeData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_Setout2ndLineData.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutValueItems.h"
#include "CV_XSlopeHeaderAccessor.h"
#include "CV_XSlopePointsAccessor.h"

namespace CV
{
XSlopeModelC::XSlopeModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutCentrelineDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutXSlopeDataC());
    AddSetoutData(new SetoutLayerDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

bool XSlopeModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    // Tested first because the accessor is built from the point's database; a null point writes
    // nothing.
    if (oPoint.IsNull())
    {
        return false;
    }
    DbXSlopePointsAccessorC oAccessor(oPoint.GetDatabase());
    // The lambda holds oAccessor by reference, so it must run before this method returns. Numbers
    // go through SetIfValid and texts through SetIfNotEmpty.
    return StorePointRecords(oPoint, oAccessor, [&]() {
        using A = DbXSlopePointsAccessorC;
        SetIfValid(oAccessor, &A::SetHDiffRefStrline, GetDouble(MVI_XslActVosPntRef));
        SetIfValid(oAccessor, &A::SetHDiffRStrline, GetDouble(MVI_ActVosPntStlRht));
        SetIfValid(oAccessor, &A::SetHDiffLStrline, GetDouble(MVI_ActVosPntStlLft));
        SetIfValid(oAccessor, &A::SetHDiffXSlope, GetDouble(MVI_XslActVosPntXsl));
        SetIfValid(oAccessor, &A::SetOffsetXSlope, GetDouble(MVI_XslActHosPntXsl));
        SetIfNotEmpty(oAccessor, &A::SetRefStrlineName, GetStr(MVI_ActRefXsl));
        SetIfNotEmpty(oAccessor, &A::SetXSlopeTask, GetStr(MVI_NamTskXsl));
        SetIfValid(oAccessor, &A::SetXSlopeRatio, GetDouble(MVI_ActRatXsl));
        // The width lies between the shifted lines, while the height difference further down comes
        // from the unshifted heights.
        SetIfValid(oAccessor, &A::SetXSlopeWidth, GetDouble(MVI_ActWidXsl));
        SetIfNotEmpty(oAccessor, &A::SetLStrlineName, GetStr(MVI_NamStlLft));
        // The right line is Rt in the point table but R in the header table; both take the same
        // item.
        SetIfNotEmpty(oAccessor, &A::SetRtStrlineName, GetStr(MVI_NamStlRht));
        SetIfValid(oAccessor, &A::SetOffsetLStrline, GetDouble(MVI_ActHosPntStlLft));
        SetIfValid(oAccessor, &A::SetOffsetRStrline, GetDouble(MVI_ActHosPntStlRht));
        SetIfValid(oAccessor, &A::SetOffsetRfStrline, GetDouble(MVI_XslActHosPntRef));
        SetIfValid(oAccessor, &A::SetSquareOffset, GetDouble(MVI_ActSosPnt));
        SetIfValid(oAccessor, &A::SetXSlopeHgtDiff, GetDouble(MVI_ActXlsHgtDif));
    });
}

bool XSlopeModelC::StoreApplSettings()
{
    DbXSlopeHeaderAccessorC oAccessor(GetJobRecord().GetDatabase());
    return StoreHeaderRecord(oAccessor, [&]() {
        using A = DbXSlopeHeaderAccessorC;
        SetIfNotEmpty(oAccessor, &A::SetLStrlineName, GetStr(MVI_NamStlLft));
        SetIfNotEmpty(oAccessor, &A::SetRStrlineName, GetStr(MVI_NamStlRht));
        SetIfNotEmpty(oAccessor, &A::SetXSlopeTask, GetStr(MVI_NamTskXsl));
    });
}

// Stake and check methods share this model class, so the text depends on which kind is active at
// the time of the call.
void XSlopeModelC::SetMethodName(DbHeaderAccessorC& oAccessor)
{
    oAccessor.SetTaskType(ConfigContainerC::Instance()->IsCheckSetoutActive() ? "Check X-slope" : "Stake X-slope");
}
} // namespace CV
