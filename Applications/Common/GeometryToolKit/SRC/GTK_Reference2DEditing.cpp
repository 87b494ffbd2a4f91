/*
 * Edits the ordered segment list of a 2D reference: fits, inserts, removes, replaces, moves and
 * turns segments. Each edit of the list first adapts what follows, either by giving the next
 * segment a new start (FitSegmentStart) or by carrying the whole tail along as a rigid body
 * (ShiftFollowing, Transform). Transform tries the change through TryMove and TryRotate before
 * Move and Rotate touch the real segments. Directions are clockwise azimuths here, while the
 * platform's rotations run counter-clockwise, so signs flip where the two meet. A successful
 * change ends with ForgetResults, which has to follow any new code path that alters geometry.
 */
#include "GTK_Reference2D.h"
#include "GTK_ElementKind.h"

#include "GTK_Azimuth.h"

#include "CTT/Compare.h"
#include "GMP/CircularArcC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/BusyIndicatorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace GTK
{
namespace
{
using GMP::GeometryBaseC;

// The platform turns counter-clockwise; the toolkit's angles are azimuth differences.
void TurnClockwise(GMP::SegmentC& oSegment, double dAngle, const GMP::Point2DC& oPivot)
{
    oSegment.Rotate(-dAngle, oPivot);
}
} // namespace

// Move, Rotate and both trials put this question to each segment, so Transform meets a refused
// element during the trial, before a real segment has moved.
bool GtkReference2DC::IsMovable(const GMP::SegmentC* poSegment) const
{
    if (!IsAlignmentElement(poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

// Gives the segment at nIndex a new start while its end point stays, so the joint behind it keeps
// its place. A line ignores dStartDirection; an arc or a parabola derives its new shape from it.
ResultT GtkReference2DC::FitSegmentStart(std::uint32_t nIndex, const GMP::Point3DC& oStart, double dStartDirection)
{
    GMP::SegmentC* poSegment = GetSegment(nIndex);
    if (poSegment == nullptr)
    {
        return RES_FAIL;
    }
    const GMP::Point3DC oEnd = poSegment->GetToPoint();
    ResultT nResult = RES_FAIL;
    switch (poSegment->GetGeometryType())
    {
    case GeometryBaseC::GT_LineSegment:
    {
        auto* pLine = dynamic_cast<GMP::LineC*>(poSegment);
        // In a vertical alignment X must not run backward, so a start beyond the segment's end is
        // refused.
        if (!UTL_VERIFY(0 != pLine) || (m_bVerticalAlignment && !CTT::IsGreaterEqual(oEnd.GetX(), oStart.GetX())))
        {
            return RES_FAIL;
        }
        nResult = pLine->Create(oStart, oEnd);
        break;
    }
    case GeometryBaseC::GT_CircularArcSegment:
    {
        auto* pCurve = dynamic_cast<GMP::CircularArcC*>(poSegment);
        if (!UTL_VERIFY(0 != pCurve))
        {
            return RES_FAIL;
        }
        const double dDx = oEnd.GetX() - oStart.GetX();
        const double dDy = oEnd.GetY() - oStart.GetY();
        const double dChord = std::sqrt(dDx * dDx + dDy * dDy);
        // The chord's turn from the start tangent, taken the short way round north.
        const double dDelta = AzimuthDifference(AzimuthOf(dDx, dDy), dStartDirection);
        const bool bClockwise = CTT::IsGreaterEqual(dDelta, 0.0);
        // The angle between tangent and chord is half the arc's central angle, hence radius = half
        // chord / sin(delta). A chord of 10 at 30 degrees to the tangent gives 5 / 0.5 = 10. The
        // sign of the angle is used up in bClockwise, so the radius itself goes in positive.
        nResult = pCurve->Create(oStart, oEnd, std::fabs((dChord / 2.0) / std::sin(dDelta)), bClockwise);
        break;
    }
    case GeometryBaseC::GT_Parabola2Segment:
    {
        UTL_VERIFY(m_bVerticalAlignment);
        auto* pParabola2 = dynamic_cast<GMP::Parabola2C*>(poSegment);
        if (!UTL_VERIFY(0 != pParabola2))
        {
            return RES_FAIL;
        }
        const double dDx = oEnd.GetX() - oStart.GetX();
        if (!CTT::IsGreaterEqual(dDx, 0.0))
        {
            return RES_FAIL;
        }
        // A grade is rise over run, while a direction is an azimuth from north: azimuth 90 degrees
        // gives tan(0) = 0, a level start. The end grade comes from the segment's present shape
        // and so has to be read before Create overwrites it.
        const double dStartGrade = std::tan(std::numbers::pi / 2.0 - dStartDirection);
        const double dEndGrade = std::tan(std::numbers::pi / 2.0 - GetSegmentDirection(poSegment, false));
        const double dGradeChange = dEndGrade - dStartGrade;
        // Equal grades describe a straight line, and the division below would have a zero divisor.
        if (CTT::IsEqual(dGradeChange, 0.0))
        {
            return RES_FAIL;
        }
        // The parameter is length over grade change: 100 long from +0.02 to -0.03 gives 100 /
        // -0.05 = -2000, the sign telling which way the parabola bends.
        nResult = pParabola2->Create(oStart, oEnd, dDx / dGradeChange);
        break;
    }
    // Transition curves end here as well, so an edit that has to refit one fails unless the caller
    // chooses to shift the following segments instead.
    default:
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    if (nResult == RES_OK)
    {
        ForgetResults();
    }
    return nResult;
}

// Carries the segment at nIndex and all behind it so that its start lands on oTarget and leaves in
// dTargetDirection. For a target of 1.2 and a present direction of 1.0 the turn is +0.2 clockwise;
// it is handed over as -0.2 because TransformC counts counter-clockwise, and Transform flips it
// back.
ResultT GtkReference2DC::ShiftFollowing(std::uint32_t nIndex, const GMP::Point3DC& oTarget, double dTargetDirection)
{
    const GMP::SegmentC* poNext = GetSegment(nIndex);
    if (poNext == nullptr)
    {
        return RES_FAIL;
    }
    const GMP::Point3DC oFrom = poNext->GetFromPoint();
    const GMP::TranslationC oTranslation(oTarget.GetX() - oFrom.GetX(), oTarget.GetY() - oFrom.GetY(), 0.0);
    const double dTurn = dTargetDirection - GetSegmentDirection(poNext, true);
    return Transform(GMP::TransformC(oTranslation, -dTurn), nIndex);
}

// The new segment is taken where it lies; the segment now at nIndex is adapted to its end and
// direction. Both ways of adapting return RES_FAIL when GetSegment finds nothing at nIndex, so
// this method needs a segment to insert in front of.
ResultT GtkReference2DC::InsertSegment(const GMP::SegmentC* poSegment, std::uint32_t nIndex, bool bShiftFollowing)
{
    if (poSegment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    if (m_vecSegments.size() >= MAX_SEGMENTS)
    {
        return RES_FAIL;
    }
    const double dEndDirection = GetSegmentDirection(poSegment, false);
    const GMP::Point3DC oEnd = poSegment->GetToPoint();
    // This runs before the insertion, while nIndex still names the segment that will follow the
    // new one.
    const ResultT nAdjusted = bShiftFollowing ? ShiftFollowing(nIndex, oEnd, dEndDirection)
                                              : FitSegmentStart(nIndex, oEnd, dEndDirection);
    if (nAdjusted != RES_OK)
    {
        return nAdjusted;
    }
    GMP::SegmentC* pNewSegment = CloneSegment(poSegment);
    if (pNewSegment == nullptr)
    {
        return RES_FAIL;
    }
    // The list holds one reference per segment, which RemoveSegment gives back. AddRef stands
    // inside the check, so the check's argument has to be evaluated in every build.
    UTL_VERIFY(1 == pNewSegment->AddRef());
    m_vecSegments.insert(m_vecSegments.begin() + nIndex, pNewSegment);
    ForgetResults();
    return RES_OK;
}

// Closes the gap before the segment leaves the list: if adapting the next one fails, the segment
// stays where it is. Removing the last segment needs no adapting.
ResultT GtkReference2DC::RemoveSegment(std::uint32_t nIndex, bool bShiftFollowing)
{
    GMP::SegmentC* poRemoved = GetSegment(nIndex);
    if (poRemoved == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    // The cast comes before the addition so that the sum is formed in size_t and not in 32 bits.
    if (static_cast<size_t>(nIndex) + 1 < m_vecSegments.size())
    {
        const GMP::SegmentC* poNext = GetSegment(nIndex + 1);
        GMP::Point3DC oStart;
        double dDirection = 0.0;
        if (nIndex == 0)
        {
            oStart = poRemoved->GetFromPoint();
            // With no predecessor to align to, the next segment's own start direction is used.
            // ShiftFollowing then gets a turn of zero and the tail is only translated.
            dDirection = GetSegmentDirection(poNext, true);
        }
        else
        {
            const GMP::SegmentC* poPrevious = GetSegment(nIndex - 1);
            if (poPrevious == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return RES_FAIL;
            }
            oStart = poPrevious->GetToPoint();
            dDirection = GetSegmentDirection(poPrevious, false);
        }
        const ResultT nAdjusted = bShiftFollowing ? ShiftFollowing(nIndex + 1, oStart, dDirection)
                                                  : FitSegmentStart(nIndex + 1, oStart, dDirection);
        if (nAdjusted != RES_OK)
        {
            return nAdjusted;
        }
    }
    poRemoved->Release();
    m_vecSegments.erase(m_vecSegments.begin() + nIndex);
    ForgetResults();
    return RES_OK;
}

// Overwrites the geometry of the existing object instead of exchanging the pointer, so the list
// entry and its reference count stay as they are. The following segments are adapted first, as
// that needs the old end point and the old end direction.
ResultT GtkReference2DC::ReplaceSegment(std::uint32_t nIndex, const GMP::SegmentC* poSegment, bool bShiftFollowing)
{
    GMP::SegmentC* pSegmentToUpdate = GetSegment(nIndex);
    if (poSegment == nullptr || pSegmentToUpdate == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    if (static_cast<size_t>(nIndex) + 1 < m_vecSegments.size())
    {
        const double dEndDirection = GetSegmentDirection(poSegment, false);
        const GMP::Point3DC oNewEnd = poSegment->GetToPoint();
        ResultT nAdjusted = RES_OK;
        if (bShiftFollowing)
        {
            const GMP::Point3DC oOldEnd = pSegmentToUpdate->GetToPoint();
            const GMP::TranslationC oTranslation(oNewEnd.GetX() - oOldEnd.GetX(), oNewEnd.GetY() - oOldEnd.GetY(), 0.0);
            // The turn is the change in end direction, not an alignment to it, so an existing kink
            // survives. If the old end runs at 1.0 and the next segment starts at 1.1, a new end
            // at 1.3 turns the tail by 0.3 to 1.4, and the kink stays 0.1.
            const double dTurn = dEndDirection - GetSegmentDirection(pSegmentToUpdate, false);
            nAdjusted = Transform(GMP::TransformC(oTranslation, -dTurn), nIndex + 1);
        }
        else
        {
            nAdjusted = FitSegmentStart(nIndex + 1, oNewEnd, dEndDirection);
        }
        if (nAdjusted != RES_OK)
        {
            return nAdjusted;
        }
    }
    UTL_VERIFY(pSegmentToUpdate->GetGeometryType() == poSegment->GetGeometryType());
    const ResultT nResult = ReplaceInPlace(pSegmentToUpdate, poSegment);
    if (nResult == RES_OK)
    {
        ForgetResults();
    }
    return nResult;
}

// Chooses by the new segment's type and requires the old object to cast to the same class;
// otherwise it returns RES_FAIL. It does not call ForgetResults, which is left to ReplaceSegment.
ResultT GtkReference2DC::ReplaceInPlace(GMP::SegmentC* poOld, const GMP::SegmentC* poNew)
{
    const GMP::Point3DC oFrom = poNew->GetFromPoint();
    const GMP::Point3DC oTo = poNew->GetToPoint();
    switch (poNew->GetGeometryType())
    {
    case GeometryBaseC::GT_LineSegment:
    {
        const auto* pNewLine = dynamic_cast<const GMP::LineC*>(poNew);
        auto* pLine = dynamic_cast<GMP::LineC*>(poOld);
        if (!UTL_VERIFY(0 != pNewLine) || pLine == nullptr)
        {
            return RES_FAIL;
        }
        return pLine->Create(oFrom, oTo);
    }
    case GeometryBaseC::GT_CircularArcSegment:
    {
        const auto* pNewCurve = dynamic_cast<const GMP::CircularArcC*>(poNew);
        auto* pCurve = dynamic_cast<GMP::CircularArcC*>(poOld);
        if (!UTL_VERIFY(0 != pNewCurve) || pCurve == nullptr)
        {
            return RES_FAIL;
        }
        // Two end points and a radius fit a bend to either side, so the sense has to be passed
        // too.
        return pCurve->Create(oFrom, oTo, pNewCurve->GetRadius(), pNewCurve->IsClockwise());
    }
    case GeometryBaseC::GT_ClothoidSegment:
    case GeometryBaseC::GT_Parabola3Segment:
    case GeometryBaseC::GT_BlossSegment:
    {
        const auto* pNewTransitionCurve = dynamic_cast<const GMP::TransitionCurveC*>(poNew);
        auto* pTransitionCurve = dynamic_cast<GMP::TransitionCurveC*>(poOld);
        if (!UTL_VERIFY(0 != pNewTransitionCurve) || pTransitionCurve == nullptr ||
            pNewTransitionCurve->GetTransitionKind() == 0)
        {
            return RES_FAIL;
        }
        return pTransitionCurve->Create(oFrom, oTo, pNewTransitionCurve->GetFromRadius(),
                                        pNewTransitionCurve->GetToRadius(), pNewTransitionCurve->GetLength(),
                                        pNewTransitionCurve->IsClockwise(), 0.005);
    }
    case GeometryBaseC::GT_Parabola2Segment:
    {
        UTL_VERIFY(m_bVerticalAlignment);
        const auto* pNewParabola2 = dynamic_cast<const GMP::Parabola2C*>(poNew);
        auto* pParabola2 = dynamic_cast<GMP::Parabola2C*>(poOld);
        if (!UTL_VERIFY(0 != pNewParabola2) || pParabola2 == nullptr)
        {
            return RES_FAIL;
        }
        return pParabola2->Create(oFrom, oTo, pNewParabola2->GetParameter());
    }
    default:
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
}

// Shifts in X and Y only; heights stay. An empty list or an index past the end counts as success.
// Segments move as the loop goes, so a refusal halfway leaves the earlier ones moved; call it
// through Transform, whose trial makes the same check over the same range first.
ResultT GtkReference2DC::Move(const GMP::TranslationC& oTranslation, std::uint32_t nFirst)
{
    if (m_vecSegments.empty() || nFirst >= m_vecSegments.size())
    {
        return RES_OK;
    }
    for (size_t i = nFirst; i < m_vecSegments.size(); ++i)
    {
        GMP::SegmentC* pSegment = m_vecSegments[i];
        if (!UTL_VERIFY(0 != pSegment))
        {
            continue;
        }
        if (!IsMovable(pSegment))
        {
            return RES_FAIL;
        }
        pSegment->Move(oTranslation.GetTx(), oTranslation.GetTy());
    }
    ForgetResults();
    return RES_OK;
}

// Turns the tail about the start of its first segment, so that point stays put. The pivot is taken
// once before the loop and serves all segments, which keeps their joints together.
ResultT GtkReference2DC::Rotate(double dAngle, std::uint32_t nFirst)
{
    const GMP::SegmentC* poPivotSegment = GetSegment(nFirst);
    if (poPivotSegment == nullptr)
    {
        return RES_OK;
    }
    const GMP::Point2DC oPivot = poPivotSegment->GetFromPoint().Get2D();
    for (size_t i = nFirst; i < m_vecSegments.size(); ++i)
    {
        GMP::SegmentC* pSegment = m_vecSegments[i];
        if (!UTL_VERIFY(0 != pSegment))
        {
            continue;
        }
        if (!IsMovable(pSegment))
        {
            return RES_FAIL;
        }
        TurnClockwise(*pSegment, dAngle, oPivot);
    }
    ForgetResults();
    return RES_OK;
}

ResultT GtkReference2DC::ReservedTransform()
{
    UTL_ASSERT_TEXT("false");
    return RES_NOT_IMPLEMENTED;
}

ResultT GtkReference2DC::TryMove(const GMP::TranslationC& oTranslation, std::uint32_t nFirst) const
{
    for (size_t i = nFirst; i < m_vecSegments.size(); ++i)
    {
        const GMP::SegmentC* poSegment = m_vecSegments[i];
        if (!UTL_VERIFY(0 != poSegment))
        {
            continue;
        }
        if (!IsMovable(poSegment))
        {
            return RES_FAIL;
        }
        std::unique_ptr<GMP::SegmentC> spClone(poSegment->Clone());
        spClone->Move(oTranslation.GetTx(), oTranslation.GetTy());
    }
    return RES_OK;
}

// Turns clones about the pivot Rotate would use. Transform calls this before the move, which does
// not matter: a translation changes neither the shape nor the X order tested below.
ResultT GtkReference2DC::TryRotate(double dAngle, std::uint32_t nFirst) const
{
    const GMP::SegmentC* poPivotSegment = GetSegment(nFirst);
    if (poPivotSegment == nullptr)
    {
        return RES_OK;
    }
    const GMP::Point2DC oPivot = poPivotSegment->GetFromPoint().Get2D();
    for (size_t i = nFirst; i < m_vecSegments.size(); ++i)
    {
        const GMP::SegmentC* poSegment = m_vecSegments[i];
        if (!UTL_VERIFY(0 != poSegment))
        {
            continue;
        }
        if (!IsMovable(poSegment))
        {
            return RES_FAIL;
        }
        std::unique_ptr<GMP::SegmentC> spClone(poSegment->Clone());
        if (!UTL_VERIFY(spClone))
        {
            return RES_FAIL;
        }
        TurnClockwise(*spClone, dAngle, oPivot);
        // A turn can make a vertical alignment run backward. A line from (0, 0) to (10, 0) turned
        // by 100 degrees ends at X = -1.7, left of its start, and is refused.
        if (m_bVerticalAlignment && spClone->GetFromPoint().GetX() > spClone->GetToPoint().GetX())
        {
            return RES_FAIL;
        }
    }
    return RES_OK;
}

// Applies the translation first and then turns about the already moved start of segment nFirst, so
// that start ends up exactly where the translation put it.
ResultT GtkReference2DC::Transform(const GMP::TransformC& oTransform, std::uint32_t nFirst)
{
    GUI::BusyIndicatorC oBusy(true);
    const GMP::TranslationC& oTranslation = oTransform.GetTranslation();
    // The platform's rotation is counter-clockwise, the toolkit's a clockwise azimuth turn.
    const double dAngle = -oTransform.GetRotation();
    // Both trials must pass before the first real change, since neither Move nor Rotate can undo a
    // part already done.
    ResultT lr = TryMove(oTranslation, nFirst);
    if (lr == RES_OK)
    {
        lr = TryRotate(dAngle, nFirst);
    }
    if (lr != RES_OK)
    {
        return lr;
    }
    lr = Move(oTranslation, nFirst);
    if (lr == RES_OK)
    {
        lr = Rotate(dAngle, nFirst);
    }
    // The trials make every check the real move and turn make, so this cannot fire.
    UTL_VERIFY(((long)0x00000000L) == lr);
    return lr;
}
} // namespace GTK
