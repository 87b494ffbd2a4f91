/*
 * Builds the characteristic points of an offset reference: joints of the horizontal elements with
 * their offset corners, arc centres and arc middles, then joints and high or low points of the
 * vertical profile. CreateKeyPoints walks the joints by chainage, and ComputeAnglePoint may turn a
 * kinked joint into several points. The vertical pass runs last because FindHzKeyPoint serves it
 * from the finished, type-filtered horizontal list and computes a point afresh where the list has
 * none. That lookup stops early, so the horizontal list has to stay in rising joint chainage.
 */
#include "GTK_DesignPointsManager.h"
#include "GTK_ElementKind.h"

#include "GTK_Azimuth.h"
#include "GTK_Reference3D.h"

#include "CTT/Compare.h"
#include "GMP/Parabola2C.h"
#include "MAT/Intersection.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace GTK
{
namespace
{
using GMP::GeometryBaseC;

// Serves as a length: an offset smaller than this counts as no offset, and chainages this close
// count as the same place. The kink test also compares a sideways deviation with it.
constexpr double TOLERANCE = 1e-4;
// In radians. A change of direction below this is straight on; one that comes this close to pi is
// a full reversal.
constexpr double ANGLE_EPSILON = 5e-6;
// In radians. Two lines meeting at less than this get the extra length checks in ComputeAnglePoint
// before a corner is computed.
constexpr double CORNER_ANGLE = 0.005;
constexpr double SMALL_KINK_LINE = 0.01;

// Gives the chainage of the joint a key point belongs to. A break point's own chainage is that of
// the corner's foot, which can lie before or after the joint, so it is derived from the element
// instead: a backward break on an element from 100 with length 50 yields 150, even if its foot is
// at 148.
double KeyChainage(const DesignPointC& oPoint)
{
    if (oPoint.m_poSegment != nullptr && (oPoint.m_eType == DPT_BPB || oPoint.m_eType == DPT_EOP_BPB))
    {
        return oPoint.m_dSegmentStartChainage + oPoint.m_poSegment->GetLength();
    }
    if (oPoint.m_poSegment != nullptr && (oPoint.m_eType == DPT_BPF || oPoint.m_eType == DPT_BOP_BPF))
    {
        return oPoint.m_dSegmentStartChainage;
    }
    return oPoint.m_dChainage;
}

// The tangent at the end of the element before a kink and at the start of the one after it.
bool IncomingTangent(const GMP::SegmentC* poPrevious, GMP::LineC& oTangent)
{
    if (IsLine(poPrevious))
    {
        oTangent = static_cast<const GMP::LineC&>(*poPrevious);
        return true;
    }
    if (AsArc(poPrevious) == nullptr)
    {
        return false;
    }
    // An arc is replaced by a line of length 1 that ends at the joint. ComputeAnglePoint relies on
    // the joint being the end of this tangent when it turns a foot into a chainage.
    const GMP::Point3DC oEnd = poPrevious->GetToPoint();
    return oTangent.Create(MoveByAzimuth(oEnd, 1.0, ReverseAzimuth(EndAzimuth(*poPrevious))), oEnd) == GMP::GMP_S_OK;
}

bool OutgoingTangent(const GMP::SegmentC* poNext, GMP::LineC& oTangent)
{
    if (IsLine(poNext))
    {
        oTangent = static_cast<const GMP::LineC&>(*poNext);
        return true;
    }
    if (AsArc(poNext) == nullptr)
    {
        return false;
    }
    const GMP::Point3DC oStart = poNext->GetFromPoint();
    return oTangent.Create(oStart, MoveByAzimuth(oStart, 1.0, StartAzimuth(*poNext))) == GMP::GMP_S_OK;
}

// Radius of the arc's offset curve. A positive offset lies towards the centre of a clockwise arc
// and away from that of a counter-clockwise one: radius 100 with offset 5 gives 95 or 105. The
// result is not clamped, so an offset larger than the radius can turn it negative.
double OffsetRadius(const GMP::CircularArcC& oArc, double dOffset)
{
    const double dRadius = std::fabs(oArc.GetRadius());
    return oArc.IsClockwise() ? dRadius - dOffset : dRadius + dOffset;
}

// Takes only X and Y from the computed corner; the rest of the point, such as its height, stays
// that of the joint's record.
GMP::Point3DC PointAt(const GMP::Point2DC& oPlan, const DesignPointC& oLike)
{
    GMP::Point3DC oPoint(oLike.m_oPoint);
    oPoint.SetX(oPlan.GetX());
    oPoint.SetY(oPlan.GetY());
    return oPoint;
}
} // namespace

void GtkDesignPointsManagerC::CreateKeyPoints()
{
    ClearHzKeyPoints();
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const std::uint32_t nCount = m_poReference->GetSegmentCount();
    const int nType = m_poReference->GetReferenceType();
    const bool bArea = nType == RT_Area2D || nType == RT_Area3D;
    double dChainage = m_poReference->GetStartChainage();
    const GMP::SegmentC* poPrevious = nullptr;
    std::uint32_t ePreviousType = DPT_Undefined;
    // One pass more than there are elements, since n elements have n + 1 joints: lengths 50 and 30
    // from chainage 0 give joints at 0, 50 and 80.
    for (std::uint32_t i = 0; i <= nCount; ++i)
    {
        GMP::Point3DC oPoint;
        const ResultT nResult = m_poReference->ComputePointAtChainage(dChainage, m_dOffset, oPoint);
        const DesignPointC oDesign = m_poReference->GetDesignPoint();
        const GMP::SegmentC* poNext = oDesign.m_poSegment;
        // Where the offset fails at an arc, the record does not refer to the element needed here,
        // so it is fetched by index. The walk advances by the length of poNext, and a wrong
        // element would shift all later joints.
        if (oDesign.m_eType == DPT_ArcOffsetFail)
        {
            poNext = m_poReference->GetSegment(static_cast<std::uint32_t>(oDesign.m_nSegmentIndex + 1));
        }
        else if (oDesign.m_eType == DPT_BOPArcOffsetFail)
        {
            poNext = m_poReference->GetSegment(0);
        }
        else if (oDesign.m_eType == DPT_EOPArcOffsetFail)
        {
            poNext = m_poReference->GetSegment(static_cast<std::uint32_t>(nCount - 1));
        }
        if (nResult == RES_OK && oDesign.m_eError == DPE_None)
        {
            auto* poKey = new DesignPointC(oDesign);
            if (poKey->m_eType == DPT_ArcEnd && poPrevious != nullptr)
            {
                UTL_VERIFY(0 != AsArc(poPrevious));
                // The start of this arc had no valid offset point, so its end is marked with a
                // type of its own instead of as an ordinary arc end.
                if (ePreviousType == DPT_BOPArcOffsetFail || ePreviousType == DPT_ArcOffsetFail ||
                    ePreviousType == DPT_Invalid)
                {
                    poKey->m_eType = DPT_PTF;
                }
            }
            if (poPrevious != nullptr &&
                (poKey->m_eType == DPT_AnglePoint || poKey->m_eType == DPT_ArcStart || poKey->m_eType == DPT_ArcEnd))
            {
                ComputeAnglePoint(poPrevious, poNext, poKey, dChainage, m_dOffset);
            }
            else if (bArea && nCount > 0 && poKey->m_eType == DPT_BOP)
            {
                ComputeAnglePoint(m_poReference->GetSegment(static_cast<std::uint32_t>(nCount - 1)), poKey->m_poSegment,
                                  poKey, dChainage, m_dOffset);
            }
            else if (bArea && nCount > 0 && poKey->m_eType == DPT_EOP)
            {
                ComputeAnglePoint(poKey->m_poSegment, m_poReference->GetSegment(0), poKey, dChainage, m_dOffset);
            }
            // ComputeAnglePoint may already have pushed points of this joint, so the key itself
            // comes last among them.
            m_vecHzKeyPoints.push_back(poKey);
            // Gets the untouched oDesign and not poKey, whose type may have become a break point
            // by now; the switch in AddArcKeyPoints would then skip the arc's centre and middle.
            AddArcKeyPoints(oDesign, m_dOffset);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        if (i < nCount)
        {
            // Without the next element there is no length to advance by, so the walk ends here and
            // keeps the points found so far.
            if (poNext == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                break;
            }
            dChainage += poNext->GetLength();
        }
        ePreviousType = oDesign.m_eType;
        poPrevious = poNext;
    }
    // The mask is applied only after the whole walk, because types change while joints are
    // processed. The vertical pass then looks up its positions in the filtered list.
    RemoveUnmasked(m_vecHzKeyPoints, m_ulHzTypeMask, false);
    CreateVerticalKeyPoints();
}

// Adds the centre of the arc that starts at this joint and, if the offset curve exists, its
// middle. The record comes by value because it is redirected to the arc below without changing the
// caller's copy.
void GtkDesignPointsManagerC::AddArcKeyPoints(DesignPointC oPoint, double dOffset)
{
    if (oPoint.m_poSegment == nullptr || m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    bool bMid = true;
    switch (oPoint.m_eType)
    {
    case DPT_ArcOffsetFail:
    {
        GMP::SegmentC* poArc = m_poReference->GetSegment(static_cast<std::uint32_t>(oPoint.m_nSegmentIndex + 1));
        if (poArc == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The record still belongs to the element before the arc. Start chainage, index and
        // segment move on together so that they describe the same element, and the start must be
        // raised while m_poSegment is still the old one.
        oPoint.m_dSegmentStartChainage += oPoint.m_poSegment->GetLength();
        ++oPoint.m_nSegmentIndex;
        oPoint.m_poSegment = poArc;
        // The offset curve failed at this arc, so only its centre is added.
        bMid = false;
        break;
    }
    case DPT_BOP:
    case DPT_BOPArcOffsetFail:
        if (oPoint.m_poSegment->GetGeometryType() == GeometryBaseC::GT_CircularArcSegment)
        {
            break;
        }
        // A reference that begins with something other than an arc has no arc points at its start.
        if (oPoint.m_eType == DPT_BOP)
        {
            return;
        }
        oPoint.m_poSegment = m_poReference->GetSegment(0);
        if (oPoint.m_poSegment == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The record was computed on the start extension; the arc itself starts at the start.
        oPoint.m_nSegmentIndex = 0;
        oPoint.m_dSegmentStartChainage = m_poReference->GetStartChainage();
        bMid = false;
        break;
    case DPT_ArcStart:
        break;
    default:
        return;
    }
    const GMP::CircularArcC* poArc = AsArc(oPoint.m_poSegment);
    if (poArc == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poRadius = new DesignPointC(oPoint);
    poRadius->m_eType = DPT_RP;
    poRadius->m_eError = DPE_None;
    // The centre ignores the offset, and the record keeps the chainage of the joint where the arc
    // starts.
    poRadius->m_oPoint = poArc->GetCenterPoint();
    m_vecHzKeyPoints.push_back(poRadius);
    if (!bMid)
    {
        return;
    }
    if (std::fabs(dOffset) < TOLERANCE)
    {
        dOffset = 0.0;
    }
    // Only an offset towards the centre can use up the radius; an offset to the other side makes
    // the curve larger and needs no check.
    const bool bTowardsCentre = (poArc->IsClockwise() && CTT::IsGreaterEqual(dOffset, TOLERANCE)) ||
                                (!poArc->IsClockwise() && CTT::IsLessEqual(dOffset, -TOLERANCE));
    // With radius 100 and an offset of 120 towards the centre no offset arc is left. The centre
    // point pushed above remains in the list.
    if (bTowardsCentre && !CTT::IsGreaterEqual(std::fabs(poArc->GetRadius()) - std::fabs(dOffset), TOLERANCE))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::Point3DC oMid;
    if (poArc->ComputePointAlongCurve(poArc->GetLength() / 2.0, dOffset, oMid, GMP::CurveC::eProjAlongCurve) !=
        GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poMid = new DesignPointC(oPoint);
    // Chainage runs along the reference and not along the offset curve: an arc of length 60
    // starting at 100 has its middle at 130 for every offset.
    poMid->m_dChainage = oPoint.m_dChainage + poArc->GetLength() / 2.0;
    poMid->m_eType = DPT_ArcMid;
    poMid->m_eError = DPE_None;
    poMid->m_oPoint = oMid;
    m_vecHzKeyPoints.push_back(poMid);
}

// Turns the joint between two elements into the corner of the offset line. It edits the caller's
// key in place and pushes additional points itself; the caller pushes the key afterwards. An early
// return leaves the key in place, in two cases marked with an error.
void GtkDesignPointsManagerC::ComputeAnglePoint(const GMP::SegmentC* poPrevious, const GMP::SegmentC* poNext,
                                                DesignPointC* poAnglePoint, double dChainage, double dOffset)
{
    if (poPrevious == nullptr || poNext == nullptr || poAnglePoint == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    DesignPointC& oA = *poAnglePoint;
    GMP::LineC oT1, oT2;
    if (!IncomingTangent(poPrevious, oT1) || !OutgoingTangent(poNext, oT2))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const double dAz1 = LineAzimuth(oT1);
    const double dAz2 = LineAzimuth(oT2);
    const double d = AzimuthDifference(dAz1, dAz2);
    const double dAbs = std::fabs(d);
    const GMP::CircularArcC* poArcPrevious = AsArc(poPrevious);
    const GMP::CircularArcC* poArcNext = AsArc(poNext);

    bool bStraight = dAbs < ANGLE_EPSILON;
    // Without an offset, or without a change of direction, the joint has no separate corner and
    // only its type may need adjusting.
    bool bNothing = std::fabs(dOffset) < TOLERANCE || bStraight;
    bool bSharp = dAbs >= std::numbers::pi / 2.0;
    if (!bNothing && std::fabs(dAbs - std::numbers::pi) < ANGLE_EPSILON)
    {
        // At a full reversal a corner is sought only between two arcs, and only with the offset
        // pointing away from the centre of the previous arc, where its offset radius grows.
        const bool bCorner = poArcPrevious != nullptr && poArcNext != nullptr &&
                             ((dOffset >= 0.0 && !poArcPrevious->IsClockwise()) ||
                              (dOffset <= 0.0 && poArcPrevious->IsClockwise()));
        bNothing = !bCorner;
        bSharp = true;
    }
    else if (!bNothing && dAbs < CORNER_ANGLE && IsLine(poPrevious) && IsLine(poNext))
    {
        const double dLonger = std::max(poPrevious->GetLength(), poNext->GetLength());
        const double dShorter = std::min(poPrevious->GetLength(), poNext->GetLength());
        // Angle times length is how far the longer line swings sideways. A kink of 0.00001 over 5
        // gives 0.00005 and passes as straight; over 20 it gives 0.0002 and remains a kink.
        if (dAbs * dLonger < TOLERANCE)
        {
            bStraight = true;
            // Both flags are needed: bNothing skips the corner, and bStraight lets an arc joint
            // keep its type below.
            bNothing = true;
        }
        else if (dShorter < SMALL_KINK_LINE)
        {
            // A real kink next to a very short line gets no corner. The caller still stores the
            // key, so users of the list have to look at m_eError.
            oA.m_eError = DPE_SmallKink;
            UTL_ASSERT_TEXT("false");
            return;
        }
    }
    if (bNothing)
    {
        if (oA.m_eType == DPT_ArcStart || oA.m_eType == DPT_ArcEnd)
        {
            // An arc joint that is straight keeps its type; with a kink but no corner it becomes
            // an offset angle point.
            oA.m_eType = bStraight ? oA.m_eType : static_cast<std::uint32_t>(DPT_AnglePointOffset);
        }
        else if (oA.m_eType == DPT_AnglePoint && !m_bKeepAnglePoints)
        {
            // Unless angle points are kept, the joint is assigned to the end of the previous
            // element. Segment, index and start chainage change together; chainage and coordinates
            // stay those of the joint.
            oA.m_eType = DPT_APB;
            oA.m_poSegment = const_cast<GMP::SegmentC*>(poPrevious);
            --oA.m_nSegmentIndex;
            oA.m_dSegmentStartChainage = dChainage - poPrevious->GetLength();
        }
        else if (oA.m_eType == DPT_AnglePoint)
        {
            oA.m_eType = DPT_AnglePointOffset;
        }
        return;
    }
    // Opposite signs of angle and offset select the case with separate points for the incoming
    // end, the corner and the outgoing start. With equal signs the key itself becomes the corner.
    const bool bInner = (d >= 0.0 && dOffset < 0.0) || (d < 0.0 && dOffset >= 0.0);

    // The corner of the offset line.
    GMP::Point2DC oCorner;
    bool bCorner = MAT::IntersectOffsetLines(oT1.GetFromPoint().Get2D(), oT1.GetToPoint().Get2D(), dOffset,
                                             oT2.GetFromPoint().Get2D(), oT2.GetToPoint().Get2D(), dOffset, oCorner);
    if (!bCorner)
    {
        UTL_ASSERT_TEXT("false");
    }
    // With an arc involved, the crossing of the tangents is only an estimate. The real corner lies
    // on the offset circle, and the estimate helps to choose between two crossings.
    if (bCorner && (poArcPrevious != nullptr || poArcNext != nullptr))
    {
        GMP::Point2DC oX1, oX2;
        int nCount = 0;
        if (poArcPrevious == nullptr)
        {
            nCount = MAT::IntersectOffsetLineCircle(oT1.GetFromPoint().Get2D(), oT1.GetToPoint().Get2D(), dOffset,
                                                    poArcNext->GetCenterPoint().Get2D(),
                                                    OffsetRadius(*poArcNext, dOffset), oX1, oX2);
        }
        else if (poArcNext == nullptr)
        {
            nCount = MAT::IntersectOffsetLineCircle(oT2.GetFromPoint().Get2D(), oT2.GetToPoint().Get2D(), dOffset,
                                                    poArcPrevious->GetCenterPoint().Get2D(),
                                                    OffsetRadius(*poArcPrevious, dOffset), oX1, oX2);
        }
        else
        {
            nCount = MAT::IntersectCircles(poArcPrevious->GetCenterPoint().Get2D(), OffsetRadius(*poArcPrevious, dOffset),
                                           poArcNext->GetCenterPoint().Get2D(), OffsetRadius(*poArcNext, dOffset), oX1,
                                           oX2);
        }
        const int nStatus = nCount == 2 ? 8 : (nCount == 1 ? 7 : 0);
        if (nStatus == 8)
        {
            const bool bSameTurn = poArcPrevious != nullptr && poArcNext != nullptr &&
                                   poArcPrevious->IsClockwise() == poArcNext->IsClockwise();
            // For a turn of 90 degrees or more between arcs of the same sense, the choice goes by
            // the side of the previous arc's end on which a crossing lies, not by distance to the
            // tangents' corner.
            if (bSharp && bSameTurn)
            {
                if (dynamic_cast<GtkReference2DC*>(m_poReference) == nullptr)
                {
                    UTL_ASSERT_TEXT("false");
                    return;
                }
                const bool bClockwise = poArcPrevious->IsClockwise();
                // Direction from the previous centre to the arc's end. A clockwise arc ending at
                // azimuth pi/2 has its centre to the right, so the radial is pi/2 - pi/2 = 0.
                const double dRadial = EndAzimuth(*poArcPrevious) + (bClockwise ? -1.0 : 1.0) * std::numbers::pi / 2.0;
                const GMP::Point2DC oCentre = poArcPrevious->GetCenterPoint().Get2D();
                auto fnDelta = [&](const GMP::Point2DC& oX) {
                    return AzimuthDifference(dRadial, AzimuthOf(oX.GetX() - oCentre.GetX(), oX.GetY() - oCentre.GetY()));
                };
                const double dDelta1 = fnDelta(oX1);
                const double dDelta2 = fnDelta(oX2);
                // A clockwise arc takes the first crossing if its angle from the radial is not
                // negative, a counter-clockwise one if it is not positive; otherwise the second is
                // taken. The checks below expect the second crossing on the opposite side of the
                // radial from the first.
                const bool bSecond = bClockwise ? dDelta1 < 0.0 : dDelta1 > 0.0;
                if (bSecond != bClockwise)
                {
                    UTL_VERIFY(CTT::IsLessEqual(dDelta2, 0.0));
                }
                else
                {
                    UTL_VERIFY(CTT::IsGreaterEqual(dDelta2, 0.0));
                }
                oCorner = bSecond ? oX2 : oX1;
            }
            else
            {
                // On equal distance the first crossing is kept.
                oCorner = oCorner.DistanceTo(oX2) < oCorner.DistanceTo(oX1) ? oX2 : oX1;
            }
        }
        else if (nStatus == 7)
        {
            oCorner = oX1;
        }
        else
        {
            UTL_ASSERT_TEXT("false");
            // The offset curves do not meet. The key is stored with this error and without a
            // corner.
            oA.m_eError = DPE_NoIntersection;
            return;
        }
    }
    // Decides which element the break point belongs to: the next one if angle points are kept,
    // otherwise the previous one. The start of an area must go forward and its end backward,
    // because the other neighbour lies at the far end of the chainage.
    bool bForward = m_bKeepAnglePoints;
    if (oA.m_eType == DPT_BOP)
    {
        bForward = true;
    }
    else if (oA.m_eType == DPT_EOP)
    {
        bForward = false;
    }
    const bool bEnd = oA.m_eType == DPT_BOP || oA.m_eType == DPT_EOP;
    // At the end of an area the key already belongs to the last element, which is the previous one
    // here; elsewhere it belongs to the next and the index is one less.
    const std::uint32_t nPreviousIndex =
        oA.m_eType == DPT_EOP ? oA.m_nSegmentIndex : static_cast<std::uint32_t>(oA.m_nSegmentIndex - 1);
    // The break point's chainage is that of the corner's foot on the tangent of its element.
    auto fnPlaceCorner = [&](DesignPointC& oPoint, bool bOnNext) {
        GMP::Point3DC oFoot;
        double dAlong = 0.0, dAcross = 0.0;
        const GMP::LineC& oTangent = bOnNext ? oT2 : oT1;
        oPoint.m_oPoint = PointAt(oCorner, oA);
        // The foot may lie beyond the ends of the tangent, the more so as an arc's tangent is only
        // 1 long.
        if (oTangent.ProjectPoint(GMP::Point3DC(oCorner), oFoot, dAlong, dAcross, GMP::CurveC::eProjAlongCurve,
                                  GMP::CurveC::eExtendEmbedded) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("false");
            oPoint.m_eType = DPT_Invalid;
            return false;
        }
        // The incoming tangent ends at the joint and the outgoing one starts there. For a joint at
        // 100, a foot at 48 on an incoming line of length 50 gives 98, and a foot at 2 on the
        // outgoing one gives 102.
        oPoint.m_dChainage = bOnNext ? dChainage + dAlong : dChainage + (dAlong - oTangent.GetLength());
        return true;
    };
    if (bInner)
    {
        if (!bEnd)
        {
            GMP::Point3DC oEnd;
            // The incoming element's own offset end, square to the joint. It is pushed first so
            // that the joint's points follow the run of the line.
            if (oT1.ComputePointAlongCurve(oT1.GetLength(), dOffset, oEnd, GMP::CurveC::eProjAlongCurve) ==
                GMP::GMP_S_OK)
            {
                auto* poApb = new DesignPointC(oA);
                poApb->m_dChainage = dChainage;
                poApb->m_eType = DPT_APB;
                poApb->m_poSegment = const_cast<GMP::SegmentC*>(poPrevious);
                poApb->m_nSegmentIndex = nPreviousIndex;
                poApb->m_dSegmentStartChainage = oA.m_dSegmentStartChainage - poPrevious->GetLength();
                poApb->m_oPoint = oEnd;
                m_vecHzKeyPoints.push_back(poApb);
            }
            else
            {
                UTL_ASSERT_TEXT("false");
            }
        }
        if (bCorner)
        {
            auto* poBreak = new DesignPointC(oA);
            if (!bForward)
            {
                UTL_VERIFY(GTK::DPT_BOP != poAnglePoint->m_eType);
                poBreak->m_poSegment = const_cast<GMP::SegmentC*>(poPrevious);
                poBreak->m_nSegmentIndex = nPreviousIndex;
                // Inside the reference the key's element starts at the joint, so the previous
                // length is taken off. At the end of an area the key's start chainage is already
                // that of the last element.
                poBreak->m_dSegmentStartChainage =
                    oA.m_eType == DPT_EOP ? oA.m_dSegmentStartChainage : oA.m_dSegmentStartChainage - poPrevious->GetLength();
                poBreak->m_eType = DPT_BPB;
            }
            else
            {
                UTL_VERIFY(GTK::DPT_EOP != poAnglePoint->m_eType);
                poBreak->m_eType = DPT_BPF;
            }
            fnPlaceCorner(*poBreak, bForward);
            if (oA.m_eType == DPT_EOP)
            {
                poBreak->m_eType = DPT_EOP_BPB;
                oA.m_eType = DPT_APB;
                // The caller pushes its key last. After the swap the offset end goes into the list
                // now, and the corner closes the list as its final point. At the start no swap is
                // needed, as the corner has to come first there.
                std::swap(*poBreak, oA);
            }
            else if (oA.m_eType == DPT_BOP)
            {
                poBreak->m_eType = DPT_BOP_BPF;
                oA.m_eType = DPT_AnglePointOffset;
            }
            m_vecHzKeyPoints.push_back(poBreak);
        }
        if (!bEnd)
        {
            // The key becomes the outgoing start, so an inner joint with a corner ends up as APB,
            // break point, offset angle point.
            oA.m_eType = DPT_AnglePointOffset;
        }
        return;
    }
    if (!bCorner)
    {
        return;
    }
    const std::uint32_t eWas = oA.m_eType;
    // No point is added in this case: the key is moved from the joint to the corner, and for a
    // backward break also to the previous element.
    if (!bForward)
    {
        UTL_VERIFY(GTK::DPT_BOP != poAnglePoint->m_eType);
        oA.m_poSegment = const_cast<GMP::SegmentC*>(poPrevious);
        oA.m_nSegmentIndex = nPreviousIndex;
        oA.m_dSegmentStartChainage = dChainage - poPrevious->GetLength();
        oA.m_eType = eWas == DPT_EOP ? DPT_EOP_BPB : DPT_BPB;
    }
    else
    {
        UTL_VERIFY(GTK::DPT_EOP != poAnglePoint->m_eType);
        oA.m_eType = eWas == DPT_BOP ? DPT_BOP_BPF : DPT_BPF;
    }
    fnPlaceCorner(oA, bForward);
}

// Returns the first stored point whose joint lies at the chainage, otherwise one computed from the
// reference. The record is also filled when that computation fails, and a stored point can carry
// an error, so callers check m_eError besides the result. m_poReference must not be null when the
// list has no match.
bool GtkDesignPointsManagerC::FindHzKeyPoint(double dChainage, DesignPointC& oPoint)
{
    for (const DesignPointC* poKey : m_vecHzKeyPoints)
    {
        if (poKey == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        const double dKey = KeyChainage(*poKey);
        if (CTT::IsLessEqual(std::fabs(dKey - dChainage), TOLERANCE))
        {
            oPoint = *poKey;
            return true;
        }
        // Key chainages rise along the list, so no later entry can match once one lies beyond the
        // chainage.
        if (CTT::IsGreaterEqual(dKey - dChainage, TOLERANCE))
        {
            break;
        }
    }
    GMP::Point3DC oComputed;
    if (m_poReference->ComputePointAtChainage(dChainage, m_dOffset, oComputed) != RES_OK)
    {
        oPoint = m_poReference->GetDesignPoint();
        return false;
    }
    oPoint = m_poReference->GetDesignPoint();
    return true;
}

// Steps through the joints of the vertical profile and combines the plan position at each chainage
// with its vertical type. The old points are cleared first, so an empty mask or a reference
// without height leaves an empty list.
void GtkDesignPointsManagerC::CreateVerticalKeyPoints()
{
    ClearVertKeyPoints();
    if (m_ulVertTypeMask == 0)
    {
        return;
    }
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int nType = m_poReference->GetReferenceType();
    if (nType != RT_Line3D && nType != RT_Area3D)
    {
        return;
    }
    const auto* po3D = dynamic_cast<const GtkReference3DC*>(m_poReference);
    if (po3D == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    double dChainage = po3D->GetVerticalStartChainage();
    const GtkReference2DC* poProfile = po3D->GetVerticalAlignment();
    if (poProfile == nullptr)
    {
        return;
    }
    const std::uint32_t nCount = poProfile->GetSegmentCount();
    for (std::uint32_t i = 0; i <= nCount; ++i)
    {
        DesignPointC oPoint;
        if (FindHzKeyPoint(dChainage, oPoint) && oPoint.m_eError == DPE_None)
        {
            GMP::SegmentC* poElement = nullptr;
            const std::uint32_t eType = po3D->ClassifyVerticalChainage(dChainage, poElement);
            if (eType != DPT_Undefined && poElement != nullptr)
            {
                auto* poVertical = new DesignPointC(oPoint);
                poVertical->m_eVertType = eType;
                m_vecVertKeyPoints.push_back(poVertical);
                // Nothing begins at the end of the profile, so there is no element to search for a
                // high or low point.
                if (eType != DPT_EOP)
                {
                    AddVerticalExtremePoint(poElement, dChainage);
                }
            }
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
        if (i < nCount)
        {
            const GMP::SegmentC* poElement = poProfile->GetSegment(i);
            if (poElement == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                break;
            }
            // The profile has chainage as its X axis, so the step is the X difference and not the
            // element's length: a line over 100 that climbs 10 is about 100.5 long but advances
            // the chainage by 100.
            dChainage += poElement->GetToPoint().GetX() - poElement->GetFromPoint().GetX();
        }
    }
    RemoveUnmasked(m_vecVertKeyPoints, m_ulVertTypeMask, true);
}

// Adds the high or low point inside a vertical arc or parabola; dStartChainage is the chainage at
// the element's start. An extreme at or outside the ends adds nothing, since the joints have
// points of their own.
void GtkDesignPointsManagerC::AddVerticalExtremePoint(const GMP::SegmentC* poElement, double dStartChainage)
{
    if (poElement == nullptr || m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::Point3DC oStart = poElement->GetFromPoint();
    const GMP::Point3DC oEnd = poElement->GetToPoint();
    double dChainage = 0.0;
    std::uint32_t eType = DPT_Undefined;
    switch (poElement->GetGeometryType())
    {
    case GeometryBaseC::GT_CircularArcSegment:
    {
        const auto* pArc = dynamic_cast<const GMP::CircularArcC*>(poElement);
        if (!UTL_VERIFY(0 != pArc))
        {
            return;
        }
        const double dCentreX = pArc->GetCenterPoint().GetX();
        // The tangent is level directly above or below the centre. With the start at X 100, centre
        // at 140 and end at 200, an element starting at chainage 1000 has its extreme at 1040.
        if (!CTT::IsGreaterEqual(dCentreX - oStart.GetX(), TOLERANCE) ||
            !CTT::IsGreaterEqual(oEnd.GetX() - dCentreX, TOLERANCE))
        {
            return;
        }
        dChainage = dStartChainage + (dCentreX - oStart.GetX());
        // Run in rising chainage, a clockwise arc bends downwards and forms a crest.
        eType = pArc->IsClockwise() ? DPT_HighPoint : DPT_LowPoint;
        break;
    }
    case GeometryBaseC::GT_Parabola2Segment:
    {
        const auto* pParabola = dynamic_cast<const GMP::Parabola2C*>(poElement);
        if (!UTL_VERIFY(0 != pParabola))
        {
            return;
        }
        // The extreme lies where the grade, linear along x, is zero. Interpolating the
        // arctangents of the end grades instead moves it off the crest or sag when the two
        // grades differ in size (by 17 mm for +4 % and -2 % over 200 m).
        const double dLength = oEnd.GetX() - oStart.GetX();
        const double dStartGrade = pParabola->GetStartSlope();
        const double dGradeChange = pParabola->GetEndSlope() - dStartGrade;
        // A constant grade has no turning point, and the division below would be by zero.
        if (dGradeChange == 0.0)
        {
            return;
        }
        // For +4 % and -2 % over 200 this gives 0.04 * 200 / 0.06 = 133.3. With +2 % and +5 % it
        // gives -133.3, before the start, and the check below rejects it.
        const double dX = -(dStartGrade * dLength) / dGradeChange;
        if (!CTT::IsGreaterEqual(dX, TOLERANCE) || !CTT::IsGreaterEqual(dLength - dX, TOLERANCE))
        {
            return;
        }
        dChainage = dStartChainage + dX;
        eType = dGradeChange < 0.0 ? DPT_HighPoint : DPT_LowPoint;
        break;
    }
    default:
        return;
    }
    DesignPointC oPoint;
    if (!FindHzKeyPoint(dChainage, oPoint) || oPoint.m_eError != DPE_None)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poExtreme = new DesignPointC(oPoint);
    poExtreme->m_eVertType = eType;
    // Pushed right after the joint that starts the element and before the next one, which keeps
    // the list in chainage order.
    m_vecVertKeyPoints.push_back(poExtreme);
}
} // namespace GTK
