/*
 * Converts a point to world coordinates on demand and measures direction and distance in plan,
 * where heights play no part.
 */
#include "DXF_Point.h"
#include <cmath>
#include <numbers>

namespace DXF
{
void PointC::Reset()
{
    SetEmpty();
    m_dBulge = 0.0;
    m_oExtrusion.Reset();
    m_oWcsPoint.SetEmpty();
}

const GMP::Point3DC& PointC::GetWcsPoint(bool bForce)
{
    // Changing the extrusion does not drop a result already computed; Reset and SetRecord do.
    // After SetExtrusion the caller has to force.
    if (bForce || m_oWcsPoint.IsEmpty())
    {
        m_oExtrusion.ToWcs(m_oWcsPoint, *this);
    }
    return m_oWcsPoint;
}

void GetDirectionAndDistance(const GMP::Point3DC& oTo, const GMP::Point3DC& oFrom, double* pAngle,
                             double* pDistance)
{
    const double dx = oTo.GetX() - oFrom.GetX();
    const double dy = oTo.GetY() - oFrom.GetY();
    if (pDistance != nullptr)
    {
        *pDistance = std::sqrt(dx * dx + dy * dy);
    }
    if (pAngle != nullptr)
    {
        if (dx == 0.0 && dy == 0.0)
        {
            *pAngle = GMP::EmptyValue();
        }
        else
        {
            // atan2 gives -pi to pi; straight down, -pi/2 becomes 3pi/2.
            const double dAngle = std::atan2(dy, dx);
            *pAngle = dAngle < 0.0 ? dAngle + 2.0 * std::numbers::pi : dAngle;
        }
    }
}
} // namespace DXF
