/*
 * Holds a plane as one point on it and a unit normal, and answers every query through one signed
 * distance along that normal. Create checks and normalizes the input, so the queries can use the
 * stored normal without dividing by its length again. The public queries test for an empty plane
 * and for a point without position or height first; SignedDistance makes no such test and relies
 * on its callers.
 */
#include "GMP/PlaneC.h"
#include <cmath>

namespace GMP
{
namespace
{
// Below this height component of the unit normal the plane counts as plumb: a vertical
// distance would be unbounded.
constexpr double PLUMB_LIMIT = 1e-12;

bool HasPosition(const Point3DC& oPoint) { return !oPoint.IsEmpty() && oPoint.HasHeight(); }
} // namespace

ResultT PlaneC::Create(const Point3DC& oPoint, const VectorT& adNormal)
{
    const double dLength = std::sqrt(adNormal[0] * adNormal[0] + adNormal[1] * adNormal[1] + adNormal[2] * adNormal[2]);
    // Written as !(dLength > 0.0) so that a NaN length is refused along with zero. A refused call
    // leaves the plane as it was.
    if (!HasPosition(oPoint) || !(dLength > 0.0) || !std::isfinite(dLength))
    {
        return GMP_E_INVALIDARG;
    }
    m_oPoint = oPoint;
    m_adNormal = {adNormal[0] / dLength, adNormal[1] / dLength, adNormal[2] / dLength};
    return GMP_S_OK;
}

void PlaneC::SetEmpty()
{
    m_oPoint.SetEmpty();
    m_oPoint.SetSpatialReference({});
    m_adNormal = {0.0, 0.0, 0.0};
}

ResultT PlaneC::QueryNormal(VectorT& adNormal) const
{
    if (IsEmpty())
    {
        return GMP_E_FAIL;
    }
    adNormal = m_adNormal;
    return GMP_S_OK;
}

double PlaneC::SignedDistance(const Point3DC& oPoint) const
{
    return (oPoint.GetX() - m_oPoint.GetX()) * m_adNormal[0] + (oPoint.GetY() - m_oPoint.GetY()) * m_adNormal[1] +
           (oPoint.GetZ() - m_oPoint.GetZ()) * m_adNormal[2];
}

ResultT PlaneC::ProjectPointToPlane(const Point3DC& oPoint, Point3DC& oFoot) const
{
    if (IsEmpty() || !HasPosition(oPoint))
    {
        return GMP_E_FAIL;
    }
    const double dDistance = SignedDistance(oPoint);
    // The copy brings over whatever Set does not write; the arguments below are computed before
    // Set runs, so oFoot may be the same object as oPoint.
    oFoot = oPoint;
    oFoot.Set(oPoint.GetX() - dDistance * m_adNormal[0], oPoint.GetY() - dDistance * m_adNormal[1],
              oPoint.GetZ() - dDistance * m_adNormal[2]);
    return GMP_S_OK;
}

ResultT PlaneC::GetClosestDistance(const Point3DC& oPoint, double& dDistance, int nMode) const
{
    if (IsEmpty() || !HasPosition(oPoint))
    {
        return GMP_E_FAIL;
    }
    switch (nMode)
    {
    case e3D:
        dDistance = std::fabs(SignedDistance(oPoint));
        return GMP_S_OK;
    case eVertical:
        if (std::fabs(m_adNormal[2]) < PLUMB_LIMIT)
        {
            return GMP_E_FAIL;
        }
        // Dividing by the height component turns the perpendicular distance into a plumb one: with
        // normal (0, 0.6, 0.8) and signed distance 4 the result is 5.
        dDistance = std::fabs(SignedDistance(oPoint) / m_adNormal[2]);
        return GMP_S_OK;
    default:
        return GMP_E_INVALIDARG;
    }
}
} // namespace GMP
