/*
 * Supplies the numerical work shared by curve elements that can evaluate point, direction and
 * curvature at a distance along themselves. An element is cut into pieces of small turn, on which
 * feet, line crossings and X positions are bracketed by a change of sign and then refined by
 * FindRoot. EvaluateExtended is the gate for distances beyond the ends: it decides from the
 * extension mode whether a point exists there and whether it follows the curve or the tangent.
 * ComputePoint and ProjectPoint both go through it, so they agree on what an extension is.
 */
#include "GMP/SegmentC.h"
#include "GeometryMath.h"
#include "UTL/IntegerConversion.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace GMP
{
namespace
{
// In radians: curvature times length is the change of direction.
constexpr double MAX_PIECE_TURN = 0.2;
constexpr int MAX_ITERATIONS = 80;

bool AllowsBefore(CurveC::ExtensionModeE eExtension)
{
    return eExtension == CurveC::eExtendLineBefore || eExtension == CurveC::eExtendEmbedded ||
           eExtension == CurveC::eExtendArcBefore;
}

bool AllowsAfter(CurveC::ExtensionModeE eExtension)
{
    return eExtension == CurveC::eExtendLineAfter || eExtension == CurveC::eExtendEmbedded ||
           eExtension == CurveC::eExtendArcAfter;
}

// These modes carry on along the element's own curve if it has one; the line modes always leave
// along the end tangent.
bool UsesCarrier(CurveC::ExtensionModeE eExtension)
{
    return eExtension == CurveC::eExtendEmbedded || eExtension == CurveC::eExtendArcBefore ||
           eExtension == CurveC::eExtendArcAfter;
}

// A root of fnValue in [dA, dB] where the values at the ends have opposite signs (or one is
// zero): Newton steps from dStart kept inside the bracket, bisection where Newton leaves it.
// Steps within dNoise that no longer halve follow the rounding of the values, not the root:
// Newton closing in halves each step many times over, so the root is as found as the values
// allow.
template <class ValueT, class SlopeT>
double FindRoot(ValueT fnValue, SlopeT fnSlope, double dA, double dB, double dFa, double dTolerance, double dStart,
                double dNoise = 0.0)
{
    double dX = dStart;
    double dLastStep = std::numeric_limits<double>::infinity();
    for (int i = 0; i < MAX_ITERATIONS; ++i)
    {
        const double dF = fnValue(dX);
        if (dF == 0.0)
        {
            return dX;
        }
        // The bracket end with the same sign as the current value is replaced, so the root stays
        // between dA and dB. dFa is needed for its sign only.
        if ((dF < 0.0) == (dFa < 0.0))
        {
            dA = dX;
            dFa = dF;
        }
        else
        {
            dB = dX;
        }
        const double dSlope = fnSlope(dX);
        double dNext = dSlope != 0.0 ? dX - dF / dSlope : 0.5 * (dA + dB);
        // The negated form also sends a NaN step to the midpoint.
        if (!(dNext > dA && dNext < dB))
        {
            dNext = 0.5 * (dA + dB);
        }
        const double dStep = std::fabs(dNext - dX);
        if (dStep <= dTolerance || (dStep <= dNoise && dStep > 0.5 * dLastStep))
        {
            return dNext;
        }
        dLastStep = dStep;
        dX = dNext;
    }
    return dX;
}
} // namespace

int SegmentC::GetPieceCount() const
{
    const double dLength = GetLength();
    double dTurn = 0.0;
    constexpr int nSamples = 8;
    for (int i = 0; i < nSamples; ++i)
    {
        // The midpoint rule over eight samples adds up the turn. Absolute values keep a bend to
        // the left from cancelling one to the right.
        dTurn += std::fabs(EvaluateCurvature(dLength * (i + 0.5) / nSamples)) * dLength / nSamples;
    }
    // An arc of curvature 0.01 and length 50 turns by 0.5, and 0.5 / 0.2 rounds up to 3 pieces. A
    // straight element still gets one.
    return std::max(1, UTL::ToIntegerClamped<int>(std::ceil(dTurn / MAX_PIECE_TURN)));
}

double SegmentC::GetPieceStart(int nPiece) const
{
    return GetLength() * nPiece / GetPieceCount();
}

bool SegmentC::EvaluateExtended(double dS, ExtensionModeE eExtension, Point2DC& oPoint, double& dDirection) const
{
    const double dLength = GetLength();
    // Rounding may put a distance just outside the element; up to this slack, 1e-7 for length 100,
    // it is pulled back to the end and needs no permission to extend.
    const double dSlack = 1e-9 * std::max(1.0, dLength);
    if (dS >= -dSlack && dS <= dLength + dSlack)
    {
        const double dClamped = std::clamp(dS, 0.0, dLength);
        oPoint = EvaluatePoint(dClamped);
        dDirection = EvaluateDirection(dClamped);
        return true;
    }
    // Distances within the element have returned above, so the sign alone tells the side.
    const bool bBefore = dS < 0.0;
    if (bBefore ? !AllowsBefore(eExtension) : !AllowsAfter(eExtension))
    {
        return false;
    }
    if (HasCarrier() && UsesCarrier(eExtension))
    {
        // The element's formulas are evaluated outside 0 to length here, which only elements with
        // a carrier are asked to do.
        oPoint = EvaluatePoint(dS);
        dDirection = EvaluateDirection(dS);
        return true;
    }
    const double dEnd = bBefore ? 0.0 : dLength;
    dDirection = EvaluateDirection(dEnd);
    // Before the start dS - dEnd is negative, so the step goes backwards along the start
    // direction.
    oPoint = EvaluatePoint(dEnd) + Point2DC::FromDirection(dDirection) * (dS - dEnd);
    return true;
}

double SegmentC::InterpolateHeight(double dS) const
{
    if (!m_oFrom.HasHeight() || !m_oTo.HasHeight())
    {
        return UNDEFINED_DOUBLE;
    }
    const double dLength = GetLength();
    if (dLength <= 0.0)
    {
        return m_oFrom.GetZ();
    }
    // Distances outside the element continue the same gradient: from 10 to 12 over length 100,
    // distance 150 gives 13.
    return m_oFrom.GetZ() + (m_oTo.GetZ() - m_oFrom.GetZ()) * dS / dLength;
}

bool SegmentC::FindDistanceAtX(double dX, double& dS) const
{
    const double dFromX = m_oFrom.GetX();
    const double dToX = m_oTo.GetX();
    const double dSlack = 1e-9 * std::max(1.0, std::fabs(dToX - dFromX));
    // The end must lie at a greater X than the start, since the search below relies on the
    // difference in X being negative at the start and positive at the end.
    if (dToX <= dFromX || dX < dFromX - dSlack || dX > dToX + dSlack)
    {
        return false;
    }
    const double dLength = GetLength();
    auto fnValue = [&](double s) { return EvaluatePoint(s).GetX() - dX; };
    auto fnSlope = [&](double s) { return std::cos(EvaluateDirection(s)); };
    const double dFa = fnValue(0.0);
    // The slack can let in an X just outside; it is answered with the end itself. Past both tests
    // the ends have opposite signs, as FindRoot requires.
    if (dFa >= 0.0)
    {
        dS = 0.0;
        return true;
    }
    if (fnValue(dLength) <= 0.0)
    {
        dS = dLength;
        return true;
    }
    dS = FindRoot(fnValue, fnSlope, 0.0, dLength, dFa, 1e-13 * std::max(1.0, dLength), 0.5 * dLength);
    return true;
}

ResultT SegmentC::ComputePointAlongCurve(double dDistance, double dOffset, Point3DC& oPoint,
                                         ProjectionModeE eProjection, ExtensionModeE eExtension) const
{
    double dDirection = 0.0;
    std::optional<double> oWithin;
    return ComputePoint(dDistance, dOffset, eProjection == eProjAlongX, eExtension, oPoint, dDirection, oWithin);
}

ResultT SegmentC::ComputePointAlongX(double dDistance, double dOffset, Point3DC& oPoint, ExtensionModeE eExtension,
                                     double& rdDirection, std::optional<double>& roWithin) const
{
    return ComputePoint(dDistance, dOffset, true, eExtension, oPoint, rdDirection, roWithin);
}

ResultT SegmentC::ComputePoint(double dDistance, double dOffset, bool bAlongX, ExtensionModeE eExtension, Point3DC& oPoint,
                               double& rdDirection, std::optional<double>& roWithin) const
{
    // Stays empty unless the wanted X is found on the element itself, so the caller can tell a
    // point on the element from one on an extension.
    roWithin.reset();
    if (IsEmpty() || IsUndefined(dDistance) || IsUndefined(dOffset))
    {
        return GMP_E_FAIL;
    }
    double dS = dDistance;
    if (bAlongX)
    {
        const double dX = m_oFrom.GetX() + dDistance;
        if (FindDistanceAtX(dX, dS))
        {
            roWithin = dS;
        }
        else
        {
            const bool bBefore = dX < m_oFrom.GetX();
            // Outside the X range the distance is taken along the end tangent: 3 in X at a cosine
            // of 0.6 is 5 along it. A tangent nearly square to the X axis never gets there and
            // fails.
            const double dCos = std::cos(bBefore ? GetFromDir() : GetToDir());
            if (std::fabs(dCos) < 1e-12)
            {
                return GMP_E_FAIL;
            }
            dS = bBefore ? (dX - m_oFrom.GetX()) / dCos : GetLength() + (dX - m_oTo.GetX()) / dCos;
        }
    }
    Point2DC oOnCurve;
    if (!EvaluateExtended(dS, eExtension, oOnCurve, rdDirection))
    {
        return GMP_E_FAIL;
    }
    // The offset runs along the same right normal that ProjectPoint measures against, so its
    // perpendicular results can be fed back in.
    oPoint = Point3DC(oOnCurve + Detail::RightNormal(rdDirection) * dOffset, InterpolateHeight(dS));
    return GMP_S_OK;
}

std::vector<double> SegmentC::GetPieceBounds() const
{
    const int nPieces = GetPieceCount();
    std::vector<double> vecBounds(static_cast<size_t>(nPieces) + 1);
    for (int i = 0; i < nPieces; ++i)
    {
        vecBounds[static_cast<size_t>(i)] = GetPieceStart(i);
    }
    // Set from GetLength directly, so rounding in the piece formula cannot move the last bound off
    // the end.
    vecBounds.back() = GetLength();
    return vecBounds;
}

void SegmentC::FindPieceFeet(const Point2DC& oPoint, double dA, double dB, double dFa, double dFb, bool bLast,
                             double dSlack, std::vector<double>& vecFeet) const
{
    // A foot on a bound is credited to the piece that starts there; the end bound is looked at
    // only for the last piece. That way a bound shared by two pieces is not reported twice.
    if (std::fabs(dFa) <= dSlack)
    {
        vecFeet.push_back(dA);
    }
    else if (dFa > dSlack && dFb < -dSlack)
    {
        // g(s) > 0 while the point lies ahead of the normal at s; a foot is where g falls to 0.
        // Over a piece g is nearly linear, so its secant starts Newton close to the foot.
        // Newton asks for the slope where it has just asked for the value: both share one
        // evaluation of the element.
        double dAt = UNDEFINED_DOUBLE;
        Point2DC oToPoint;
        Point2DC oUnit;
        auto fnAt = [&](double s) {
            if (s != dAt)
            {
                // Remembers the last distance evaluated; FindRoot asks for value and slope at the
                // same place in turn.
                dAt = s;
                oToPoint = oPoint - EvaluatePoint(s);
                oUnit = Point2DC::FromDirection(EvaluateDirection(s));
            }
        };
        auto fnValue = [&](double s) {
            fnAt(s);
            return oToPoint.Dot(oUnit);
        };
        auto fnSlope = [&](double s) {
            fnAt(s);
            // Derivative of the foot function: moving along the curve reduces the lead by 1 per
            // unit, and the turning of the tangent adds curvature times the point's offset to the
            // left.
            return -1.0 + EvaluateCurvature(s) * oToPoint.Dot(Point2DC(-oUnit.GetY(), oUnit.GetX()));
        };
        // The foot function is a difference of coordinates: it rounds with their size.
        const double dNoise = 16.0 * std::numeric_limits<double>::epsilon() * (std::fabs(oPoint.GetX()) + std::fabs(oPoint.GetY()));
        // With values 3 and -1 on a piece from 0 to 8 the secant meets zero at 6.
        const double dSecant = dA + (dB - dA) * dFa / (dFa - dFb);
        vecFeet.push_back(FindRoot(fnValue, fnSlope, dA, dB, dFa, 1e-13 * std::max(1.0, GetLength()), dSecant, dNoise));
    }
    if (bLast && std::fabs(dFb) <= dSlack && (vecFeet.empty() || vecFeet.back() != dB))
    {
        vecFeet.push_back(dB);
    }
}

std::vector<double> SegmentC::FindFootDistances(const Point2DC& oPoint, double dSlack) const
{
    std::vector<double> vecFeet;
    if (IsEmpty())
    {
        return vecFeet;
    }
    auto fnValue = [&](double s) { return (oPoint - EvaluatePoint(s)).Dot(Point2DC::FromDirection(EvaluateDirection(s))); };
    const std::vector<double> vecBounds = GetPieceBounds();
    double dFa = fnValue(vecBounds.front());
    for (size_t i = 1; i < vecBounds.size(); ++i)
    {
        const double dFb = fnValue(vecBounds[i]);
        FindPieceFeet(oPoint, vecBounds[i - 1], vecBounds[i], dFa, dFb, i + 1 == vecBounds.size(), dSlack, vecFeet);
        // The value at a shared bound is carried over, so each bound is evaluated once.
        dFa = dFb;
    }
    // Nearest foot first: ProjectPoint takes the front entry as its best.
    std::sort(vecFeet.begin(), vecFeet.end(), [&](double s1, double s2) {
        return oPoint.DistanceTo(EvaluatePoint(s1)) < oPoint.DistanceTo(EvaluatePoint(s2));
    });
    return vecFeet;
}

std::vector<double> SegmentC::FindLineCrossings(const Point2DC& oOrigin, double dDirection) const
{
    std::vector<double> vecCrossings;
    if (IsEmpty())
    {
        return vecCrossings;
    }
    const Point2DC oUnit = Point2DC::FromDirection(dDirection);
    const double dLength = GetLength();
    // The cross product with a unit vector is the signed distance from the line, and its sign
    // changes where the element crosses.
    auto fnValue = [&](double s) { return oUnit.Cross(EvaluatePoint(s) - oOrigin); };
    auto fnSlope = [&](double s) { return oUnit.Cross(Point2DC::FromDirection(EvaluateDirection(s))); };
    const double dTolerance = 1e-13 * std::max(1.0, dLength);
    // Pieces are cut where the element runs parallel to the line, so each holds one crossing.
    std::vector<double> vecBounds;
    const int nPieces = GetPieceCount();
    for (int i = 0; i <= nPieces; ++i)
    {
        const double dS = i == nPieces ? dLength : GetPieceStart(i);
        if (i > 0)
        {
            const double dPrevious = vecBounds.back();
            const double dSlopeA = fnSlope(dPrevious);
            const double dSlopeB = fnSlope(dS);
            if ((dSlopeA < 0.0 && dSlopeB > 0.0) || (dSlopeA > 0.0 && dSlopeB < 0.0))
            {
                // Derivative of the slope function, used to find where the direction becomes
                // parallel to the line. A piece that turns back there could cross twice and show
                // the same sign at both bounds.
                auto fnTurn = [&](double s) { return EvaluateCurvature(s) * oUnit.Dot(Point2DC::FromDirection(EvaluateDirection(s))); };
                vecBounds.push_back(FindRoot(fnSlope, fnTurn, dPrevious, dS, dSlopeA, dTolerance, 0.5 * (dPrevious + dS)));
            }
        }
        vecBounds.push_back(dS);
    }
    double dFa = fnValue(vecBounds.front());
    if (dFa == 0.0)
    {
        vecCrossings.push_back(vecBounds.front());
    }
    for (size_t i = 1; i < vecBounds.size(); ++i)
    {
        const double dB = vecBounds[i];
        const double dFb = fnValue(dB);
        if (dFb == 0.0)
        {
            vecCrossings.push_back(dB);
        }
        else if (dFa != 0.0 && (dFa < 0.0) != (dFb < 0.0))
        {
            // An interval that begins on an exact zero is skipped, because that crossing was
            // already stored as the end of the previous one or as the very first bound. The
            // results therefore come in order along the element.
            vecCrossings.push_back(FindRoot(fnValue, fnSlope, vecBounds[i - 1], dB, dFa, dTolerance, 0.5 * (vecBounds[i - 1] + dB)));
        }
        dFa = dFb;
    }
    return vecCrossings;
}

ResultT SegmentC::ProjectPoint(const Point3DC& oPoint, Point3DC& oFoot, double& dDistance, double& dOffset,
                               ProjectionModeE eProjection, ExtensionModeE eExtension) const
{
    if (IsEmpty() || oPoint.IsEmpty())
    {
        return GMP_E_FAIL;
    }
    const Point2DC oQ = oPoint.Get2D();
    double dS = 0.0;
    if (eProjection == eProjAlongX)
    {
        Point3DC oOnCurve;
        if (ComputePointAlongCurve(oQ.GetX() - m_oFrom.GetX(), 0.0, oOnCurve, eProjAlongX, eExtension) != GMP_S_OK)
        {
            return GMP_E_FAIL;
        }
        oFoot = oOnCurve;
        dDistance = oQ.GetX() - m_oFrom.GetX();
        // In this mode the offset is a difference in Y, not a perpendicular one: a curve at 20
        // above a point at 18 gives 2.
        dOffset = oOnCurve.GetY() - oQ.GetY();
        return GMP_S_OK;
    }
    const double dLength = GetLength();
    bool bFound = false;
    double dBest = 0.0;
    const std::vector<double> vecFeet = FindFootDistances(oQ);
    if (!vecFeet.empty())
    {
        dS = vecFeet.front();
        dBest = oQ.DistanceTo(EvaluatePoint(dS));
        bFound = true;
    }
    // Extension candidates compete with the feet on the element by distance, so an extension wins
    // only if it is strictly nearer.
    auto fnConsider = [&](double dCandidate) {
        Point2DC oOnCurve;
        double dDirection = 0.0;
        if (!EvaluateExtended(dCandidate, eExtension, oOnCurve, dDirection))
        {
            return;
        }
        const double dDist = oQ.DistanceTo(oOnCurve);
        if (!bFound || dDist < dBest)
        {
            bFound = true;
            dBest = dDist;
            dS = dCandidate;
        }
    };
    // How far the point lies ahead of the start, measured along the start direction. A value of -4
    // means it is 4 behind, which is exactly its foot distance on a straight extension.
    const double dAhead = (oQ - EvaluatePoint(0.0)).Dot(Point2DC::FromDirection(GetFromDir()));
    if (dAhead < 0.0 && AllowsBefore(eExtension))
    {
        fnConsider(dAhead);
    }
    const double dBeyond = (oQ - EvaluatePoint(dLength)).Dot(Point2DC::FromDirection(GetToDir()));
    if (dBeyond > 0.0 && AllowsAfter(eExtension))
    {
        fnConsider(dLength + dBeyond);
    }
    if (!bFound)
    {
        return GMP_E_FAIL;
    }
    Point2DC oOnCurve;
    double dDirection = 0.0;
    // The chosen distance has been evaluated before, so this call serves to fetch its point and
    // direction for the outputs.
    EvaluateExtended(dS, eExtension, oOnCurve, dDirection);
    oFoot = Point3DC(oOnCurve, InterpolateHeight(dS));
    dDistance = dS;
    dOffset = (oQ - oOnCurve).Dot(Detail::RightNormal(dDirection));
    return GMP_S_OK;
}

// Returns a box that encloses the element with a margin, not the tightest one. It samples four
// steps per piece and pads by the largest bulge between samples: length 50 in 3 pieces gives 12
// steps and a pad of about 0.104.
void SegmentC::GetBounds(Point2DC& oMin, Point2DC& oMax) const
{
    const int nPieces = GetPieceCount();
    const double dLength = GetLength();
    constexpr int nPerPiece = 4;
    double dMinX = 1e308, dMinY = 1e308, dMaxX = -1e308, dMaxY = -1e308;
    for (int i = 0; i <= nPieces * nPerPiece; ++i)
    {
        const Point2DC oP = EvaluatePoint(dLength * i / (nPieces * nPerPiece));
        dMinX = std::min(dMinX, oP.GetX());
        dMinY = std::min(dMinY, oP.GetY());
        dMaxX = std::max(dMaxX, oP.GetX());
        dMaxY = std::max(dMaxY, oP.GetY());
    }
    // A sub-piece of length h turning by at most a bulges less than h * a / 8 off its chord.
    const double dPad = dLength / (nPieces * nPerPiece) * MAX_PIECE_TURN / 8.0 + 1e-9;
    oMin = Point2DC(dMinX - dPad, dMinY - dPad);
    oMax = Point2DC(dMaxX + dPad, dMaxY + dPad);
}

void SegmentC::TransformPoint(Point3DC& oPoint, double dAngle, const Point2DC& oCentre, double dTx, double dTy) const
{
    // Rotation comes first, so oCentre is given in coordinates before the shift. Heights are not
    // touched by either step.
    oPoint.Rotate(dAngle, oCentre);
    oPoint.Move(dTx, dTy);
}

void SegmentC::TransformDefinition(double dAngle, const Point2DC& oCentre, double dTx, double dTy)
{
    TransformPoint(m_oFrom, dAngle, oCentre, dTx, dTy);
    TransformPoint(m_oTo, dAngle, oCentre, dTx, dTy);
}

void SegmentC::Move(double dTx, double dTy)
{
    // Angle 0 about the origin has cosine 1 and sine 0, so the rotation step leaves the
    // coordinates unchanged and only the shift acts.
    TransformDefinition(0.0, Point2DC(0.0, 0.0), dTx, dTy);
}

void SegmentC::Rotate(double dAngle, const Point2DC& oCentre)
{
    TransformDefinition(dAngle, oCentre, 0.0, 0.0);
}
} // namespace GMP
