#pragma once
#include "DXF_Attributes.h"
#include "DXF_Extrusion.h"
#include "DXF_Point.h"
#include "GMP/CircularArcC.h"

namespace DXF
{
// An ARC or CIRCLE entity, or an arc segment of a polyline, in world coordinates.
class ArcC : public GMP::CircularArcC, public AttributesC
{
public:
    ArcC() = default;
    ~ArcC() override = default;

    const ExtrusionC& GetExtrusion() const { return m_oExtrusion; }
    void SetExtrusion(const ExtrusionC& oExtrusion) { m_oExtrusion = oExtrusion; }
    // From the centre in the OCS, a radius and angles in radians, counter-clockwise from the
    // start angle to the end angle; 0 on success.
    int SetFromCentre(const GMP::Point3DC& oCentre, double dRadius, double dStart, double dEnd);
    // The segment from A to B of a polyline with A's bulge (positive turning counter-clockwise),
    // A and B in the OCS; 0 on success.
    int SetFromBulge(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double dBulge);

private:
    // The arc through three OCS points, taken to world coordinates.
    int CreateInWcs(const GMP::Point3DC& oFrom, const GMP::Point3DC& oMiddle, const GMP::Point3DC& oTo);

    ExtrusionC m_oExtrusion;
};

// The arc groups of the entity being read: centre, radius, start and end angle (radians).
class ArcDataC
{
public:
    ArcDataC() { Reset(); }
    void Reset();
    void SetCentre(const PointC& oCentre) { m_oCentre = oCentre; }
    const PointC& GetCentre() const { return m_oCentre; }

    PointC m_oCentre;
    double m_dRadius = GMP::EmptyValue();
    double m_dStartAngle = GMP::EmptyValue();
    double m_dEndAngle = GMP::EmptyValue();
};
} // namespace DXF
