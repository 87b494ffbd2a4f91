/*
 * Keeps an upright plan rectangle that grows with points and other boxes; heights play no part.
 * The empty flag decides whether the four limits mean anything, so readers test it first and leave
 * their output untouched on failure. PutCoords orders the limits and clears the flag, and the
 * first point goes through it too.
 */
#include "GMP/EnvelopeC.h"

#include <algorithm>
#include <cmath>

namespace GMP
{
namespace
{
bool IsCoordinate(double dValue)
{
    // The marker for an undefined value is itself finite, so isfinite alone would let it through.
    return !IsUndefined(dValue) && std::isfinite(dValue);
}
} // namespace

ResultT EnvelopeC::PutCoords(double dX1, double dY1, double dX2, double dY2)
{
    if (!IsCoordinate(dX1) || !IsCoordinate(dY1) || !IsCoordinate(dX2) || !IsCoordinate(dY2))
        return GMP_E_INVALIDARG;
    // Any two opposite corners will do: (5,1) and (2,7) give 2 to 5 and 1 to 7.
    m_dXMin = std::min(dX1, dX2);
    m_dXMax = std::max(dX1, dX2);
    m_dYMin = std::min(dY1, dY2);
    m_dYMax = std::max(dY1, dY2);
    m_bEmpty = false;
    return GMP_S_OK;
}

ResultT EnvelopeC::GetCoords(double& dXMin, double& dYMin, double& dXMax, double& dYMax) const
{
    if (m_bEmpty)
        return GMP_E_FAIL;
    dXMin = m_dXMin;
    dYMin = m_dYMin;
    dXMax = m_dXMax;
    dYMax = m_dYMax;
    return GMP_S_OK;
}

ResultT EnvelopeC::GetLowerLeft(Point3DC& oPoint) const
{
    if (m_bEmpty)
        return GMP_E_FAIL;
    oPoint.Set(m_dXMin, m_dYMin);
    return GMP_S_OK;
}

ResultT EnvelopeC::GetUpperRight(Point3DC& oPoint) const
{
    if (m_bEmpty)
        return GMP_E_FAIL;
    oPoint.Set(m_dXMax, m_dYMax);
    return GMP_S_OK;
}

ResultT EnvelopeC::GetReferencePoint(Point3DC& oPoint) const
{
    if (m_bEmpty)
        return GMP_E_FAIL;
    oPoint.Set(0.5 * (m_dXMin + m_dXMax), 0.5 * (m_dYMin + m_dYMax));
    return GMP_S_OK;
}

ResultT EnvelopeC::Add(const Point3DC& oPoint)
{
    if (oPoint.IsEmpty() || !std::isfinite(oPoint.GetX()) || !std::isfinite(oPoint.GetY()))
        return GMP_E_INVALIDARG;
    // The first point makes a box of zero size, which counts as filled.
    if (m_bEmpty)
        return PutCoords(oPoint.GetX(), oPoint.GetY(), oPoint.GetX(), oPoint.GetY());
    m_dXMin = std::min(m_dXMin, oPoint.GetX());
    m_dXMax = std::max(m_dXMax, oPoint.GetX());
    m_dYMin = std::min(m_dYMin, oPoint.GetY());
    m_dYMax = std::max(m_dYMax, oPoint.GetY());
    return GMP_S_OK;
}

ResultT EnvelopeC::Union(const EnvelopeC& oOther)
{
    if (oOther.m_bEmpty)
        return GMP_S_OK;
    if (m_bEmpty)
    {
        *this = oOther;
        return GMP_S_OK;
    }
    m_dXMin = std::min(m_dXMin, oOther.m_dXMin);
    m_dXMax = std::max(m_dXMax, oOther.m_dXMax);
    m_dYMin = std::min(m_dYMin, oOther.m_dYMin);
    m_dYMax = std::max(m_dYMax, oOther.m_dYMax);
    return GMP_S_OK;
}

ResultT EnvelopeC::Expand(double dDx, double dDy)
{
    if (m_bEmpty || !IsCoordinate(dDx) || !IsCoordinate(dDy))
        return GMP_E_INVALIDARG;
    const double dCx = 0.5 * (m_dXMin + m_dXMax);
    const double dCy = 0.5 * (m_dYMin + m_dYMax);
    // Negative amounts shrink the box, but no further than its centre: 0 to 10 with -7 would
    // become 7 to 3, and the limits stop both at 5.
    m_dXMin = std::min(m_dXMin - dDx, dCx);
    m_dXMax = std::max(m_dXMax + dDx, dCx);
    m_dYMin = std::min(m_dYMin - dDy, dCy);
    m_dYMax = std::max(m_dYMax + dDy, dCy);
    return GMP_S_OK;
}


ResultT EnvelopeC::Contains(const Point3DC& oPoint, bool& bContains) const
{
    if (m_bEmpty || oPoint.IsEmpty())
        return GMP_E_FAIL;
    // Points on the edges count as inside, so a box made from one point contains it.
    bContains = oPoint.GetX() >= m_dXMin && oPoint.GetX() <= m_dXMax && oPoint.GetY() >= m_dYMin &&
                oPoint.GetY() <= m_dYMax;
    return GMP_S_OK;
}
} // namespace GMP
