#include "REP_TPS_PlaneDirections.h"
#include "ABL/DBCommonFunctionsC.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "REP_Math.h"
#include "REP_Util.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace REP::TPS
{
namespace
{
// The station in grid coordinates; false without a set-up or a grid position of it.
bool StationPoint(const TPI::InstrumentSetupC& oSetup, GMP::Point3DC& oStation)
{
    if (oSetup.Get() == nullptr)
    {
        return false;
    }
    SensorData::PositionC oPosition = oSetup.GetStationPosition();
    return EnsureGridPosition(oPosition) && ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oStation) &&
           oStation.HasHeight();
}
} // namespace

bool PlaneCoordsToHzV(const GMP::Point3DC& oPlanePoint, const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup,
                      ScanPointC& oResult)
{
    GMP::Point3DC oTarget = oPlanePoint;
    oPlane.TransformToGrid(oTarget);
    GMP::Point3DC oStation;
    if (!StationPoint(oSetup, oStation))
    {
        return false;
    }
    oStation.SetZ(oStation.GetZ() + oSetup.GetInstrumentHeight());
    double dAzimuth = 0.0, dZenith = 0.0, dSlope = 0.0, dHorizontal = 0.0, dHeight = 0.0;
    if (MAT::InversePolar3D(oStation, oTarget, dAzimuth, dZenith, dSlope, dHorizontal, dHeight) != MAT::MAT_3DSolution)
    {
        return false;
    }
    // The circle reading of the set-up the point is seen from, which need not be the
    // instrument's current one.
    oResult.m_dHz = MAT::AdjustAngle(dAzimuth - oSetup.GetOrientation());
    oResult.m_dV = dZenith;
    return true;
}

bool PlanePointFromHzV(double dHz, double dV, const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup,
                       GMP::Point3DC& oPlanePoint)
{
    GMP::Point3DC oStation;
    GMP::Point3DC oHit;
    if (!StationPoint(oSetup, oStation) ||
        !oPlane.IntersectLineOfSight(dHz + oSetup.GetOrientation(), dV, oStation, oSetup.GetInstrumentHeight(), oHit))
    {
        return false;
    }
    // The plane lies in the grid with orthometric heights.
    SensorData::PositionC oCorner(oHit.GetX(), oHit.GetY(), oHit.GetZ(), 3, SensorData::PositionC::CK_Grid);
    oCorner.SetHeightKind(SensorData::PositionC::HK_Orthometric);
    if (!EnsureGridPosition(oCorner))
    {
        return false;
    }
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oCorner, oPlanePoint))
    {
        UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oCornerPos, oPlanePoint)");
        return false;
    }
    oPlane.TransformToLocal(oPlanePoint);
    return true;
}
} // namespace REP::TPS
