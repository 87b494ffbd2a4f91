/*
 * Moves a whole reference sideways by a constant offset, building the result in a separate working
 * reference that replaces this one's segments only after every element has succeeded.
 * ShiftParallel walks the joints from start to end and gets the offset point at each from
 * ComputePointAtChainage. Where two elements meet at an angle, JoinOffsetElements replaces that
 * point by the place where their offset shapes cross. BuildShiftedElement then spans the element
 * between two neighbouring points and checks that it still has the original's course. A joint
 * therefore has to be corrected before either element touching it is built.
 */
#include "GTK_Reference2D.h"
#include "GTK_ElementKind.h"

#include "GTK_Azimuth.h"

#include "CTT/Compare.h"
#include "GMP/CircularArcC.h"
#include "MAT/Angle.h"
#include "MAT/Intersection.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace GTK
{
namespace
{
using GMP::GeometryBaseC;

// In radians. A smaller deflection counts as tangent, and a deflection this close to pi counts as
// a full reversal.
constexpr double ANGLE_EPSILON = 5e-6;
// In radians, about 0.29 degrees. Two lines bending by less get the extra tests for small kinks in
// JoinOffsetElements.
constexpr double CORNER_ANGLE = 0.005;
constexpr double SMALL_KINK_LINE = 0.01;
// Returned when the design point reports that an arc could not be offset, before any element is
// built from that point.
constexpr ResultT RES_CENTRE_REACHED = 2;
// Returned when offset neighbours no longer cross, or when a rebuilt element leaves the course of
// its original.
constexpr ResultT RES_SHAPE_LOST = 4;
constexpr ResultT RES_SMALL_KINK = 8;

// The radius of the concentric arc at an offset (positive right).
double OffsetRadius(const GMP::CircularArcC& oArc, double dOffset)
{
    // The bend's side comes from IsClockwise, so a sign on the radius is dropped. With radius 100
    // and offset 30 a clockwise arc, whose centre lies to the right, shrinks to 70 and a
    // counter-clockwise one grows to 130. Offset 120 on the clockwise arc gives -20, which
    // BuildShiftedElement refuses.
    const double dRadius = std::fabs(oArc.GetRadius());
    return oArc.IsClockwise() ? dRadius - dOffset : dRadius + dOffset;
}

// The tangent of an element at a joint: a line stands for itself; an arc gives the unit line
// that ends at its end (bBefore) or starts at its start.
bool TangentAt(const GMP::SegmentC* poSegment, bool bBefore, GMP::LineC& oTangent)
{
    if (IsLine(poSegment))
    {
        const auto* poLine = dynamic_cast<const GMP::LineC*>(poSegment);
        oTangent = *poLine;
        return true;
    }
    if (AsArc(poSegment) == nullptr)
    {
        return false;
    }
    if (bBefore)
    {
        const GMP::Point3DC oEnd = poSegment->GetToPoint();
        const double dAzimuth = MAT::NormalizeAngle(EndAzimuth(*poSegment));
        // The line starts one unit back and ends at the joint, so it runs in the direction of
        // travel. That matters because the side of an offset depends on a line's direction.
        return oTangent.Create(MoveByAzimuth(oEnd, 1.0, ReverseAzimuth(dAzimuth)), oEnd) == GMP::GMP_S_OK;
    }
    const GMP::Point3DC oStart = poSegment->GetFromPoint();
    return oTangent.Create(oStart, MoveByAzimuth(oStart, 1.0, MAT::NormalizeAngle(StartAzimuth(*poSegment)))) ==
           GMP::GMP_S_OK;
}

// The platform answers how many crossings it found; the toolkit speaks of statuses.
int CrossingStatus(int nCount)
{
    // Any count other than one or two becomes 0, which JoinOffsetElements answers with
    // RES_SHAPE_LOST.
    return nCount == 2 ? 8 : (nCount == 1 ? 7 : 0);
}
} // namespace

// An offset within LENGTH_TOLERANCE succeeds without changing anything. A failure before the final
// CopyFrom leaves the segments and their order as they were.
ResultT GtkReference2DC::ShiftParallel(double dOffset)
{
    if (CTT::IsLessEqual(std::fabs(dOffset), LENGTH_TOLERANCE))
    {
        return RES_OK;
    }
    GtkReference2DC oWork(m_nReferenceType, false);
    oWork.m_bHasHeights = m_bHasHeights;
    const bool bArea = m_nReferenceType == RT_Area2D || m_nReferenceType == RT_Area3D;
    const size_t nCount = m_vecSegments.size();
    double dChainage = m_dStartChainage;
    DesignPointC oPrevious;
    // There is one joint more than there are elements: step k handles joint k and then builds
    // element k - 1, which ends there.
    for (size_t k = 0; k <= nCount; ++k)
    {
        GMP::Point3DC oPoint;
        const ResultT nResult = ComputePointAtChainage(dChainage, dOffset, oPoint);
        // Type, error and position are all read from m_oDesignPoint, so it is copied before the
        // next call can replace it. The copy is also what the join and the heights below may
        // alter.
        DesignPointC oCurrent = m_oDesignPoint;
        // The type is looked at before nResult so that an arc that cannot be offset is told apart
        // from a general failure.
        switch (oCurrent.m_eType)
        {
        case DPT_Invalid:
            UTL_ASSERT_TEXT("false");
            return RES_FAIL;
        case DPT_ArcOffsetFail:
        case DPT_BOPArcOffsetFail:
        case DPT_EOPArcOffsetFail:
            return RES_CENTRE_REACHED;
        default:
            break;
        }
        if (nResult != RES_OK || oCurrent.m_eError != DPE_None)
        {
            UTL_ASSERT_TEXT("false");
            return RES_FAIL;
        }
        const bool bJoint = oCurrent.m_eType == DPT_ArcStart || oCurrent.m_eType == DPT_ArcEnd ||
                            oCurrent.m_eType == DPT_AnglePoint;
        const bool bAreaEnd = bArea && (oCurrent.m_eType == DPT_BOP || oCurrent.m_eType == DPT_EOP);
        // At k = 0 an open reference has no element before the joint, and k - 1 would wrap. An
        // area is closed, so its start and its end are both joined from the last and the first
        // element, giving the same corner twice.
        if ((k > 0 && bJoint) || bAreaEnd)
        {
            const GMP::SegmentC* poBefore = bAreaEnd ? m_vecSegments.back() : GetSegment(static_cast<std::uint32_t>(k - 1));
            const GMP::SegmentC* poAfter = bAreaEnd ? m_vecSegments.front() : GetSegment(static_cast<std::uint32_t>(k));
            const ResultT nJoined = JoinOffsetElements(poBefore, poAfter, &oCurrent, dOffset);
            if (nJoined != RES_OK)
            {
                return nJoined;
            }
        }
        if (k > 0)
        {
            const GMP::SegmentC* poElement = GetSegment(static_cast<std::uint32_t>(k - 1));
            if (poElement == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return RES_FAIL;
            }
            const ResultT nBuilt = BuildShiftedElement(poElement, oPrevious, oCurrent, dOffset, oWork);
            if (nBuilt != RES_OK)
            {
                return nBuilt;
            }
        }
        if (k < nCount)
        {
            // Chainages advance by the original lengths, because the points are computed on this
            // still unshifted reference. A start of 100 with lengths 50 and 30 visits 100, 150 and
            // 180.
            dChainage += m_vecSegments[k]->GetLength();
        }
        oPrevious = oCurrent;
    }
    // The offset line is the same reference moved sideways: it keeps its name and its start.
    const StringC strName = m_strName;
    const double dStartChainage = m_dStartChainage;
    if (CopyFrom(&oWork, true) != RES_OK)
    {
        return RES_FAIL;
    }
    m_strName = strName;
    m_dStartChainage = dStartChainage;
    return RES_OK;
}

// Builds the offset twin of one element between two finished points and appends it to oWork. With
// heights in use, both points take the original element's Z values, which is why they are passed
// as changeable.
ResultT GtkReference2DC::BuildShiftedElement(const GMP::SegmentC* poElement, DesignPointC& oFrom, DesignPointC& oTo,
                                             double dOffset, GtkReference2DC& oWork) const
{
    if (m_bHasHeights)
    {
        oFrom.m_oPoint.SetZ(poElement->GetFromPoint().GetZ());
        oTo.m_oPoint.SetZ(poElement->GetToPoint().GetZ());
    }
    if (const GMP::CircularArcC* poArc = AsArc(poElement))
    {
        const double dRadius = OffsetRadius(*poArc, dOffset);
        if (!CTT::IsGreaterEqual(dRadius, 0.0))
        {
            UTL_ASSERT_TEXT("false");
            return RES_FAIL;
        }
        GMP::CircularArcC oShifted;
        // Two points and a radius do not guarantee a parallel arc. It must also share the
        // original's centre, and its start may not deviate by more than 90 degrees, which rules
        // out an arc whose ends have passed each other.
        if (oShifted.Create(oFrom.m_oPoint, oTo.m_oPoint, dRadius, poArc->IsClockwise()) != GMP::GMP_S_OK ||
            oShifted.GetCenterPoint().GetDistance2D(poArc->GetCenterPoint()) > LENGTH_TOLERANCE ||
            std::fabs(AzimuthDifference(StartAzimuth(oShifted), StartAzimuth(*poArc))) > std::numbers::pi / 2.0)
        {
            return RES_SHAPE_LOST;
        }
        return oWork.AppendSegment(&oShifted) == RES_OK ? RES_OK : RES_FAIL;
    }
    if (IsLine(poElement))
    {
        GMP::LineC oShifted;
        if (oShifted.Create(oFrom.m_oPoint, oTo.m_oPoint) != GMP::GMP_S_OK ||
            !CTT::IsLessEqual(std::fabs(AzimuthDifference(StartAzimuth(oShifted), StartAzimuth(*poElement))) *
                                  poElement->GetLength(),
                              LENGTH_TOLERANCE))
        {
            return RES_SHAPE_LOST;
        }
        return oWork.AppendSegment(&oShifted) == RES_OK ? RES_OK : RES_FAIL;
    }
    UTL_ASSERT_TEXT("false");
    return RES_FAIL;
}

// Works out where the offset shapes of two neighbours meet and writes it to poPoint. An early
// RES_OK leaves the point as it came, which is right where both neighbours share one normal.
ResultT GtkReference2DC::JoinOffsetElements(const GMP::SegmentC* poBefore, const GMP::SegmentC* poAfter,
                                            DesignPointC* poPoint, double dOffset) const
{
    if (poBefore == nullptr || poAfter == nullptr || poPoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    GMP::LineC oTangentBefore, oTangentAfter;
    if (!TangentAt(poBefore, true, oTangentBefore) || !TangentAt(poAfter, false, oTangentAfter))
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    const double dBefore = MAT::NormalizeAngle(LineAzimuth(oTangentBefore));
    const double dAfter = MAT::NormalizeAngle(LineAzimuth(oTangentAfter));
    const double dDeflection = AzimuthDifference(dBefore, dAfter);
    const double dAbs = std::fabs(dDeflection);
    const GMP::CircularArcC* poArcBefore = AsArc(poBefore);
    const GMP::CircularArcC* poArcAfter = AsArc(poAfter);
    if (std::fabs(dOffset) < LENGTH_TOLERANCE || dAbs < ANGLE_EPSILON)
    {
        return RES_OK;
    }
    bool bSharp = dAbs >= std::numbers::pi / 2.0;
    if (std::fabs(dAbs - std::numbers::pi) < ANGLE_EPSILON)
    {
        const bool bArcs = poArcBefore != nullptr && poArcAfter != nullptr;
        // True when the offset enlarges the arc before the joint: to the right of a
        // counter-clockwise arc or to the left of a clockwise one. Other reversals keep the point
        // they came with.
        const bool bCorner = bArcs && ((dOffset >= 0.0 && !poArcBefore->IsClockwise()) ||
                                       (dOffset <= 0.0 && poArcBefore->IsClockwise()));
        if (!bCorner)
        {
            return RES_OK;
        }
        bSharp = true;
    }
    else if (dAbs < CORNER_ANGLE && IsLine(poBefore) && IsLine(poAfter))
    {
        const double dLonger = std::max(poBefore->GetLength(), poAfter->GetLength());
        const double dShorter = std::min(poBefore->GetLength(), poAfter->GetLength());
        // The bend times the longer line is the drift caused by ignoring the kink; a bend of
        // 0.0001 on a length of 50 drifts 0.005. Below the tolerance the point can stay.
        if (dAbs < 0.05 && dAbs * dLonger < LENGTH_TOLERANCE)
        {
            return RES_OK;
        }
        // A bend of 0.004 between lines of 20 and 0.005 drifts 0.08; if that exceeds the
        // tolerance, the joint is refused because 0.005 is below SMALL_KINK_LINE. With a shorter
        // line of 0.5 the corner is computed as usual.
        if (dShorter < SMALL_KINK_LINE)
        {
            return RES_SMALL_KINK;
        }
    }
    GMP::Point2DC oCorner;
    // Crosses the two tangents after moving both by the offset. Going north and then east through
    // (0, 0) with offset 1 to the right, they become X = 1 and Y = -1 and meet at (1, -1).
    if (!MAT::IntersectOffsetLines(oTangentBefore.GetFromPoint().Get2D(), oTangentBefore.GetToPoint().Get2D(), dOffset,
                                   oTangentAfter.GetFromPoint().Get2D(), oTangentAfter.GetToPoint().Get2D(), dOffset,
                                   oCorner))
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    // Between two lines this corner is the result. Next to an arc it only guides the choice
    // between the true crossings.
    GMP::Point2DC oMeeting = oCorner;
    if (poArcBefore != nullptr || poArcAfter != nullptr)
    {
        GMP::Point2DC oFirst, oSecond;
        int nCount = 0;
        if (poArcBefore == nullptr)
        {
            nCount = MAT::IntersectOffsetLineCircle(oTangentBefore.GetFromPoint().Get2D(),
                                                    oTangentBefore.GetToPoint().Get2D(), dOffset,
                                                    poArcAfter->GetCenterPoint().Get2D(),
                                                    OffsetRadius(*poArcAfter, dOffset), oFirst, oSecond);
        }
        else if (poArcAfter == nullptr)
        {
            nCount = MAT::IntersectOffsetLineCircle(oTangentAfter.GetFromPoint().Get2D(),
                                                    oTangentAfter.GetToPoint().Get2D(), dOffset,
                                                    poArcBefore->GetCenterPoint().Get2D(),
                                                    OffsetRadius(*poArcBefore, dOffset), oFirst, oSecond);
        }
        else
        {
            nCount = MAT::IntersectCircles(poArcBefore->GetCenterPoint().Get2D(), OffsetRadius(*poArcBefore, dOffset),
                                           poArcAfter->GetCenterPoint().Get2D(), OffsetRadius(*poArcAfter, dOffset),
                                           oFirst, oSecond);
        }
        const int nStatus = CrossingStatus(nCount);
        if (nStatus == 8)
        {
            const bool bSameSense = poArcBefore != nullptr && poArcAfter != nullptr &&
                                    poArcBefore->IsClockwise() == poArcAfter->IsClockwise();
            if (bSharp && bSameSense)
            {
                const bool bClockwise = poArcBefore->IsClockwise();
                // Azimuth from the arc's centre to its end point. A clockwise arc ending northward
                // has its centre to the east, so the end lies at 0 - 90 degrees, west of the
                // centre.
                const double dRadial = EndAzimuth(*poArcBefore) + (bClockwise ? -1.0 : 1.0) * std::numbers::pi / 2.0;
                const GMP::Point2DC oCentre = poArcBefore->GetCenterPoint().Get2D();
                auto fnAngle = [&](const GMP::Point2DC& oCrossing) {
                    return AzimuthDifference(dRadial, AzimuthOf(oCrossing.GetX() - oCentre.GetX(),
                                                                oCrossing.GetY() - oCentre.GetY()));
                };
                const double dDelta1 = fnAngle(oFirst);
                const double dDelta2 = fnAngle(oSecond);
                // At a sharp joint of two arcs bending the same way, the angle about the first
                // arc's centre decides, not the distance to the corner. With angles -0.2 and 0.3 a
                // clockwise arc takes the second crossing and a counter-clockwise one the first.
                // The checks below expect the second angle to have the opposite sign but do not
                // alter the choice.
                const bool bTakeSecond = bClockwise ? dDelta1 < 0.0 : dDelta1 > 0.0;
                if (bTakeSecond != bClockwise)
                {
                    UTL_VERIFY(CTT::IsLessEqual(dDelta2, 0.0));
                }
                else
                {
                    UTL_VERIFY(CTT::IsGreaterEqual(dDelta2, 0.0));
                }
                oMeeting = bTakeSecond ? oSecond : oFirst;
            }
            else
            {
                // Equal distances keep the first crossing.
                oMeeting = oCorner.DistanceTo(oSecond) < oCorner.DistanceTo(oFirst) ? oSecond : oFirst;
            }
        }
        else if (nStatus == 7)
        {
            oMeeting = oFirst;
        }
        else
        {
            return RES_SHAPE_LOST;
        }
    }
    if (oMeeting.IsEmpty())
    {
        return RES_FAIL;
    }
    // Z is left alone here; BuildShiftedElement sets it when the reference has heights.
    poPoint->m_oPoint.SetX(oMeeting.GetX());
    poPoint->m_oPoint.SetY(oMeeting.GetY());
    return RES_OK;
}
} // namespace GTK
