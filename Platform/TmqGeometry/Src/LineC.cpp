/*
 * Holds a straight line as its two end points together with its plan length and direction. The
 * Create methods work out whichever of these are not given, and the evaluating and foot-finding
 * methods then rely on all four agreeing. Anything that moves or turns the line must therefore
 * update the direction too, kept in [0, 2pi). Lengths are measured in plan, with z only carried at
 * the ends, except that GetPointAtChainage reads x as distance and y as height.
 */
#include "GMP/LineC.h"
#include "GeometryMath.h"
#include <algorithm>
#include <cmath>

namespace GMP
{
ResultT LineC::Create(const Point3DC& oFrom, const Point3DC& oTo)
{
    // Cleared first, so a refused line is left empty rather than with its former values.
    SetEmpty();
    if (oFrom.IsEmpty() || oTo.IsEmpty())
    {
        return GMP_E_INVALIDARG;
    }
    const Point2DC oDelta = oTo.Get2D() - oFrom.Get2D();
    const double dLength = oDelta.Length();
    // Written as a negated comparison so that a NaN length is refused along with zero.
    if (!(dLength > 0.0))
    {
        return GMP_E_FAIL;
    }
    m_oFrom = oFrom;
    m_oTo = oTo;
    m_dLength = dLength;
    m_dDirection = Detail::NormalizeAngle(std::atan2(oDelta.GetY(), oDelta.GetX()));
    return GMP_S_OK;
}

ResultT LineC::Create(const Point3DC& oFrom, double dDirection, double dLength)
{
    SetEmpty();
    if (oFrom.IsEmpty() || IsUndefined(dDirection) || !(dLength > 0.0) || !std::isfinite(dDirection))
    {
        return GMP_E_INVALIDARG;
    }
    m_oFrom = oFrom;
    m_dDirection = Detail::NormalizeAngle(dDirection);
    m_dLength = dLength;
    // The end takes the start's z, which makes the line level.
    m_oTo = Point3DC(oFrom.Get2D() + Point2DC::FromDirection(m_dDirection) * dLength, oFrom.GetZ());
    return GMP_S_OK;
}

ResultT LineC::Create(const Point3DC& oFrom, double dDirection, double dLength, double dVerticalAngle)
{
    if (IsUndefined(dVerticalAngle) || !std::isfinite(dVerticalAngle) || std::fabs(dVerticalAngle) >= M_PI / 2.0)
    {
        SetEmpty();
        return GMP_E_INVALIDARG;
    }
    const ResultT eResult = Create(oFrom, dDirection, dLength);
    if (eResult == GMP_S_OK && !IsUndefined(oFrom.GetZ()))
    {
        // The length is a plan length, so the rise is its product with the tangent: 100 at an
        // angle of 0.1 climbs about 10.03. With an undefined start height the end height is left
        // alone.
        m_oTo.SetZ(oFrom.GetZ() + dLength * std::tan(dVerticalAngle));
    }
    return eResult;
}

// From (100, 50) to (200, 60) the grade is 0.1, and chainage 150 gives height 55. The ends do not
// limit it: chainage 250 gives 65. Fails unless x increases from start to end.
ResultT LineC::GetPointAtChainage(double dChainage, Point3DC& oPoint) const
{
    double dGrade = 0.0;
    if (IsEmpty() || !Detail::IsUsable(dChainage) || !Detail::GradeBetween(m_oFrom.Get2D(), m_oTo.Get2D(), dGrade))
    {
        return GMP_E_FAIL;
    }
    oPoint = Point3DC(dChainage, m_oFrom.GetY() + dGrade * (dChainage - m_oFrom.GetX()));
    return GMP_S_OK;
}

void LineC::SetEmpty()
{
    m_oFrom.SetEmpty();
    m_oTo.SetEmpty();
    m_dDirection = 0.0;
    m_dLength = 0.0;
}

Point2DC LineC::EvaluatePoint(double dS) const
{
    // The end comes back exactly as stored; computing it from direction and length could miss it
    // by rounding.
    if (dS == m_dLength)
    {
        return m_oTo.Get2D();
    }
    return m_oFrom.Get2D() + Point2DC::FromDirection(m_dDirection) * dS;
}

// Projects the point onto the line's direction. The slack admits feet slightly past an end, which
// are then pulled back to it: on a length of 10 with slack 0.5, a foot at 10.3 becomes 10 and one
// at 10.6 is refused.
bool LineC::FindFoot(const Point2DC& oPoint, double dSlack, double& rdS) const
{
    if (IsEmpty())
    {
        return false;
    }
    const double dAlong = (oPoint - m_oFrom.Get2D()).Dot(Point2DC::FromDirection(m_dDirection));
    if (dAlong < -dSlack || dAlong > m_dLength + dSlack)
    {
        return false;
    }
    rdS = std::clamp(dAlong, 0.0, m_dLength);
    return true;
}

std::vector<double> LineC::FindFootDistances(const Point2DC& oPoint, double dSlack) const
{
    double dS = 0.0;
    if (!FindFoot(oPoint, dSlack, dS))
    {
        return {};
    }
    return {dS};
}

void LineC::FindPieceFeet(const Point2DC& oPoint, double dA, double dB, double, double, bool bLast, double dSlack,
                          std::vector<double>& vecFeet) const
{
    double dS = 0.0;
    if (FindFoot(oPoint, dSlack, dS))
    {
        KeepFootOnPiece(dS, dA, dB, bLast, vecFeet);
    }
}

ResultT LineC::Reverse()
{
    if (IsEmpty())
    {
        return GMP_E_FAIL;
    }
    std::swap(m_oFrom, m_oTo);
    m_dDirection = Detail::NormalizeAngle(m_dDirection + Detail::PI);
    return GMP_S_OK;
}

void LineC::TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy)
{
    // The base call takes care of the rest of the definition; a shift leaves the direction alone,
    // so only the angle is added here.
    SegmentC::TransformDefinition(dAngle, oCentre, dTx, dTy);
    m_dDirection = Detail::NormalizeAngle(m_dDirection + dAngle);
}

ResultT LineC::Project(const RefCountPtrC<SpatialReferenceC>& spTarget)
{
    Point3DC oFrom = GetStartPoint();
    Point3DC oTo = GetEndPoint();
    oFrom.SetSpatialReference(GetSpatialReference());
    oTo.SetSpatialReference(GetSpatialReference());
    // Built apart from this line, so a failure at any step leaves the present one unchanged.
    LineC oProjected;
    ResultT eResult = oFrom.Project(spTarget);
    if (eResult == GMP_S_OK)
        eResult = oTo.Project(spTarget);
    if (eResult == GMP_S_OK)
        eResult = oProjected.Create(oFrom, oTo);
    if (eResult != GMP_S_OK)
        return eResult;
    oProjected.SetSpatialReference(spTarget);
    *this = oProjected;
    return GMP_S_OK;
}
} // namespace GMP
