/*
 * Sets up a scan with a points manager for the plane, checks that its area is not too large and
 * stores its settings and result. Corners are held in plane-local coordinates and go through
 * ToGrid where grid coordinates are needed. StoreScanningInfo writes a two-corner area into the
 * scanning record itself and any other area as one record per corner.
 */
#include "REP_TPS_PlaneScanConfigurator.h"
#include "GMP/Point3DC.h"
#include "MAT/Inverse.h"
#include "ODM/DbGenericResultC.h"
#include "REP_Math.h"
#include "REP_PolygonPerimeterPntAccessor.h"
#include "REP_ScanningInfoAccessor.h"
#include "REP_TPS_ScanPlanePointsManager.h"
#include "UTL/Report.h"
#include <cmath>

namespace REP::TPS
{
namespace
{
// Slope distance (metres) beyond which the corners are no area the instrument can scan.
constexpr double LARGEST_EXTENT = 10000.0;

// The point is taken by value because the transformation overwrites it; callers still need the
// plane-local one.
GMP::Point3DC ToGrid(const REP_PlaneC& oPlane, GMP::Point3DC oPoint)
{
    oPlane.TransformToGrid(oPoint);
    return oPoint;
}
} // namespace

// Only a reference to the plane is kept, so the plane must outlive the configurator.
PlaneScanConfiguratorC::PlaneScanConfiguratorC(OBS::SubjectC* poChangeEvent, const REP_PlaneC& oPlane)
    : ScanConfiguratorC(std::make_unique<ScanPlanePointsManagerC>(oPlane, nullptr), poChangeEvent), m_roPlane(oPlane)
{
}

void PlaneScanConfiguratorC::GetLimitPoints(GMP::Point3DC& oPoint1, GMP::Point3DC& oPoint2) const
{
    double dX1 = 0.0, dX2 = 0.0, dZ1 = 0.0, dZ2 = 0.0;
    GetManagerLimits(dX1, dX2, dZ1, dZ2);
    oPoint1 = GMP::Point3DC(dX1, 0.0, dZ1);
    oPoint2 = GMP::Point3DC(dX2, 0.0, dZ2);
}

bool PlaneScanConfiguratorC::IsScanAreaValid() const
{
    GMP::Point3DC oCorner1;
    GMP::Point3DC oCorner2;
    GetLimitPoints(oCorner1, oCorner2);
    double dAzimuth = 0.0, dZenith = 0.0, dSlope = 0.0, dHorizontal = 0.0, dHeight = 0.0;
    // The slope distance between the limits is the diagonal of the area. Limits 6000 m and 9000 m
    // apart along two perpendicular axes give about 10817 m and are refused, while 6000 m and 7000
    // m give about 9220 m and pass.
    const long lResult = MAT::InversePolar3D(ToGrid(m_roPlane, oCorner1), ToGrid(m_roPlane, oCorner2), dAzimuth, dZenith,
                                             dSlope, dHorizontal, dHeight);
    // Limits that coincide have no direction between them but are not too far apart either, so
    // they pass before the solution is checked.
    if (lResult == MAT::MAT_IdenticalPoints)
    {
        return true;
    }
    if (lResult != MAT::MAT_3DSolution)
    {
        UTL_ASSERT_TEXT("MAT_3DSolution == Res || MAT_IdenticalPoints == Res");
    }
    return std::fabs(dSlope) <= LARGEST_EXTENT;
}

void PlaneScanConfiguratorC::StoreScanningInfo(const ODM::DbObjectC& oApplication, ODM::DbDatabaseC* poDatabase)
{
    ScanningInfoAccessorC oInfo(poDatabase);
    oInfo.Attach(oApplication);
    // Spacings and counts do not depend on the kind of area and are written first, so they are
    // stored even when the manager turns out not to be one for planes.
    oInfo.SetGridHzX(GetSpacing1());
    oInfo.SetGridUpZ(GetSpacing2());
    oInfo.SetScannedPntsCount(GetScannedCount());
    oInfo.SetSkippedPntsCount(GetRejectedCount());
    const auto* poAreaManager = dynamic_cast<const ScanPlanePointsManagerC*>(&GetManager());
    if (poAreaManager == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poAreaManager");
        return;
    }
    const PlaneAreaManagerC& oArea = poAreaManager->GetPlaneAreaManager();
    // Two corners fit into the fields of the scanning record, each in plane-local X, Y, Z and in
    // grid E, N, H. A rectangle that GetRotatedLimitPoints has completed to four corners no longer
    // comes this way and is stored like a polygon.
    if (oArea.GetPointCount() == 2)
    {
        GMP::Point3DC oPoint;
        if (!oArea.GetPoint(0, oPoint))
        {
            UTL_ASSERT_TEXT("poAreaManager->GetPoint(0, oPoint)");
        }
        oInfo.SetPerimeter1X(oPoint.GetX());
        oInfo.SetPerimeter1Y(oPoint.GetY());
        oInfo.SetPerimeter1Z(oPoint.GetZ());
        GMP::Point3DC oGrid = ToGrid(m_roPlane, oPoint);
        oInfo.SetPerimeter1E(oGrid.GetX());
        oInfo.SetPerimeter1N(oGrid.GetY());
        oInfo.SetPerimeter1H(oGrid.GetZ());
        if (!oArea.GetPoint(1, oPoint))
        {
            UTL_ASSERT_TEXT("poAreaManager->GetPoint(1, oPoint)");
        }
        oInfo.SetPerimeter2X(oPoint.GetX());
        oInfo.SetPerimeter2Y(oPoint.GetY());
        oInfo.SetPerimeter2Z(oPoint.GetZ());
        oGrid = ToGrid(m_roPlane, oPoint);
        oInfo.SetPerimeter2E(oGrid.GetX());
        oInfo.SetPerimeter2N(oGrid.GetY());
        oInfo.SetPerimeter2H(oGrid.GetZ());
        return;
    }
    for (uint16_t unIndex = 0; unIndex < oArea.GetPointCount(); ++unIndex)
    {
        GMP::Point3DC oPoint;
        if (!oArea.GetPoint(unIndex, oPoint))
        {
            UTL_ASSERT_TEXT("poAreaManager->GetPoint(ulIndex, oPoint)");
        }
        // Each corner gets a new record of its own, created for the application.
        PolygonPerimeterPntAccessorC oCorner(poDatabase, CreatePolygonPointRecord(oApplication, poDatabase));
        oCorner.SetPerimeterX(oPoint.GetX());
        oCorner.SetPerimeterY(oPoint.GetY());
        oCorner.SetPerimeterZ(oPoint.GetZ());
        const GMP::Point3DC oGrid = ToGrid(m_roPlane, oPoint);
        oCorner.SetPerimeterE(oGrid.GetX());
        oCorner.SetPerimeterN(oGrid.GetY());
        oCorner.SetPerimeterH(oGrid.GetZ());
        // The stored counter starts at 1 and keeps the order of the corners, without which the
        // outline could not be rebuilt.
        oCorner.SetPerimeterPntCounter(unIndex + 1);
    }
}
} // namespace REP::TPS
