/*
 * Turns a row of tangent points into lines, arcs and spirals in metres. A point describes the
 * element that starts at it, so that element can be built only when the next point arrives;
 * m_pLastHz holds the waiting point in between. AddFirstTangent has to succeed first, because it
 * creates the path that AddTangent extends. The Append methods make the segments and hand them to
 * AddToPlan, which puts each into the alignment and its path together. The public Compute
 * functions use no builder state and can be called alone.
 */
#include "CNV_HorizontalAlignmentBuilder.h"
#include "CNV_Elements.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/TransitionCurveC.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <cmath>
#include <numbers>

namespace CNV
{
namespace
{
constexpr double PI = std::numbers::pi;
// A radius of this size or smaller, 0 included, means a straight and not a very tight curve.
constexpr double NO_CURVATURE = 0.001;
// Compared after conversion, so it is in metres whatever the file's unit.
constexpr double SAME_CHAINAGE = 1e-6;
constexpr double ARC_TOLERANCE = 0.001;
constexpr double SPIRAL_TOLERANCE = 0.005;
// The sine of half the angle may pass 1 by rounding only.
constexpr double HALF_CIRCLE_ROUNDING = 1e-9;

enum MessageE : unsigned long
{
    MSG_PATH_REFUSED = 105,
    MSG_SAME_CHAINAGE = 106,
    MSG_SEGMENT_REFUSED = 107,
    MSG_BAD_RADIUS = 116,
    MSG_BAD_CHAINAGE = 117,
    MSG_ELEMENT_FAILED = 118,
    MSG_LENGTH_DIFFERS = 121,
};

bool IsCurved(double dRadius)
{
    return std::fabs(dRadius) > NO_CURVATURE;
}

// The spiral takes radii as magnitudes, its sense apart; a straight end stays unset.
double SpiralRadius(double dRadius)
{
    return GMP::IsEmptyValue(dRadius) ? dRadius : std::fabs(dRadius);
}
} // namespace

// m_dLengthTolerance is worked out from m_dFactorConversion, so the header must go on declaring
// the factor before the tolerance: members are initialised in the order of declaration.
HorizontalAlignmentBuilderC::HorizontalAlignmentBuilderC(AlignmentElmC* pAlignment, int nLinearUnit)
    : m_pAlignment(pAlignment), m_dFactorConversion(UTL::GetUnitFactor(nLinearUnit)),
      m_dLengthTolerance(0.01 / m_dFactorConversion)
{
}

HorizontalAlignmentBuilderC::~HorizontalAlignmentBuilderC() = default;

GMP::Point3DC HorizontalAlignmentBuilderC::ToMetres(const GMP::Point3DC& oPoint) const
{
    // A missing height is a marker value and is passed on unscaled, since a scaled marker might no
    // longer be recognised as empty.
    const double dZ = oPoint.GetZ();
    return GMP::Point3DC(oPoint.GetX() * m_dFactorConversion, oPoint.GetY() * m_dFactorConversion,
                         GMP::IsEmptyValue(dZ) ? dZ : dZ * m_dFactorConversion);
}

// Only remembers the point and opens the path; no element exists until AddTangent brings the
// second point. When the path is refused, m_pPath stays null and a later AddTangent returns false.
bool HorizontalAlignmentBuilderC::AddFirstTangent(int nType, GMP::Point3DC& oPoint, double& dChainage, double& dRadius,
                                                  double&)
{
    if (!UTL_VERIFY(m_pAlignment != nullptr))
    {
        return false;
    }
    m_pLastHz = std::make_unique<HzTangent>(
        HzTangent{ToMetres(oPoint), dChainage * m_dFactorConversion, dRadius * m_dFactorConversion, nType});
    // The alignment shares ownership of the path, while m_pPath only borrows it for adding the
    // later elements.
    GMP::RefCountPtrC<GMP::PathC> spPath(new GMP::PathC());
    m_pPath = spPath.Get();
    if (m_pAlignment->AddPath(spPath) < 0)
    {
        // The local pointer may be the last owner of a refused path, so the borrowed pointer must
        // not outlive this call.
        m_pPath = nullptr;
        UTL::Log::Instance().Message(MSG_PATH_REFUSED);
        return false;
    }
    // The station refers to the path by index, and the path just added is the last one: with one
    // path in the alignment the index is 0. Its end is filled in by AddTangent.
    m_pAlignment->AddStation(StationC{static_cast<int>(m_pAlignment->GetPathCount()) - 1, m_pLastHz->Chainage, 0.0});
    return true;
}

// The element built here takes its type and radius from the previous point; those of the new point
// wait for the next call. A backward chainage or an arc that cannot be made returns early and
// keeps the previous point as the start. After any other failure the new point still replaces it,
// so the next element starts here.
bool HorizontalAlignmentBuilderC::AddTangent(int nType, GMP::Point3DC& oPoint, double& dChainage, double& dRadius,
                                             double&)
{
    if (!UTL_VERIFY(m_pLastHz != nullptr) || !UTL_VERIFY(m_pPath != nullptr))
    {
        return false;
    }
    const GMP::Point3DC oTo = ToMetres(oPoint);
    const double dCh = dChainage * m_dFactorConversion;
    // A straight's tiny radius is left unscaled so that conversion cannot lift it over the
    // threshold: with a factor of 1000, 0.0005 would become 0.5 and count as a curve.
    const double dR = IsCurved(dRadius) ? dRadius * m_dFactorConversion : dRadius;
    const double dDifference = dCh - m_pLastHz->Chainage;
    if (std::fabs(dDifference) < SAME_CHAINAGE)
    {
        // The later of two points at one chainage wins. It replaces the waiting point, so no
        // element of zero length is made, and the next element starts from it with its type and
        // radius.
        UTL::Log::Instance().Message(MSG_SAME_CHAINAGE, dChainage);
        *m_pLastHz = HzTangent{oTo, dCh, dR, nType};
        return true;
    }
    // No element runs backwards in chainage; the point is not taken.
    if (dDifference < 0.0)
    {
        UTL::Log::Instance().Message(MSG_BAD_CHAINAGE, m_pLastHz->Chainage / m_dFactorConversion);
        return false;
    }
    bool bResult = false;
    switch (m_pLastHz->Type)
    {
    case GMP::GeometryBaseC::GT_LineSegment:
        bResult = AppendLine(oTo, dDifference, dChainage);
        break;
    case GMP::GeometryBaseC::GT_CircularArcSegment:
        {
            GMP::Point3DC oCentre;
            if (!ComputeArcCenter(oCentre, m_pLastHz->Point, oTo, m_pLastHz->Radius, dDifference))
            {
                UTL::Log::Instance().Message(MSG_BAD_RADIUS, m_pLastHz->Chainage / m_dFactorConversion);
                return false;
            }
            GMP::CircularArcC oArc;
            // The sign of the radius gives the sense of rotation: 300 turns clockwise, -300
            // anticlockwise.
            if (oArc.Create(m_pLastHz->Point, oTo, oCentre, m_pLastHz->Radius > 0.0, ARC_TOLERANCE) < 0)
            {
                UTL::Log::Instance().CannotReadAt(m_pLastHz->Chainage / m_dFactorConversion);
                return false;
            }
            CheckLength(oArc, dDifference);
            // Pieces of less than 190 gon of the arc as drawn, whose radius the centre gives.
            const double dLimit = std::fabs(PI / 200.0 * oArc.GetRadius() * 190.0);
            // The limit is 0.95 of a half circle. With a radius of 100 it is about 298.45, so an
            // arc of 250 is added whole and one of 400 is cut.
            bResult = oArc.GetLength() < dLimit ? AddToPlan(oArc) >= 0
                                                : AppendSplitArc(oArc, dLimit);
        }
        break;
    case GMP::GeometryBaseC::GT_ClothoidSegment:
        // Both the converted and the given radius are passed: the first sizes the spiral, the
        // second gives its sense when it leaves a straight.
        bResult = AppendSpiral(oTo, dDifference, dR, dRadius);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
    if (!m_pAlignment->StationCollection().empty())
    {
        // Refreshed after each element, also after a failed one. The value is the length of the
        // path so far, without the chainage it starts at.
        m_pAlignment->StationCollection().back().endChainage = m_pPath->GetLength();
    }
    *m_pLastHz = HzTangent{oTo, dCh, dR, nType};
    if (!bResult)
    {
        UTL::Log::Instance().Message(MSG_ELEMENT_FAILED, dCh / m_dFactorConversion);
    }
    return bResult;
}

// Only reports and rejects nothing: the element is added as its points give it. A positive
// difference means the geometry is longer than the chainages say. The comparison is in metres, the
// message in the file's unit.
void HorizontalAlignmentBuilderC::CheckLength(const GMP::SegmentC& oSegment, double dDifference) const
{
    const double dOff = oSegment.GetLength() - dDifference;
    if (std::fabs(dOff) > m_dLengthTolerance)
    {
        UTL::Log::Instance().Message(MSG_LENGTH_DIFFERS, m_pAlignment->GetName().GetWStr(),
                                     m_pLastHz->Chainage / m_dFactorConversion, dOff / m_dFactorConversion);
    }
}

// Into the chain the plan is evaluated along as well as into the path the converter writes:
// a plan only in its paths cannot be drawn or followed.
GMP::ResultT HorizontalAlignmentBuilderC::AddToPlan(const GMP::SegmentC& oSegment)
{
    if (oSegment.IsEmpty())
    {
        return GMP::GMP_E_INVALIDARG;
    }
    // The callers' segments live on their stack, so the plan is given a counted copy of its own.
    return m_pAlignment->AddSharedSegment(GMP::RefCountPtrC<GMP::SegmentC>(oSegment.Clone()), *m_pPath);
}

bool HorizontalAlignmentBuilderC::AppendLine(const GMP::Point3DC& oTo, double dDifference, double dChainage)
{
    const GMP::LineC oLine(m_pLastHz->Point, oTo);
    CheckLength(oLine, dDifference);
    const GMP::ResultT lResult = AddToPlan(oLine);
    if (lResult < 0)
    {
        UTL::Log::Instance().Message(MSG_SEGMENT_REFUSED, static_cast<unsigned>(lResult), 0u, dChainage);
        return false;
    }
    return true;
}

bool HorizontalAlignmentBuilderC::AppendSplitArc(const GMP::CircularArcC& oArc, double dLimit)
{
    // The file's chainages may differ from the arc (told by the length check): the pieces
    // follow the arc, which a circle bounds to three of them.
    const double dLength = oArc.GetLength();
    // Rounding down and adding one makes each piece shorter than the limit, even when the length
    // is an exact multiple of it. A nearly full circle of radius 100 is 628.3 long, 628.3 / 298.45
    // is 2.1, and it becomes three pieces of about 209.4.
    const int nPieces = static_cast<int>(dLength / dLimit) + 1;
    UTL_VERIFY(nPieces <= 3);
    const double dStep = dLength / nPieces;
    GMP::Point3DC oStart = oArc.GetFromPoint();
    for (int i = 1; i <= nPieces; ++i)
    {
        GMP::Point3DC oEnd;
        GMP::CircularArcC oPiece;
        if (i == nPieces)
        {
            // The last piece ends on the arc's own end point, so rounding in the steps leaves no
            // gap before the next element.
            oEnd = oArc.GetToPoint();
        }
        else if (oArc.ComputePointAlongCurve(i * dStep, 0.0, oEnd) < 0)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // A piece too short to be made is the file's arc: the reader tells its refusal.
        if (oPiece.Create(oStart, oEnd, oArc.GetCenter(), oArc.IsClockwise(), ARC_TOLERANCE) < 0 ||
            AddToPlan(oPiece) < 0)
        {
            // Pieces added before the failure stay in the plan.
            return false;
        }
        oStart = oEnd;
    }
    return true;
}

// A straight end is passed on as the empty value, a curved one as its magnitude. The sense comes
// from the start radius, or from the end radius when the start is straight. Radii of opposite sign
// need two spirals and go to AppendReverseSpiral.
bool HorizontalAlignmentBuilderC::AppendSpiral(const GMP::Point3DC& oTo, double dDifference, double dRadius,
                                               double dGivenRadius)
{
    const double dR0 = m_pLastHz->Radius;
    double dStart = dR0;
    double dEnd = dRadius;
    bool bClockwise = dR0 > 0.0;
    if (!IsCurved(dR0))
    {
        // A transition from a straight to a straight changes no curvature: the file gives
        // no spiral there.
        if (!IsCurved(dRadius))
        {
            UTL::Log::Instance().Message(MSG_BAD_RADIUS, m_pLastHz->Chainage / m_dFactorConversion);
            return false;
        }
        dStart = GMP::EmptyValue();
        bClockwise = dGivenRadius > 0.0;
    }
    else if (!IsCurved(dRadius))
    {
        dEnd = GMP::EmptyValue();
    }
    else if (!UTL::SameSign(dR0, dRadius))
    {
        return AppendReverseSpiral(oTo, dDifference, dRadius);
    }
    else if (std::fabs(dR0) == std::fabs(dRadius))
    {
        // A transition between equal radii changes no curvature either: the reader tells
        // that the plan cannot be built.
        return false;
    }
    GMP::TransitionCurveC oSpiral;
    return oSpiral.Create(m_pLastHz->Point, oTo, SpiralRadius(dStart), SpiralRadius(dEnd), dDifference, bClockwise,
                          SPIRAL_TOLERANCE) >= 0 &&
           AddToPlan(oSpiral) >= 0;
}

bool HorizontalAlignmentBuilderC::AppendReverseSpiral(const GMP::Point3DC& oTo, double dDifference, double dRadius)
{
    const double dR0 = m_pLastHz->Radius;
    // Curvature changes evenly along the length, so it passes zero at a point that divides the
    // length in inverse ratio to the radii. From 200 to -300 over 100 the first part is 100 * 300
    // / 500 = 60 and the second 40; 60 * 200 and 40 * 300 both give 12000, so both parts have the
    // same parameter.
    const double dFirstLength = std::fabs(dDifference * dRadius) / (std::fabs(dRadius) + std::fabs(dR0));
    GMP::TransitionCurveC oFirst;
    // The turning point's position is not in the file, so the first part is laid out from the
    // direction in which the path ends so far, and its end becomes the start of the second.
    if (oFirst.Create(m_pLastHz->Point, m_pPath->GetToDir(), std::fabs(dR0), GMP::EmptyValue(), dFirstLength,
                      dR0 > 0.0) < 0)
    {
        return false;
    }
    UTL_VERIFY(AddToPlan(oFirst) >= 0);
    GMP::TransitionCurveC oSecond;
    if (oSecond.Create(oFirst.GetToPoint(), oTo, GMP::EmptyValue(), std::fabs(dRadius), dDifference - dFirstLength,
                       dRadius > 0.0, SPIRAL_TOLERANCE) < 0 ||
        AddToPlan(oSecond) < 0)
    {
        return false;
    }
    // The second part is fitted to the file's end point, so any misfit shows as a kink where the
    // two meet. It is only reported, and both parts stay in the plan.
    if (std::fabs(oFirst.GetToDir() - oSecond.GetFromDir()) > 0.001)
    {
        UTL::Log& oLog = UTL::Log::Instance();
        oLog.Warning(StringC::Format(L"Alignment %s", m_pAlignment->GetName().GetWStr()));
        oLog.Warning(StringC::Format(L" found design errors at chainage %f", m_pLastHz->Chainage));
    }
    return true;
}

// Finds the centre from the two points and the angle turned, which is length over radius. The
// radius only sets that angle, so the centre fits the chord even when the radius does not quite
// agree.
bool HorizontalAlignmentBuilderC::ComputeArcCenter(GMP::Point3DC& oCentre, const GMP::Point3DC& oStart,
                                                   const GMP::Point3DC& oEnd, double dRadius, double dLength)
{
    const double dAbs = std::fabs(dRadius);
    if (!UTL_VERIFY(dLength > 0.0) || !IsCurved(dRadius))
    {
        return false;
    }
    const double dChord = oStart.GetClosestDistance(oEnd, 1);
    if (dChord < 0.0)
    {
        return false;
    }
    // Start and end nearly coincide on a full circle, where the chord gives no direction. The
    // angle is then taken as a full turn less 0.001 of arc length.
    double dTheta = dChord < 0.001 ? (2.0 * PI * dAbs - 0.001) / dAbs : dLength / dAbs;
    if (dTheta >= 2.0 * PI)
    {
        dTheta = 2.0 * PI - 0.001 / dAbs;
    }
    // The tangent of a quarter of the angle, negative for clockwise. dK then equals the cotangent
    // of half the angle and moves the centre off the chord's middle. Clockwise from (0, 0) to
    // (100, 100) with radius 100 and length 157.08, dB is -0.414, dK is -1 and the centre is (100,
    // 0). For a half circle dK is 0 and the centre is the middle.
    const double dB = (dRadius < 0.0 ? 1.0 : -1.0) * std::tan(dTheta / 4.0);
    const double dK = (1.0 / dB - dB) / 2.0;
    oCentre = GMP::Point3DC((oStart.GetX() + oEnd.GetX() - dK * (oEnd.GetY() - oStart.GetY())) / 2.0,
                            (oStart.GetY() + oEnd.GetY() + dK * (oEnd.GetX() - oStart.GetX())) / 2.0,
                            GMP::EmptyValue());
    return std::isfinite(oCentre.GetX()) && std::isfinite(oCentre.GetY());
}

// Half the chord over the radius is the sine of half the angle: a chord of 100 on a radius of 100
// gives 2 * asin(0.5), or 1.047. The result is at most a half turn, so of the two arcs over a
// chord this describes the shorter.
bool HorizontalAlignmentBuilderC::ComputeCircularAngle(double& dAngle, const GMP::Point3DC& oStart,
                                                       const GMP::Point3DC& oEnd, double& dRadius)
{
    const double dChord = oStart.GetDistance2D(oEnd);
    // The negated comparisons also turn away values that are not numbers, which a plain less-than
    // would let through.
    if (!(std::fabs(dChord) >= 1e-5) || !(std::fabs(dRadius) >= 1e-6))
    {
        return false;
    }
    const double dSine = (dChord / 2.0) / std::fabs(dRadius);
    if (dSine > 1.0 + HALF_CIRCLE_ROUNDING)
    {
        return false;
    }
    // The sine is capped because asin has no result above 1.
    dAngle = 2.0 * std::asin(std::min(dSine, 1.0));
    return true;
}

bool HorizontalAlignmentBuilderC::ComputeCircularLength(double& dLength, const GMP::Point3DC& oStart,
                                                        const GMP::Point3DC& oEnd, double& dRadius)
{
    double dAngle = 0.0;
    if (!ComputeCircularAngle(dAngle, oStart, oEnd, dRadius))
    {
        return false;
    }
    dLength = std::fabs(dRadius) * dAngle;
    return true;
}

// The distance from the straight to radius R along a clothoid is A squared over R, and the length
// is the difference of two such distances. With A = 200, going from 400 to 200 gives 200 - 100 =
// 100; a straight end counts as 0. Magnitudes are used, so both radii are taken to turn the same
// way.
bool HorizontalAlignmentBuilderC::ComputeClothoidLength(double& dLength, double& dStartRadius, double& dEndRadius,
                                                        double& dParameter)
{
    const double dA2 = dParameter * dParameter;
    const double dFirst = IsCurved(dStartRadius) ? dA2 / std::fabs(dStartRadius) : 0.0;
    const double dSecond = IsCurved(dEndRadius) ? dA2 / std::fabs(dEndRadius) : 0.0;
    dLength = std::fabs(dSecond - dFirst);
    return true;
}
} // namespace CNV
