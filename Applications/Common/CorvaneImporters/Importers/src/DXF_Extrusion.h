#pragma once

namespace GMP
{
class Point3DC;
}

namespace DXF
{
// The extrusion direction of an entity, the normal of its object coordinate system (OCS).
class ExtrusionC
{
public:
    ExtrusionC() = default;
    ExtrusionC(double dX, double dY, double dZ) : m_dX(dX), m_dY(dY), m_dZ(dZ) {}
    virtual ~ExtrusionC() = default;

    void Reset() { m_dX = 0.0, m_dY = 0.0, m_dZ = 1.0; }
    void SetX(double d) { m_dX = d; }
    void SetY(double d) { m_dY = d; }
    void SetZ(double d) { m_dZ = d; }
    double GetX() const { return m_dX; }
    double GetY() const { return m_dY; }
    double GetZ() const { return m_dZ; }
    bool IsWorld() const { return m_dX == 0.0 && m_dY == 0.0 && m_dZ == 1.0; }
    // A zero normal spans no coordinate system.
    bool HasDirection() const { return m_dX != 0.0 || m_dY != 0.0 || m_dZ != 0.0; }
    // The OCS plane is not level: a circle in it is an ellipse in plan, no arc.
    bool IsTilted() const;
    // oOut := oIn taken from this OCS to world coordinates (the arbitrary-axis algorithm);
    // an empty height stays empty.
    void ToWcs(GMP::Point3DC& oOut, const GMP::Point3DC& oIn) const;

private:
    double m_dX = 0.0;
    double m_dY = 0.0;
    double m_dZ = 1.0;
};
} // namespace DXF
