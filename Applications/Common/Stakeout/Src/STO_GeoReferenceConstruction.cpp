/*
 * Builds lines and arcs from latitude and longitude by doing the plane geometry in a projected
 * grid centred on the start point. The create functions check their points, lay a LocalGridC,
 * project their own copies of the points, create the shape in the grid and project it back.
 * ProjectAroundFirst uses the same grid but leaves its points there. A failure to lay the grid or
 * project a point is reported by assertion; one in the creation or on the way back is returned.
 */
#include "STO_GeoReferenceConstruction.h"

#include "GMP/EnvelopeC.h"
#include "GMP/GeographicCoordinateSystemC.h"
#include "GMP/ProjectionHelperC.h"
#include "UTL/Report.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace STO
{
namespace
{
using GMP::RefCountPtrC;
using GMP::ResultT;
using GMP::SpatialReferenceC;

// The grid reaches 3° to each side of the start point, far more than a reference spans.
constexpr double HALF_WIDTH = (std::numbers::pi * 6.0 / 180.0) / 2.0;

// A point without a spatial reference answers false, so after a true answer the reference can be
// dereferenced, as LocalGridC does.
bool IsGlobalGeographic(const GMP::Point3DC& oPoint)
{
    const RefCountPtrC<SpatialReferenceC> spReference = oPoint.GetSpatialReference();
    return spReference && spReference->GetDatumKind() == SpatialReferenceC::DK_Global &&
           spReference->GetSystemKind() == SpatialReferenceC::SK_Geographic;
}

// Lays the grid around the start point and brings the points into it; the geographic
// system the result goes back to comes out too.
class LocalGridC
{
public:
    // The start must have passed IsGlobalGeographic, because its reference is used here without a
    // further test. Coordinates are in radians: a start with X 0.2 gives an envelope from about
    // 0.1476 to 0.2524.
    explicit LocalGridC(const GMP::Point3DC& oStart) : m_spGeographic(new GMP::GeographicCoordinateSystemC())
    {
        m_spGeographic->SetHeightKind(oStart.GetSpatialReference()->GetHeightKind());
        GMP::EnvelopeC oEnv(oStart.GetX() - HALF_WIDTH, oStart.GetY() - HALF_WIDTH, oStart.GetX() + HALF_WIDTH,
                            oStart.GetY() + HALF_WIDTH);
        oEnv.SetSpatialReference(m_spGeographic);
        if (GMP::ProjectionHelperC::CreateProjectedCoordinateSystem(oEnv, m_spGrid) != GMP::GMP_S_OK)
            UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == GMP::ProjectionHelperC::CreateProjectedCoordinateSystem(oEnv, spSR)");
    }
    void Project(GMP::Point3DC& oPoint, const char* pszAssertion) const
    {
        if (oPoint.Project(m_spGrid) != GMP::GMP_S_OK)
            UTL_ASSERT_TEXT(pszAssertion);
    }
    const RefCountPtrC<SpatialReferenceC>& GetGeographic() const { return m_spGeographic; }

private:
    RefCountPtrC<SpatialReferenceC> m_spGeographic;
    RefCountPtrC<SpatialReferenceC> m_spGrid;
};

// The creation's failure, or else that of bringing the result back.
template <class SegmentT>
ResultT BackToGeographic(ResultT eCreated, SegmentT& oSegment, const LocalGridC& oGrid)
{
    return eCreated == GMP::GMP_S_OK ? oSegment.Project(oGrid.GetGeographic()) : eCreated;
}
} // namespace

ResultT CreateGeoLine(GMP::Point3DC oStart, double dDirection, double dLength, double dVerticalAngle, GMP::LineC& oLine)
{
    if (!IsGlobalGeographic(oStart))
        return GMP::GMP_E_NOT_GEOGRAPHIC;
    const LocalGridC oGrid(oStart);
    oGrid.Project(oStart, "((HRESULT)0x00000000L) == oStartPt3D.Project(spSR, oGeoTransformationSet)");
    // Taken from the start after its projection, so that the line is created in the same grid as
    // the point it starts from.
    oLine.SetSpatialReference(oStart.GetSpatialReference());
    return BackToGeographic(oLine.Create(oStart, dDirection, dLength, dVerticalAngle), oLine, oGrid);
}

ResultT CreateGeoArcThreePoints(GMP::Point3DC oStart, GMP::Point3DC oSecond, GMP::Point3DC oEnd, GMP::CircularArcC& oArc)
{
    if (!IsGlobalGeographic(oStart) || !IsGlobalGeographic(oSecond) || !IsGlobalGeographic(oEnd))
        return GMP::GMP_E_NOT_GEOGRAPHIC;
    const LocalGridC oGrid(oStart);
    oGrid.Project(oStart, "((HRESULT)0x00000000L) == oStartPt3D.Project(spSR, oGeoTransformationSet)");
    oGrid.Project(oSecond, "((HRESULT)0x00000000L) == oMidPt3D.Project(spSR, oGeoTransformationSet)");
    oGrid.Project(oEnd, "((HRESULT)0x00000000L) == oEndPt3D.Project(spSR, oGeoTransformationSet)");
    oArc.SetSpatialReference(oStart.GetSpatialReference());
    return BackToGeographic(oArc.Create(oStart, oSecond, oEnd), oArc, oGrid);
}

ResultT CreateGeoArcRadius(GMP::Point3DC oStart, GMP::Point3DC oEnd, double dRadius, bool bSide, GMP::CircularArcC& oArc)
{
    if (!IsGlobalGeographic(oStart) || !IsGlobalGeographic(oEnd))
        return GMP::GMP_E_NOT_GEOGRAPHIC;
    const LocalGridC oGrid(oStart);
    oGrid.Project(oStart, "((HRESULT)0x00000000L) == oStartPt3D.Project(spSR, oGeoTransformationSet)");
    oGrid.Project(oEnd, "((HRESULT)0x00000000L) == oEndPt3D.Project(spSR, oGeoTransformationSet)");
    oArc.SetSpatialReference(oStart.GetSpatialReference());
    // The radius enters without its sign, so -50 and 50 build the same arc; which side it lies on
    // comes from bSide alone.
    return BackToGeographic(oArc.Create(oStart, oEnd, std::fabs(dRadius), bSide), oArc, oGrid);
}

void ProjectAroundFirst(std::vector<GMP::Point3DC>& vecPoints)
{
    if (vecPoints.empty())
        return;
    // Every point is tested before the first is projected, so one that fails the test leaves the
    // whole vector untouched instead of half converted.
    for (const GMP::Point3DC& oPoint : vecPoints)
    {
        if (!IsGlobalGeographic(oPoint))
            return;
    }
    // The grid must be laid before the loop, which changes the first point in place.
    const LocalGridC oGrid(vecPoints[0]);
    for (GMP::Point3DC& oPoint : vecPoints)
        oGrid.Project(oPoint, "((HRESULT)0x00000000L) == oStartPt3D.Project(spSR, oGeoTransformationSet)");
}
} // namespace STO
