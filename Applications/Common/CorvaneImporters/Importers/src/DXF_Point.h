#pragma once
#include "DXF_Attributes.h"
#include "DXF_Extrusion.h"
#include "GMP/Point3DC.h"

namespace DXF
{
// A vertex record of a polyline as read: bulge, x, y, z (not transformed).
struct VertexRecordS
{
    double dBulge = 0.0;
    double dX = GMP::EmptyValue();
    double dY = GMP::EmptyValue();
    double dZ = GMP::EmptyValue();
};

// A point as an entity gives it: coordinates in its OCS, the bulge of the polyline segment
// that starts here, and the point in world coordinates once asked for.
class PointC : public GMP::Point3DC, public AttributesC
{
public:
    explicit PointC(double dBulge = 0.0) : m_dBulge(dBulge) {}
    PointC(double dX, double dY, double dZ, double dBulge) : GMP::Point3DC(dX, dY, dZ), m_dBulge(dBulge) {}
    explicit PointC(const VertexRecordS& oRecord)
        : GMP::Point3DC(oRecord.dX, oRecord.dY, oRecord.dZ), m_dBulge(oRecord.dBulge)
    {
    }
    PointC(const PointC&) = default;
    PointC& operator=(const PointC&) = default;
    ~PointC() override = default;

    void Reset();
    double GetBulge() const { return m_dBulge; }
    void SetBulge(double dBulge) { m_dBulge = dBulge; }
    const ExtrusionC& GetExtrusion() const { return m_oExtrusion; }
    void SetExtrusion(const ExtrusionC& oExtrusion) { m_oExtrusion = oExtrusion; }
    VertexRecordS GetRecord() const { return {m_dBulge, GetX(), GetY(), GetZ()}; }
    // The vertex of a record in place of this one; the extrusion stays.
    void SetRecord(const VertexRecordS& oRecord)
    {
        Set(oRecord.dX, oRecord.dY, oRecord.dZ);
        m_dBulge = oRecord.dBulge;
        m_oWcsPoint.SetEmpty();
    }
    // The point in world coordinates, computed when not yet known or when forced.
    const GMP::Point3DC& GetWcsPoint(bool bForce = false);

private:
    double m_dBulge = 0.0;
    ExtrusionC m_oExtrusion;
    GMP::Point3DC m_oWcsPoint;
};

// Direction angle in [0, 2pi) (counter-clockwise from x) and plan distance from A to B; the
// angle is empty when the points coincide in plan.
void GetDirectionAndDistance(const GMP::Point3DC& oTo, const GMP::Point3DC& oFrom, double* pAngle,
                             double* pDistance);
} // namespace DXF
