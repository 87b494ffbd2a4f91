/*
 * Converts between points of a plane and the circle reading and zenith angle at which the
 * instrument sees them. Both directions start from the station that Update brings into the grid
 * and caches, so Update has to run again after a change of the set-up. ToHzV subtracts the
 * orientation and FromHzV adds it, which keeps them inverse to each other. An empty station makes
 * both return false.
 */
#include "REP_TPS_PlaneSights.h"
#include "ABL/DBCommonFunctionsC.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "REP_Math.h"
#include "REP_Util.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace REP::TPS
{
PlaneSightsC::PlaneSightsC(const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup)
    : m_roPlane(oPlane), m_roSetup(oSetup)
{
    Update();
}

void PlaneSightsC::Update()
{
    m_oStation.SetEmpty();
    if (m_roSetup.Get() == nullptr)
    {
        return;
    }
    SensorData::PositionC oPosition = m_roSetup.GetStationPosition();
    if (!EnsureGridPosition(oPosition) || !ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, m_oStation) ||
        !m_oStation.HasHeight())
    {
        // The mapping may already have filled the point when only the height is lacking; emptying
        // it keeps emptiness the single sign of an unusable station.
        m_oStation.SetEmpty();
    }
}

bool PlaneSightsC::ToHzV(const GMP::Point3DC& oPlanePoint, ScanPointC& oResult) const
{
    if (m_oStation.IsEmpty())
    {
        return false;
    }
    GMP::Point3DC oTarget = oPlanePoint;
    m_roPlane.TransformToGrid(oTarget);
    // Sights start at the instrument's axis, not at the ground point, so the instrument height is
    // added here; FromHzV passes it on separately instead.
    const GMP::Point3DC oAxis(m_oStation.GetX(), m_oStation.GetY(), m_oStation.GetZ() + m_roSetup.GetInstrumentHeight());
    double dAzimuth = 0.0, dZenith = 0.0, dSlope = 0.0, dHorizontal = 0.0, dHeight = 0.0;
    if (MAT::InversePolar3D(oAxis, oTarget, dAzimuth, dZenith, dSlope, dHorizontal, dHeight) != MAT::MAT_3DSolution)
    {
        return false;
    }
    // The circle reading of the set-up the point is seen from, which need not be the
    // instrument's current one.
    oResult.m_dHz = MAT::AdjustAngle(dAzimuth - m_roSetup.GetOrientation());
    oResult.m_dV = dZenith;
    return true;
}

bool PlaneSightsC::FromHzV(double dHz, double dV, GMP::Point3DC& oPlanePoint) const
{
    GMP::Point3DC oHit;
    if (m_oStation.IsEmpty() || !m_roPlane.IntersectLineOfSight(dHz + m_roSetup.GetOrientation(), dV, m_oStation,
                                                                m_roSetup.GetInstrumentHeight(), oHit))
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
    m_roPlane.TransformToLocal(oPlanePoint);
    return true;
}
} // namespace REP::TPS
