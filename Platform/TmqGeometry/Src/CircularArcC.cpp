/*
 * Builds a circular arc in plan from different sets of givens and measures along it. Creators that
 * know or derive the ends reach Define with a centre and radius, while the one that starts from a
 * direction fills the fields itself. Later methods rest on the centre, radius, angle of the ray to
 * the start, length and turning sense. A distance becomes an angle from the start ray, and a point
 * becomes a distance by the reverse step.
 */
#include "GMP/CircularArcC.h"
#include "GeometryMath.h"
#include <cmath>

namespace GMP
{
ResultT CircularArcC::Define(const Point3DC& oFrom, const Point3DC& oTo, const Point2DC& oCentre, double dRadius,
                             bool bClockwise)
{
    const double dFromAngle = std::atan2(oFrom.GetY() - oCentre.GetY(), oFrom.GetX() - oCentre.GetX());
    const double dToAngle = std::atan2(oTo.GetY() - oCentre.GetY(), oTo.GetX() - oCentre.GetX());
    // Subtracting in the turning sense gives the turn ahead: clockwise from 90 to 0 degrees is 90
    // degrees, which at radius 100 makes a length of about 157.08.
    double dSweep = Detail::NormalizeAngle(bClockwise ? dFromAngle - dToAngle : dToAngle - dFromAngle);
    // An arc that ends where it starts is the full circle.
    if (dSweep == 0.0 && oFrom.GetX() == oTo.GetX() && oFrom.GetY() == oTo.GetY())
        dSweep = Detail::TWO_PI;
    // The negated comparisons refuse NaN too. No field has been touched yet, so the arc stays in
    // the empty state its callers set.
    if (!(dSweep > 0.0) || !(dRadius > 0.0))
    {
        return GMP_E_FAIL;
    }
    m_oFrom = oFrom;
    m_oTo = oTo;
    m_oCentre = oCentre;
    m_dRadius = dRadius;
    m_dStartAngle = dFromAngle;
    m_dLength = dSweep * dRadius;
    m_bClockwise = bClockwise;
    return GMP_S_OK;
}

ResultT CircularArcC::CreateExact(const Point3DC& oFrom, const Point3DC& oTo, const Point3DC& oCentre, double dRadius,
                                  double dLength, bool bClockwise)
{
    SetEmpty();
    if (oFrom.IsEmpty() || oTo.IsEmpty() || oCentre.IsEmpty() || !(dLength > 0.0))
    {
        return GMP_E_INVALIDARG;
    }
    const ResultT nResult = Define(oFrom, oTo, oCentre.Get2D(), dRadius, bClockwise);
    if (nResult == GMP_S_OK)
    {
        m_dLength = dLength; // the sweep of the ends may differ from the arc's own in its last bits
    }
    return nResult;
}

ResultT CircularArcC::Create(const Point3DC& oFrom, const Point3DC& oTo, double dRadius, bool bClockwise)
{
    SetEmpty();
    if (oFrom.IsEmpty() || oTo.IsEmpty() || IsUndefined(dRadius) || !(dRadius > 0.0))
    {
        return GMP_E_INVALIDARG;
    }
    const Point2DC oChord = oTo.Get2D() - oFrom.Get2D();
    const double dChord = oChord.Length();
    if (!(dChord > 0.0) || dChord > 2.0 * dRadius)
    {
        return GMP_E_FAIL;
    }
    // The centre lies this far from the chord's middle: ends (0,0) and (6,0) with radius 5 give 4,
    // and a clockwise arc gets the centre (3,-4). Rounding can push the difference below zero when
    // the chord is a diameter, hence the clamp. Taking the side from the turning sense yields the
    // arc of at most half a circle.
    const double dRise = std::sqrt(std::max(0.0, dRadius * dRadius - 0.25 * dChord * dChord));
    const double dChordDirection = std::atan2(oChord.GetY(), oChord.GetX());
    const Point2DC oSide = bClockwise ? Detail::RightNormal(dChordDirection) : Detail::RightNormal(dChordDirection) * -1.0;
    const Point2DC oCentre = (oFrom.Get2D() + oTo.Get2D()) * 0.5 + oSide * dRise;
    return Define(oFrom, oTo, oCentre, dRadius, bClockwise);
}

ResultT CircularArcC::Create(const Point3DC& oFrom, const Point3DC& oTo, const Point3DC& oCentre, bool bClockwise,
                             double dTolerance)
{
    SetEmpty();
    if (oFrom.IsEmpty() || oTo.IsEmpty() || oCentre.IsEmpty())
    {
        return GMP_E_INVALIDARG;
    }
    const double dFromRadius = oFrom.GetDistance2D(oCentre);
    const double dToRadius = oTo.GetDistance2D(oCentre);
    if (std::fabs(dFromRadius - dToRadius) > dTolerance)
    {
        return GMP_E_FAIL;
    }
    // The mean distance serves as radius, so 100.000 and 100.004 give 100.002, and a computed
    // start can lie off the given one by half the difference.
    return Define(oFrom, oTo, oCentre.Get2D(), 0.5 * (dFromRadius + dToRadius), bClockwise);
}

ResultT CircularArcC::Create(const Point3DC& oBefore, const Point3DC& oPVI, const Point3DC& oAfter, double dRadius)
{
    SetEmpty();
    double dIn = 0.0;
    double dOut = 0.0;
    if (oBefore.IsEmpty() || oPVI.IsEmpty() || oAfter.IsEmpty() || !Detail::IsUsable(dRadius) ||
        !(dRadius > 0.0) || !Detail::GradeBetween(oBefore.Get2D(), oPVI.Get2D(), dIn) ||
        !Detail::GradeBetween(oPVI.Get2D(), oAfter.Get2D(), dOut))
    {
        return GMP_E_INVALIDARG;
    }
    // Grades 0.03 and -0.02 turn by about -0.05, so at radius 1000 each tangent is about 25 long
    // and the arc runs clockwise.
    const double dDeflection = std::atan(dOut) - std::atan(dIn);
    if (dDeflection == 0.0)
    {
        return GMP_E_FAIL;
    }
    const double dTangent = dRadius * std::tan(0.5 * std::fabs(dDeflection));
    const Point2DC oIn = Point2DC::FromDirection(std::atan(dIn));
    const Point2DC oOut = Point2DC::FromDirection(std::atan(dOut));
    // Points that frame the curve at its ends, as files give them rounded, still hold it: a
    // tangent may pass them by less than the shortest element a design keeps (1 mm).
    constexpr double FRAME_SLACK = 0.001;
    // The tangent length runs along the slope; its share along the first axis is what has to fit
    // between the neighbouring points.
    if (dTangent * oIn.GetX() > oPVI.GetX() - oBefore.GetX() + FRAME_SLACK ||
        dTangent * oOut.GetX() > oAfter.GetX() - oPVI.GetX() + FRAME_SLACK)
    {
        return GMP_E_FAIL;
    }
    // A crest (the grade falls) turns clockwise in the chainage-height plane.
    return Create(Point3DC(oPVI.Get2D() - oIn * dTangent), Point3DC(oPVI.Get2D() + oOut * dTangent), dRadius,
                  dDeflection < 0.0);
}

ResultT CircularArcC::Create(const Point3DC& oFrom, const Point3DC& oMiddle, const Point3DC& oTo)
{
    SetEmpty();
    if (oFrom.IsEmpty() || oMiddle.IsEmpty() || oTo.IsEmpty())
    {
        return GMP_E_INVALIDARG;
    }
    const Point2DC oA = oMiddle.Get2D() - oFrom.Get2D();
    const Point2DC oB = oTo.Get2D() - oFrom.Get2D();
    const double dCross = oA.Cross(oB);
    // Scaling by both lengths makes this a limit on the angle, whatever the size of the figure.
    // Coinciding points give zero on both sides and are refused as well.
    if (std::fabs(dCross) <= 1e-12 * oA.Length() * oB.Length())
    {
        return GMP_E_ARC_POINTS;
    }
    const double dA2 = oA.Dot(oA);
    const double dB2 = oB.Dot(oB);
    // The centre is equally far from all three points: (0,0), (1,1) and (2,0) give a cross product
    // of -2, the centre (1,0) and, by the negative sign, a clockwise arc.
    const Point2DC oCentre = oFrom.Get2D() + Point2DC(oB.GetY() * dA2 - oA.GetY() * dB2,
                                                      oA.GetX() * dB2 - oB.GetX() * dA2) * (0.5 / dCross);
    return Define(oFrom, oTo, oCentre, oFrom.Get2D().DistanceTo(oCentre), dCross < 0.0);
}

ResultT CircularArcC::Create(const Point3DC& oFrom, double dDirection, double dRadius, double dLength, bool bClockwise)
{
    SetEmpty();
    if (oFrom.IsEmpty() || IsUndefined(dDirection) || IsUndefined(dRadius) || !(dRadius > 0.0) || !(dLength > 0.0) ||
        dLength >= Detail::TWO_PI * dRadius)
    {
        return GMP_E_INVALIDARG;
    }
    const double dSense = bClockwise ? -1.0 : 1.0;
    m_oCentre = oFrom.Get2D() + Detail::RightNormal(dDirection) * (-dSense * dRadius);
    m_dRadius = dRadius;
    m_bClockwise = bClockwise;
    // The ray to the start stands a quarter turn off the travel direction: direction 0 and a
    // clockwise arc give plus 90 degrees, with the centre on the right.
    m_dStartAngle = dDirection - dSense * 0.5 * Detail::PI;
    m_dLength = dLength;
    m_oFrom = oFrom;
    const double dEndAngle = m_dStartAngle + dSense * dLength / dRadius;
    m_oTo = Point3DC(m_oCentre + Point2DC(std::cos(dEndAngle), std::sin(dEndAngle)) * dRadius, oFrom.GetZ());
    return GMP_S_OK;
}

// The creators call this before they check their input, so a refused creation leaves an empty arc
// and not the former one.
void CircularArcC::SetEmpty()
{
    m_oFrom.SetEmpty();
    m_oTo.SetEmpty();
    m_oCentre = Point2DC();
    m_dRadius = 0.0;
    m_dStartAngle = 0.0;
    m_dLength = 0.0;
    m_bClockwise = false;
}

Point2DC CircularArcC::EvaluatePoint(double dS) const
{
    // The stored end is handed out free of the rounding of cos and sin. Negative distances and
    // those past the length go on round the circle, which ProjectPoint relies on.
    if (dS == m_dLength)
    {
        return m_oTo.Get2D();
    }
    const double dAngle = m_dStartAngle + Sense() * dS / m_dRadius;
    return m_oCentre + Point2DC(std::cos(dAngle), std::sin(dAngle)) * m_dRadius;
}

double CircularArcC::EvaluateDirection(double dS) const
{
    return Detail::NormalizeAngle(m_dStartAngle + Sense() * (dS / m_dRadius + 0.5 * Detail::PI));
}

Point3DC CircularArcC::GetPI() const
{
    const double dDelta = GetDelta();
    // From half a turn on, the end tangents no longer meet ahead of the start, so a default point
    // is returned.
    if (IsEmpty() || dDelta >= Detail::PI)
    {
        return Point3DC();
    }
    const double dTangent = m_dRadius * std::tan(0.5 * dDelta);
    return Point3DC(m_oFrom.Get2D() + Point2DC::FromDirection(GetFromDir()) * dTangent);
}

ResultT CircularArcC::ProjectPoint(const Point3DC& oPoint, Point3DC& oFoot, double& dDistance, double& dOffset,
                                   ProjectionModeE eProjection, ExtensionModeE eExtension) const
{
    const bool bCircle = eExtension == eExtendEmbedded || eExtension == eExtendArcBefore || eExtension == eExtendArcAfter;
    if (eProjection != eProjAlongCurve || !bCircle)
    {
        return SegmentC::ProjectPoint(oPoint, oFoot, dDistance, dOffset, eProjection, eExtension);
    }
    if (IsEmpty() || oPoint.IsEmpty())
    {
        return GMP_E_FAIL;
    }
    const Point2DC oRadial = oPoint.Get2D() - m_oCentre;
    if (!(oRadial.Length() > 0.0))
    {
        return GMP_E_FAIL;
    }
    const double dAngle = std::atan2(oRadial.GetY(), oRadial.GetX());
    const double dAhead = Detail::NormalizeAngle(Sense() * (dAngle - m_dStartAngle)) * m_dRadius;
    const double dCircumference = Detail::TWO_PI * m_dRadius;
    double dS = dAhead;
    if (dAhead > m_dLength)
    {
        // The point is beside the arc, so the foot lies on the extension after the end or before
        // the start. With radius 100, length 157.08 and 471.24 ahead, the end is 314.16 away and
        // the start 157.08, so the embedded mode gives -157.08 while eExtendArcAfter keeps 471.24.
        // A tie goes to the end.
        const double dAfter = dAhead - m_dLength;
        const double dBefore = dCircumference - dAhead;
        const bool bAfterAllowed = eExtension != eExtendArcBefore;
        const bool bBeforeAllowed = eExtension != eExtendArcAfter;
        if (bAfterAllowed && (!bBeforeAllowed || dAfter <= dBefore))
        {
            dS = dAhead;
        }
        else
        {
            dS = dAhead - dCircumference;
        }
    }
    const Point2DC oOnCircle = EvaluatePoint(dS);
    oFoot = Point3DC(oOnCircle, InterpolateHeight(dS));
    dDistance = dS;
    dOffset = (oPoint.Get2D() - oOnCircle).Dot(Detail::RightNormal(EvaluateDirection(dS)));
    return GMP_S_OK;
}

bool CircularArcC::FindFoot(const Point2DC& oPoint, double dSlack, double& rdS) const
{
    const Point2DC oRadial = oPoint - m_oCentre;
    // The centre itself has no ray; its length is not needed to tell (a point with a coordinate
    // that is not a number finds no foot below either).
    if (IsEmpty() || (oRadial.GetX() == 0.0 && oRadial.GetY() == 0.0))
    {
        return false;
    }
    // The nearest point of the circle lies on the ray from the centre through the point.
    const double dAhead = Detail::NormalizeAngle(Sense() * (std::atan2(oRadial.GetY(), oRadial.GetX()) - m_dStartAngle)) * m_dRadius;
    if (dAhead <= m_dLength + dSlack)
    {
        rdS = std::min(dAhead, m_dLength);
        return true;
    }
    // A point just before the start comes out almost a full circumference ahead; within the slack
    // it is moved onto the start.
    if (dAhead >= Detail::TWO_PI * m_dRadius - dSlack)
    {
        rdS = 0.0;
        return true;
    }
    return false;
}

std::vector<double> CircularArcC::FindFootDistances(const Point2DC& oPoint, double dSlack) const
{
    double dS = 0.0;
    if (!FindFoot(oPoint, dSlack, dS))
    {
        return {};
    }
    return {dS};
}

// The foot is found on the whole arc in one step, so the two unnamed values are not needed and the
// piece's bounds only decide whether it is kept.
void CircularArcC::FindPieceFeet(const Point2DC& oPoint, double dA, double dB, double, double, bool bLast,
                                 double dSlack, std::vector<double>& vecFeet) const
{
    double dS = 0.0;
    if (FindFoot(oPoint, dSlack, dS))
    {
        KeepFootOnPiece(dS, dA, dB, bLast, vecFeet);
    }
}

ResultT CircularArcC::Reverse()
{
    if (IsEmpty())
    {
        return GMP_E_FAIL;
    }
    // The new start angle must be taken from the old end before the swap. Centre, radius and
    // length hold for both directions.
    m_dStartAngle = std::atan2(m_oTo.GetY() - m_oCentre.GetY(), m_oTo.GetX() - m_oCentre.GetX());
    std::swap(m_oFrom, m_oTo);
    m_bClockwise = !m_bClockwise;
    return GMP_S_OK;
}

void CircularArcC::TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy)
{
    SegmentC::TransformDefinition(dAngle, oCentre, dTx, dTy);
    Point3DC oMoved(m_oCentre);
    TransformPoint(oMoved, dAngle, oCentre, dTx, dTy);
    m_oCentre = oMoved.Get2D();
    // Turning the arc turns its start ray by the same angle, while radius, length and sense stay.
    // The sum may leave the normal range, since its users here take cos and sin of it or
    // normalise.
    m_dStartAngle += dAngle;
}

