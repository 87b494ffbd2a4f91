/*
 * Gives layer set-out its values and stores them in the job database. The constructor registers
 * the data objects that answer value ids; the store methods then read values by id and hand them
 * to inherited routines through callbacks. What a point record receives is therefore whatever the
 * last computation left in the model.
 */
#include "CV_LayerModel.h"

#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutXSlopeData.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_Setout2ndLineData.h"
#include "CV_ConfigContainer.h"
#include "CV_LayerHeaderAccessor.h"
#include "CV_LayerPointsAccessor.h"
#include "CV_SetoutValueItems.h"

namespace CV
{
LayerModelC::LayerModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutCentrelineDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutLayerDataC());
    AddSetoutData(new SetoutXSlopeDataC());
    AddSetoutData(new SetoutSlopeDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

bool LayerModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    // Stops before the accessor is made, because the accessor needs the point's database.
    if (oPoint.IsNull())
    {
        return false;
    }
    // The second line's record goes with it too: what the position showed of it is kept.
    DbLayerPointsAccessorC oAccessor(oPoint.GetDatabase());
    // The callback holds the accessor by reference, so it has to run before this method returns.
    return StorePointRecords(oPoint, oAccessor, [&]() {
        using A = DbLayerPointsAccessorC;
        // The set-out method measures this difference against the stringline height with the
        // vertical design shift already added.
        SetIfValid(oAccessor, &A::SetHDiffLStrline, GetDouble(MVI_ActVosPntStlLft));
        SetIfValid(oAccessor, &A::SetHDiffRStrline, GetDouble(MVI_ActVosPntStlRht));
        SetIfValid(oAccessor, &A::SetLayerHeightDiff, GetDouble(MVI_ActVosPntLay));
        SetIfNotEmpty(oAccessor, &A::SetLStrlineName, GetStr(MVI_NamStlLft));
        SetIfValid(oAccessor, &A::SetOffsetFromLayer, GetDouble(MVI_ActHosPntLay));
        SetIfValid(oAccessor, &A::SetOffsetLStrline, GetDouble(MVI_ActHosPntStlLft));
        SetIfValid(oAccessor, &A::SetOffsetRStrline, GetDouble(MVI_ActHosPntStlRht));
        SetIfNotEmpty(oAccessor, &A::SetRStrlineName, GetStr(MVI_NamStlRht));
        // The perpendicular distance to the shifted edge, while OffsetFromLayer above takes the
        // horizontal one.
        SetIfValid(oAccessor, &A::SetSquareOffset, GetDouble(MVI_ActSosPnt));
        SetIfValid(oAccessor, &A::SetXSlopeRatio, GetDouble(MVI_ActRatXsl));
    });
}

bool LayerModelC::StoreApplSettings()
{
    DbLayerHeaderAccessorC oAccessor(GetJobRecord().GetDatabase());
    return StoreHeaderRecord(oAccessor, [&]() {
        SetIfNotEmpty(oAccessor, &DbLayerHeaderAccessorC::SetLayerTask, GetStr(MVI_NamTskLay));
    });
}

void LayerModelC::SetMethodName(DbHeaderAccessorC& oAccessor)
{
    // One model serves both stake and check, so the type is read from the configuration at the
    // time of storing.
    oAccessor.SetTaskType(ConfigContainerC::Instance()->IsCheckSetoutActive() ? "Check Layer" : "Stake Layer");
}
} // namespace CV
