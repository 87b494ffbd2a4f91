#pragma once
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/SurveyModelC.h"
#include "GMP/Point3DC.h"
#include "REP_Math.h"
#include "REP_RefPlaneModel.h"
#include "REP_Util.h"
#include "UTL/Report.h"

namespace REP
{
// What a measured point records of the plane, in the record an accessor is bound to: its
// distance and height difference from the plane (each when it has one) and the point in
// the plane's local coordinates (when its position comes to the grid).
template <class AccessorT>
void WritePlaneResults(AccessorT& oResults, RefPlaneModelC& oModel, const ABL::SurveyModelPositionI& oPositions)
{
    const OffsetResultS& oDistance = oModel.GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_Position);
    const OffsetResultS& oHeight = oModel.GetOffsetResult(RefPlaneModelC::Q_HeightDifference, RefPlaneModelC::S_Position);
    if (oDistance.bValid)
    {
        oResults.SetDeltaDFromPlane(oDistance.dValue);
    }
    if (oHeight.bValid)
    {
        oResults.SetDeltaHtFromPlane(oHeight.dValue);
    }
    SensorData::PositionC oPosition = oPositions.GetPositionRecord();
    if (!EnsureGridPosition(oPosition))
    {
        return;
    }
    GMP::Point3DC oLocal;
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oLocal))
    {
        UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oGmpPt)");
    }
    oModel.GetPlane().TransformToLocal(oLocal);
    oResults.SetXCoordinate(oLocal.GetX());
    oResults.SetYCoordinate(oLocal.GetY());
    oResults.SetZCoordinate(oLocal.GetZ());
}
} // namespace REP