ResultT CircularArcC::Project(const RefCountPtrC<SpatialReferenceC>& spTarget)
{
    Point3DC oFrom = GetStartPoint();
    Point3DC oTo = GetEndPoint();
    const double dMiddleZ = oFrom.HasHeight() && oTo.HasHeight() ? (oFrom.GetZ() + oTo.GetZ()) / 2.0 : UNDEFINED_DOUBLE;
    // The middle point carries the bend and the turning sense into the target system, where radius
    // and centre are worked out anew from the three projected points.
    Point3DC oMiddle(EvaluatePoint(m_dLength / 2.0), dMiddleZ);
    CircularArcC oProjected;
    ResultT eResult = GMP_S_OK;
    for (Point3DC* poPoint : {&oFrom, &oMiddle, &oTo})
    {
        poPoint->SetSpatialReference(GetSpatialReference());
        if (eResult == GMP_S_OK)
            eResult = poPoint->Project(spTarget);
    }
    if (eResult == GMP_S_OK)
        eResult = oProjected.Create(oFrom, oMiddle, oTo);
    // An error at a point or in Create leaves this arc as it was, because the work is done on
    // copies.
    if (eResult != GMP_S_OK)
        return eResult;
    oProjected.SetSpatialReference(spTarget);
    *this = oProjected;
    return GMP_S_OK;
}
} // namespace GMP
