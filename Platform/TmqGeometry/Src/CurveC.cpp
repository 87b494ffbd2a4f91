/*
 * Finds where two curves cross and the box around a curve. Intersect breaks both curves into
 * elements and handles each pair according to whether none, one or both are straight. The helpers
 * add to one shared list, with distances counted from the start of the whole curve, and Intersect
 * then sorts it and drops repeats. GetEnvelope works apart from this, by sampling points along the
 * curve.
 */
#include "GMP/CurveC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/LineC.h"
#include "GMP/PolycurveC.h"
#include "GeometryMath.h"
#include <algorithm>
#include <cmath>

namespace GMP
{
namespace
{
// The elements of a curve with the distance at which each starts.
std::vector<std::pair<const SegmentC*, double>> ElementsOf(const CurveC& oCurve)
{
    // A single segment counts as a chain of one that starts at 0. A curve of another kind gives an
    // empty list, so Intersect succeeds without crossings. The pointers are borrowed and hold only
    // while the curve is alive and unchanged.
    std::vector<std::pair<const SegmentC*, double>> vecElements;
    if (const auto* poSegment = dynamic_cast<const SegmentC*>(&oCurve))
    {
        vecElements.emplace_back(poSegment, 0.0);
    }
    else if (const auto* poChain = dynamic_cast<const PolycurveC*>(&oCurve))
    {
        for (size_t i = 0; i < poChain->GetSegmentCount(); ++i)
        {
            vecElements.emplace_back(poChain->GetSegment(i), poChain->GetSegmentStart(i));
        }
    }
    return vecElements;
}

// The distance along a line of a plan point on its carrier.
double AlongLine(const SegmentC& oLine, const Point2DC& oPoint)
{
    return (oPoint - oLine.GetFromPoint().Get2D()).Dot(Point2DC::FromDirection(oLine.GetFromDir()));
}

bool WithinLine(const SegmentC& oLine, double dAlong, CurveC::ExtensionModeE eExtension)
{
    // The slack grows with the line so that a crossing at its end survives rounding: 2000 long
    // allows 0.000002, and lines shorter than 1 get 1e-9. Only eExtendEmbedded lifts the limit;
    // other modes keep to the line.
    const double dSlack = 1e-9 * std::max(1.0, oLine.GetLength());
    return eExtension == CurveC::eExtendEmbedded || (dAlong >= -dSlack && dAlong <= oLine.GetLength() + dSlack);
}

// Crossings of an element with a line; the line is the first of the pair when bLineFirst.
void CrossWithLine(const SegmentC& oLine, double dLineStart, const SegmentC& oOther, double dOtherStart,
                   CurveC::ExtensionModeE eExtension, bool bLineFirst, std::vector<CurveIntersectionS>& vecCrossings)
{
    for (double dS : oOther.FindLineCrossings(oLine.GetFromPoint().Get2D(), oLine.GetFromDir()))
    {
        const Point2DC oPoint = oOther.EvaluatePoint(dS);
        const double dAlong = AlongLine(oLine, oPoint);
        // The search above was given only a position and a direction, so the line's own ends have
        // to be tested here.
        if (!WithinLine(oLine, dAlong, eExtension))
        {
            continue;
        }
        CurveIntersectionS oCrossing;
        oCrossing.oPoint = Point3DC(oPoint);
        // The caller may have swapped the pair to put the line first; the flag puts each distance
        // back with the curve it belongs to.
        oCrossing.dDistanceOnThis = bLineFirst ? dLineStart + dAlong : dOtherStart + dS;
        oCrossing.dDistanceOnOther = bLineFirst ? dOtherStart + dS : dLineStart + dAlong;
        vecCrossings.push_back(oCrossing);
    }
}

// Two lines: their carriers meet at one point unless they are parallel.
void CrossLines(const SegmentC& oA, double dStartA, const SegmentC& oB, double dStartB,
                CurveC::ExtensionModeE eExtension, std::vector<CurveIntersectionS>& vecCrossings)
{
    const Point2DC oTa = Point2DC::FromDirection(oA.GetFromDir());
    const Point2DC oTb = Point2DC::FromDirection(oB.GetFromDir());
    const double dDet = oTa.Cross(oTb);
    // For unit directions the cross product is the sine of the angle between them. Lines lying on
    // each other also end here and report no crossing.
    if (std::fabs(dDet) < 1e-15)
    {
        return;
    }
    const Point2DC oDelta = oB.GetFromPoint().Get2D() - oA.GetFromPoint().Get2D();
    // Crossing the equation of both carriers with one direction removes that line's unknown. A
    // from (0,0) along the first axis and B from (3,-2) along the second give 3 on A and 2 on B.
    const double dAlongA = oDelta.Cross(oTb) / dDet;
    const double dAlongB = oDelta.Cross(oTa) / dDet;
    if (!WithinLine(oA, dAlongA, eExtension) || !WithinLine(oB, dAlongB, eExtension))
    {
        return;
    }
    CurveIntersectionS oCrossing;
    oCrossing.oPoint = Point3DC(oA.GetFromPoint().Get2D() + oTa * dAlongA);
    oCrossing.dDistanceOnThis = dStartA + dAlongA;
    oCrossing.dDistanceOnOther = dStartB + dAlongB;
    vecCrossings.push_back(oCrossing);
}

// Two curved elements: chords of the second locate the crossings, Newton refines them.
void CrossCurves(const SegmentC& oA, double dStartA, const SegmentC& oB, double dStartB,
                 std::vector<CurveIntersectionS>& vecCrossings)
{
    constexpr int nChords = 64;
    const double dLengthB = oB.GetLength();
    for (int i = 0; i < nChords; ++i)
    {
        const double dB0 = dLengthB * i / nChords;
        const double dB1 = dLengthB * (i + 1) / nChords;
        const Point2DC oP0 = oB.EvaluatePoint(dB0);
        const Point2DC oP1 = oB.EvaluatePoint(dB1);
        const Point2DC oChord = oP1 - oP0;
        for (double dSa : oA.FindLineCrossings(oP0, std::atan2(oChord.GetY(), oChord.GetX())))
        {
            // The share of the chord up to the candidate is carried over to the piece's length:
            // with a length of 640, halfway along the piece from 30 to 40 gives 35.
            double dSb = dB0 + (oA.EvaluatePoint(dSa) - oP0).Dot(oChord) / oChord.Dot(oChord) * (dB1 - dB0);
            for (int k = 0; k < 20; ++k)
            {
                const Point2DC oDiff = oA.EvaluatePoint(dSa) - oB.EvaluatePoint(dSb);
                const Point2DC oTa = Point2DC::FromDirection(oA.EvaluateDirection(dSa));
                const Point2DC oTb = Point2DC::FromDirection(oB.EvaluateDirection(dSb));
                const double dDet = -oTa.Cross(oTb);
                if (std::fabs(dDet) < 1e-14)
                {
                    break;
                }
                dSa -= -oDiff.Cross(oTb) / dDet;
                dSb -= -oTa.Cross(oDiff) / dDet;
            }
            const double dSlack = 1e-9 * std::max(1.0, dLengthB);
            // The chord was searched as an endless line, so a candidate can belong to another
            // piece or lie off the first element; those are dropped.
            if (dSb < dB0 - dSlack || dSb > dB1 + dSlack || dSa < -dSlack || dSa > oA.GetLength() + dSlack)
            {
                continue;
            }
            CurveIntersectionS oCrossing;
            oCrossing.oPoint = Point3DC(oA.EvaluatePoint(dSa));
            oCrossing.dDistanceOnThis = dStartA + dSa;
            oCrossing.dDistanceOnOther = dStartB + dSb;
            vecCrossings.push_back(oCrossing);
        }
    }
}
} // namespace

ResultT CurveC::Intersect(const CurveC& oOther, ExtensionModeE eExtension,
                          std::vector<CurveIntersectionS>& vecCrossings) const
{
    vecCrossings.clear();
    if (IsEmpty() || oOther.IsEmpty())
    {
        return GMP_E_FAIL;
    }
    for (const auto& [poA, dStartA] : ElementsOf(*this))
    {
        for (const auto& [poB, dStartB] : ElementsOf(oOther))
        {
            if (poA->GetGeometryType() == GT_LineSegment && poB->GetGeometryType() == GT_LineSegment)
            {
                CrossLines(*poA, dStartA, *poB, dStartB, eExtension, vecCrossings);
            }
            else if (poA->GetGeometryType() == GT_LineSegment)
            {
                CrossWithLine(*poA, dStartA, *poB, dStartB, eExtension, true, vecCrossings);
            }
            else if (poB->GetGeometryType() == GT_LineSegment)
            {
                CrossWithLine(*poB, dStartB, *poA, dStartA, eExtension, false, vecCrossings);
            }
            else
            {
                // The extension mode is not passed on: two curved elements are met only within
                // their own lengths.
                CrossCurves(*poA, dStartA, *poB, dStartB, vecCrossings);
            }
        }
    }
    // Sorting comes first because unique compares neighbours only. Repeats are judged by the
    // distance on this curve alone, so crossings of the other curve at the same spot are reported
    // once, with a single distance on it.
    std::sort(vecCrossings.begin(), vecCrossings.end(),
              [](const CurveIntersectionS& oA, const CurveIntersectionS& oB) { return oA.dDistanceOnThis < oB.dDistanceOnThis; });
    // A crossing at a joint is found on both elements.
    vecCrossings.erase(std::unique(vecCrossings.begin(), vecCrossings.end(),
                                   [](const CurveIntersectionS& oA, const CurveIntersectionS& oB) {
                                       return std::fabs(oA.dDistanceOnThis - oB.dDistanceOnThis) < 1e-9;
                                   }),
                       vecCrossings.end());
    return GMP_S_OK;
}

ResultT CurveC::GetEnvelope(EnvelopeC& oEnvelope) const
{
    // Steps short enough that a bend cannot bulge far past the chords on a small screen.
    constexpr int STEPS = 64;
    const double dLength = GetLength();
    if (IsEmpty() || !std::isfinite(dLength) || dLength < 0.0)
        return GMP_E_FAIL;
    EnvelopeC oBox;
    // Both ends are sampled, 65 points in all, and a point that cannot be computed is passed over.
    // The box may stay slightly inside a bend: on a full circle of radius 100 the arc rises about
    // 0.12 above the chord between samples.
    for (int i = 0; i <= STEPS; ++i)
    {
        Point3DC oPoint;
        if (ComputePointAlongCurve(dLength * i / STEPS, 0.0, oPoint) == GMP_S_OK)
            oBox.Add(oPoint);
    }
    if (oBox.IsEmpty())
        return GMP_E_FAIL;
    // The caller's envelope is written only now, so a failure leaves it unchanged.
    oEnvelope = oBox;
    return GMP_S_OK;
}
} // namespace GMP
