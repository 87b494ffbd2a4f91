/*
 * Measures, compares, reprojects and moves a single point whose height is optional. Plan
 * coordinates and height are treated separately: Move, Rotate and GetEnvelope work on X and Y
 * only, while the distance and equality tests bring in the height when both points have one.
 */
#include "GMP/Point3DC.h"
#include "GMP/EnvelopeC.h"
#include <cmath>

namespace GMP
{
double Point3DC::GetClosestDistance(const Point3DC& oOther, int nMode) const
{
    if (IsEmpty() || oOther.IsEmpty())
    {
        // A real distance cannot be negative, so -1 marks an empty operand.
        return -1.0;
    }
    const double dPlan = GetDistance2D(oOther);
    if (nMode == 1 || !HasHeight() || !oOther.HasHeight())
    {
        return dPlan;
    }
    // With a plan distance of 5 and a height difference of 12 this gives 13.
    return std::hypot(dPlan, m_dZ - oOther.m_dZ);
}

bool Point3DC::IsEqual(const Point3DC& oOther, double dTolerance) const
{
    if (IsEmpty() || oOther.IsEmpty())
    {
        return IsEmpty() && oOther.IsEmpty();
    }
    if (GetDistance2D(oOther) > dTolerance)
    {
        return false;
    }
    if (HasHeight() != oOther.HasHeight())
    {
        return false;
    }
    return !HasHeight() || std::fabs(m_dZ - oOther.m_dZ) <= dTolerance;
}

ResultT Point3DC::Project(const RefCountPtrC<SpatialReferenceC>& spTarget)
{
    const RefCountPtrC<SpatialReferenceC> spSource = GetSpatialReference();
    // With a missing reference on either side, or equal names, the numbers stay and only the
    // reference is replaced.
    if (spSource && spTarget && spSource->GetName() != spTarget->GetName())
    {
        // Between two systems only through their definitions, never by taking the numbers over.
        std::array<double, 3> adXyz{m_dX, m_dY, HasHeight() ? m_dZ : 0.0};
        if (IsEmpty() || !SpatialReferenceC::ProjectBetween(*spSource, *spTarget, adXyz))
        {
            return GMP_E_FAIL;
        }
        m_dX = adXyz[0];
        m_dY = adXyz[1];
        // A point without height is computed at height 0, but that result is dropped so that it
        // stays without height.
        m_dZ = HasHeight() ? adXyz[2] : m_dZ;
    }
    SetSpatialReference(spTarget);
    return GMP_S_OK;
}

void Point3DC::Move(double dTx, double dTy)
{
    if (IsEmpty())
    {
        return;
    }
    m_dX += dTx;
    m_dY += dTy;
}

void Point3DC::Rotate(double dAngle, const Point2DC& oCentre)
{
    if (IsEmpty())
    {
        return;
    }
    // The angle is in radians and turns X towards Y: (1, 0) about the origin by pi/2 becomes (0,
    // 1). Both differences are taken before m_dX is overwritten.
    const double dC = std::cos(dAngle);
    const double dS = std::sin(dAngle);
    const double dDx = m_dX - oCentre.GetX();
    const double dDy = m_dY - oCentre.GetY();
    m_dX = oCentre.GetX() + dC * dDx - dS * dDy;
    m_dY = oCentre.GetY() + dS * dDx + dC * dDy;
}

ResultT Point3DC::GetEnvelope(EnvelopeC& oEnvelope) const
{
    if (IsEmpty())
        return GMP_E_FAIL;
    return oEnvelope.PutCoords(m_dX, m_dY, m_dX, m_dY);
}
} // namespace GMP
