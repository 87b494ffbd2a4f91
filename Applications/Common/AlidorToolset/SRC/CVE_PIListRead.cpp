// The plan read into PI rows: consecutive elements that turn about one point of
// intersection are recognised as one curve set, a kink between elements that are not
// tangent becomes a PI without a curve, and the start and the end of the plan close the list.
#include "CVE_PIList.h"

#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "CVE_PITransitionSet.h"
#include "GMP/CircularArcC.h"
#include "GMP/TransitionCurveC.h"
#include "GTK_Azimuth.h"
#include "GTK_Reference2D.h"
#include "GUI/FormatValue.h"
#include "MAT/Angle.h"
#include "MAT/Intersection.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVE
{
namespace
{
using GMP::GeometryBaseC;
// Elements below this length are passed over by ReadHorizontalAlignment, so the neighbours on
// either side are classified as if they followed each other directly.
constexpr double MIN_LENGTH = 0.001;
// The largest difference between the end azimuth of one element and the start azimuth of the next
// that still counts as tangent.
constexpr double TANGENT_TOLERANCE = 4.848e-6;
constexpr double RADIUS_TOLERANCE = 0.0001;
// Applied to X and Y separately when the two computed positions of a PI are compared.
constexpr double PI_TOLERANCE = 0.001;

// An element as the reading takes it in: its type, length and the directions at both ends
// evaluated once, since the classification of both pairs it belongs to and the set that
// holds it all look at them.
struct ReadElementS
{
    // Null marks an empty slot, which is how the reading tells that there is no previous element
    // or no waiting arc. The element is not owned and must outlive this record.
    const GMP::SegmentC* poElement = nullptr;
    long lType = GeometryBaseC::GT_Unknown;
    double dLength = 0.0;
    // The raw directions feed the intersection and the clothoid tangents; the azimuths derived
    // from them serve the tangency test and the moves along a tangent.
    double dFromDir = 0.0;
    double dToDir = 0.0;
    double dStartAzimuth = 0.0;
    double dEndAzimuth = 0.0;
};

ReadElementS TakeIn(const GMP::SegmentC& oElement)
{
    ReadElementS oRead;
    oRead.poElement = &oElement;
    oRead.lType = oElement.GetGeometryType();
    oRead.dLength = oElement.GetLength();
    oRead.dFromDir = oElement.GetFromDir();
    oRead.dToDir = oElement.GetToDir();
    oRead.dStartAzimuth = MAT::ConvertAzimuthDirection(oRead.dFromDir);
    oRead.dEndAzimuth = MAT::ConvertAzimuthDirection(oRead.dToDir);
    return oRead;
}

bool IsTangent(const ReadElementS& oBefore, const ReadElementS& oAfter)
{
    return CTT::IsLessEqual(std::fabs(GTK::AzimuthDifference(oBefore.dEndAzimuth, oAfter.dStartAzimuth)),
                            TANGENT_TOLERANCE);
}

bool IsSameRadius(double dA, double dB)
{
    // Signs are dropped, so 200 and -200 match; whether both elements turn the same way is tested
    // separately by IsClockwise.
    return !CTT::IsGreaterEqual(std::fabs(std::fabs(dA) - std::fabs(dB)), RADIUS_TOLERANCE);
}

bool IsTransition(long lType)
{
    return lType == GeometryBaseC::GT_ClothoidSegment || lType == GeometryBaseC::GT_Parabola3Segment ||
           lType == GeometryBaseC::GT_BlossSegment;
}

// An arc or a transition, told apart by the type already at hand rather than a cast that
// searches the classes.
bool IsClockwise(const GMP::SegmentC& oElement)
{
    // Everything that is not an arc is cast to a transition unchecked, so straights and unknown
    // types must be ruled out before the call.
    return oElement.GetGeometryType() == GeometryBaseC::GT_CircularArcSegment
               ? static_cast<const GMP::CircularArcC&>(oElement).IsClockwise()
               : static_cast<const GMP::TransitionCurveC&>(oElement).IsClockwise();
}

GMP::TransitionCurveC::SpiralSubTypeE SubType(const GMP::SegmentC& oElement)
{
    // The cast is unchecked: call this only for a type that IsTransition accepts.
    return static_cast<const GMP::TransitionCurveC&>(oElement).GetSpiralSubType();
}

// The set that two tangent elements form about one PI; kinds of transition never mix.
PIElementTypeE CombinedType(long lFirst, long lSecond)
{
    // An arc followed by another arc ends in PIE_None, so two arcs never form a set, even with
    // equal radii.
    if (lFirst == GeometryBaseC::GT_CircularArcSegment)
    {
        return lSecond == GeometryBaseC::GT_ClothoidSegment   ? PIE_CurveClothoid
               : lSecond == GeometryBaseC::GT_Parabola3Segment ? PIE_CurveParabola3
               : lSecond == GeometryBaseC::GT_BlossSegment     ? PIE_CurveBloss
                                                               : PIE_None;
    }
    if (lSecond == GeometryBaseC::GT_CircularArcSegment)
    {
        return lFirst == GeometryBaseC::GT_ClothoidSegment   ? PIE_ClothoidCurve
               : lFirst == GeometryBaseC::GT_Parabola3Segment ? PIE_Parabola3Curve
               : lFirst == GeometryBaseC::GT_BlossSegment     ? PIE_BlossCurve
                                                             : PIE_None;
    }
    if (lFirst != lSecond)
    {
        return PIE_None;
    }
    return lFirst == GeometryBaseC::GT_ClothoidSegment   ? PIE_ClothoidClothoid
           : lFirst == GeometryBaseC::GT_Parabola3Segment ? PIE_Parabola3Parabola3
           : lFirst == GeometryBaseC::GT_BlossSegment     ? PIE_BlossBloss
                                                         : PIE_None;
}

bool IsReadable(long lType)
{
    return lType == GeometryBaseC::GT_LineSegment || lType == GeometryBaseC::GT_CircularArcSegment ||
           IsTransition(lType);
}

// The set of two consecutive elements, or none; bTangential false when they kink.
PIElementTypeE GetCombinedCurveType(const ReadElementS& oFirstRead, const ReadElementS& oSecondRead, bool& bTangential)
{
    // Set before any return, so the caller can tell a kink from a tangent pair that merely forms
    // no set.
    bTangential = IsTangent(oFirstRead, oSecondRead);
    const GMP::SegmentC& oFirst = *oFirstRead.poElement;
    const GMP::SegmentC& oSecond = *oSecondRead.poElement;
    const long lFirst = oFirstRead.lType;
    const long lSecond = oSecondRead.lType;
    if (!IsReadable(lFirst) || !IsReadable(lSecond))
    {
        UTL_ASSERT_TEXT("false");
        return PIE_None;
    }
    // A set must grow from straight to curve and back: a leading transition has to be a full
    // entry, a trailing one a full exit, both elements turn the same way, and the radii agree
    // where they meet. The tests for straights must stay ahead of IsClockwise, whose casts know
    // only arcs and transitions.
    if (!bTangential || lFirst == GeometryBaseC::GT_LineSegment || lSecond == GeometryBaseC::GT_LineSegment ||
        (IsTransition(lFirst) && SubType(oFirst) != GMP::TransitionCurveC::ST_FullEntry) ||
        (IsTransition(lSecond) && SubType(oSecond) != GMP::TransitionCurveC::ST_FullExit) ||
        IsClockwise(oFirst) != IsClockwise(oSecond) ||
        !IsSameRadius(oFirst.GetEndRadius(), oSecond.GetStartRadius()))
    {
        return PIE_None;
    }
    return CombinedType(lFirst, lSecond);
}

void FillSingleElementRow(const GMP::SegmentC& oElement, long lType, PIRowDataC& oRow)
{
    // PIE_None doubles as the failure signal: the type is set only once the element has proved
    // usable and has a PI, and SingleElementRow discards the row otherwise.
    oRow.m_eType = PIE_None;
    if (lType == GeometryBaseC::GT_CircularArcSegment)
    {
        const auto& oArc = static_cast<const GMP::CircularArcC&>(oElement);
        const GMP::Point3DC oPI = oArc.GetPI();
        if (oArc.Validate() && !oPI.IsEmpty())
        {
            oRow.m_eType = PIE_Curve;
            oRow.m_dEasting = oPI.GetX();
            oRow.m_dNorthing = oPI.GetY();
            oRow.m_dRadius = std::fabs(oArc.GetRadius());
        }
        return;
    }
    if (!IsTransition(lType))
    {
        if (lType != GeometryBaseC::GT_LineSegment)
        {
            UTL_ASSERT_TEXT("false");
        }
        return;
    }
    const auto& oTransition = static_cast<const GMP::TransitionCurveC&>(oElement);
    const bool bUsable = lType == GeometryBaseC::GT_Parabola3Segment ? oTransition.CheckGeometry() == GMP::GMP_S_OK
                                                                     : oTransition.Validate();
    const GMP::Point3DC oPI = oTransition.GetPI();
    if (!bUsable || oPI.IsEmpty())
    {
        return;
    }
    oRow.m_eType = lType == GeometryBaseC::GT_ClothoidSegment   ? PIE_Clothoid
                   : lType == GeometryBaseC::GT_Parabola3Segment ? PIE_Parabola3
                                                                 : PIE_Bloss;
    oRow.m_dEasting = oPI.GetX();
    oRow.m_dNorthing = oPI.GetY();
    const auto eSubType = oTransition.GetSpiralSubType();
    oRow.m_bPartial = oTransition.IsPartial();
    // A full transition has one radius of interest, at the end where it meets the curve: the end
    // of an entry, the start of an exit. A partial one keeps the radii of both ends instead, and
    // its m_dRadius is not set here.
    if (oRow.m_bPartial)
    {
        oRow.m_dStartRadius = std::fabs(oTransition.GetStartRadius());
        oRow.m_dEndRadius = std::fabs(oTransition.GetEndRadius());
    }
    else
    {
        oRow.m_dRadius = std::fabs(eSubType == GMP::TransitionCurveC::ST_FullEntry ? oTransition.GetEndRadius()
                                                                                  : oTransition.GetStartRadius());
    }
    const bool bClothoid = lType == GeometryBaseC::GT_ClothoidSegment && !oRow.m_bPartial;
    // This flag decides which side is filled, and FillPIRow reads it again to choose between the
    // entry and the exit columns.
    oRow.m_bEntry =
        eSubType == GMP::TransitionCurveC::ST_FullEntry || eSubType == GMP::TransitionCurveC::ST_PartialEntry;
    if (oRow.m_bEntry)
    {
        oRow.m_dLengthIn = oTransition.GetLength();
        // The clothoid parameter is A = sqrt(L * R): a length of 50 at radius 200 gives 100. Other
        // kinds and partial clothoids get 0.
        oRow.m_dParamIn = bClothoid ? std::sqrt(oRow.m_dLengthIn * oRow.m_dRadius) : 0.0;
    }
    else
    {
        oRow.m_dLengthOut = oTransition.GetLength();
        oRow.m_dParamOut = bClothoid ? std::sqrt(oRow.m_dLengthOut * oRow.m_dRadius) : 0.0;
    }
}

// The row of a single element, or none: a straight is no PI of its own.
PIRowDataC* SingleElementRow(const ReadElementS& oElement)
{
    if (oElement.lType == GeometryBaseC::GT_LineSegment)
    {
        return nullptr;
    }
    // The caller receives ownership of the returned row; a row that stayed PIE_None is deleted
    // here and never leaves the function.
    auto* poRow = new PIRowDataC;
    FillSingleElementRow(*oElement.poElement, oElement.lType, *poRow);
    if (poRow->m_eType == PIE_None)
    {
        delete poRow;
        return nullptr;
    }
    return poRow;
}

// Where the start tangent of the first element meets the end tangent of the last.
GMP::Point2DC SetPI(const ReadElementS& oFirst, const ReadElementS& oLast)
{
    GMP::Point2DC oPI;
    if (!MAT::IntersectDirections(oFirst.poElement->GetStartPoint().Get2D(), oFirst.dFromDir,
                                  oLast.poElement->GetEndPoint().Get2D(), oLast.dToDir, oPI))
    {
        UTL_ASSERT_TEXT("false");
    }
    return oPI;
}

bool IsUsableSetElement(const ReadElementS& oElement)
{
    // Only arcs and transitions may come here, as the other branch casts without asking.
    if (oElement.lType == GeometryBaseC::GT_CircularArcSegment)
    {
        return static_cast<const GMP::CircularArcC&>(*oElement.poElement).Validate();
    }
    return static_cast<const GMP::TransitionCurveC&>(*oElement.poElement).CheckGeometry() == GMP::GMP_S_OK;
}

// A two-element set of the type the classification found, checked once more.
void FillPairRow(PIElementTypeE eType, const ReadElementS& oFirst, const ReadElementS& oSecond, PIRowDataC& oRow)
{
    // The type stays PIE_None until the last line, and callers read it as the result: PIE_None
    // means that the pair was refused.
    oRow.m_eType = PIE_None;
    oRow.m_eMethod = PIM_Unknown;
    bool bTangential = false;
    // The classification is compared first because the usability checks cast to arc or transition;
    // a pair that matches the requested set can contain no straight.
    if (GetCombinedCurveType(oFirst, oSecond, bTangential) != eType || !IsUsableSetElement(oFirst) ||
        !IsUsableSetElement(oSecond))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::Point2DC oPI = SetPI(oFirst, oSecond);
    oRow.m_dEasting = oPI.GetX();
    oRow.m_dNorthing = oPI.GetY();
    // The radius is taken from a transition at the joint: where the first element is an arc, the
    // second starts with the common radius; otherwise the first ends with it.
    oRow.m_dRadius = std::fabs(oFirst.lType == GeometryBaseC::GT_CircularArcSegment
                                   ? oSecond.poElement->GetStartRadius()
                                   : oFirst.poElement->GetEndRadius());
    if (IsTransition(oFirst.lType))
    {
        oRow.m_dLengthIn = oFirst.dLength;
        // Computed for every kind of transition, although the table shows it for clothoids only.
        oRow.m_dParamIn = std::sqrt(oRow.m_dLengthIn * oRow.m_dRadius);
    }
    if (IsTransition(oSecond.lType))
    {
        oRow.m_dLengthOut = oSecond.dLength;
        oRow.m_dParamOut = std::sqrt(oRow.m_dLengthOut * oRow.m_dRadius);
    }
    oRow.m_eType = eType;
}

// Entry clothoid, arc and exit clothoid about one PI, as the reading has classified both
// pairs (classifying them again would cost the list a third of its time): the PI found from
// the start and from the end of the set must agree.
void FillClothoidCurveClothoidRow(const ReadElementS& oEntry, const ReadElementS& oArcElement,
                                  const ReadElementS& oExit, PIRowDataC& oRow)
{
    // As in FillPairRow, PIE_None up to the last line means refusal. Here the caller then falls
    // back to the pair of entry clothoid and arc.
    oRow.m_eType = PIE_None;
    oRow.m_eMethod = PIM_Unknown;
    if (!IsUsableSetElement(oEntry) || !IsUsableSetElement(oArcElement) || !IsUsableSetElement(oExit))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto& oArc = static_cast<const GMP::CircularArcC&>(*oArcElement.poElement);
    const double dRadius = std::fabs(oArc.GetRadius());
    const double dLengthIn = oEntry.dLength;
    const double dLengthOut = oExit.dLength;
    // Each clothoid turns by L / (2R) and the arc adds its own angle. With lengths 50 and 70,
    // radius 200 and an arc angle of 0.5 this gives 120 / 400 + 0.5 = 0.8 radians.
    const double dDeflection = (dLengthIn + dLengthOut) / (2.0 * dRadius) + oArc.GetDelta();
    double dTangentIn = 0.0;
    double dTangentOut = 0.0;
    if (!ComputeClothoidSetTangents(
            {static_cast<const GMP::TransitionCurveC&>(*oEntry.poElement), oEntry.dFromDir, oEntry.dToDir},
            {static_cast<const GMP::TransitionCurveC&>(*oExit.poElement), oExit.dFromDir, oExit.dToDir}, dRadius,
            dDeflection, dTangentIn, dTangentOut))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The PI lies dTangentIn ahead of the set's start along the start tangent, and dTangentOut
    // behind its end along the reversed end tangent.
    const GMP::Point3DC oFromStart =
        GTK::MoveByAzimuth(oEntry.poElement->GetStartPoint(), dTangentIn, oEntry.dStartAzimuth);
    const GMP::Point3DC oFromEnd =
        GTK::MoveByAzimuth(oExit.poElement->GetEndPoint(), dTangentOut, GTK::ReverseAzimuth(oExit.dEndAzimuth));
    // Both positions describe the same point only if lengths, radius and directions fit together,
    // so a difference in either coordinate refuses the set. When they agree, the one computed from
    // the start is stored.
    if (CTT::IsGreaterEqual(std::fabs(oFromStart.GetX() - oFromEnd.GetX()), PI_TOLERANCE) ||
        CTT::IsGreaterEqual(std::fabs(oFromStart.GetY() - oFromEnd.GetY()), PI_TOLERANCE))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    oRow.m_dEasting = oFromStart.GetX();
    oRow.m_dNorthing = oFromStart.GetY();
    oRow.m_dLengthIn = dLengthIn;
    oRow.m_dLengthOut = dLengthOut;
    oRow.m_dRadius = dRadius;
    oRow.m_dParamIn = std::sqrt(dLengthIn * dRadius);
    oRow.m_dParamOut = std::sqrt(dLengthOut * dRadius);
    oRow.m_eType = PIE_ClothoidCurveClothoid;
}
} // namespace

void PIListIteratorC::AddRow(PIRowDataC* poRow, std::uint16_t nIndex, double dChainage)
{
    // The list keeps the raw pointer, so a caller must not delete a row once it has been added.
    // Without a model no station equations apply and the station equals the chainage.
    poRow->m_nElementIndex = nIndex;
    poRow->m_dChainage = dChainage;
    poRow->m_dStation = m_poCVEModel != nullptr ? m_poCVEModel->ApplyStationEquations(dChainage) : dChainage;
    poRow->m_strStation = GUI::FormatChainage(poRow->m_dStation, 0);
    m_vecRowData.push_back(poRow);
}

void PIListIteratorC::AddPlainRow(const GMP::Point3DC& oPoint, std::uint16_t nIndex, double dChainage)
{
    // The type is left as constructed, so the row has a position but no curve values. It serves
    // for the start, the end and the kinks.
    auto* poRow = new PIRowDataC;
    poRow->m_dEasting = oPoint.GetX();
    poRow->m_dNorthing = oPoint.GetY();
    AddRow(poRow, nIndex, dChainage);
}

// Walks the elements once with a short memory: oPrevious is the last element taken in, oWaitingArc
// an arc held back behind an entry clothoid, and bClosed tells that oPrevious already belongs to a
// finished set. Each new element settles what the remembered ones form, so a row is added only
// when its successor is known, and the code after the loop settles whatever is still open. Rows
// are appended; the list is not emptied here.
void PIListIteratorC::ReadHorizontalAlignment()
{
    m_bIncomplete = false;
    const GTK::GtkReference2DC* poCopy = GetAlignmentCopy();
    if (poCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const std::uint32_t nCount = poCopy->GetSegmentCount();
    // While oPrevious is still open this is the chainage of its start; once bClosed is set it is
    // the chainage of its end. Each branch below has to keep that, or all later rows shift.
    double dChainage = m_dStartChainage;
    ReadElementS oPrevious;
    // The arc after an entry clothoid, while the element after it may close a
    // clothoid-arc-clothoid set.
    ReadElementS oWaitingArc;
    bool bClosed = false;
    // A set the classification found and its builder refused: the reading stops there.
    const auto Stop = [this](PIRowDataC* poRow) {
        // The refused row was never added, so it is deleted here. Rows added before it stay in the
        // list, without a closing end row, and m_bIncomplete marks the list as partial.
        delete poRow;
        UTL_ASSERT_TEXT("false");
        m_bIncomplete = true;
    };
    for (std::uint32_t i = 0; i < nCount; ++i)
    {
        const GMP::SegmentC* poElement = poCopy->GetSegment(i);
        if (poElement == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        // Skipped before oPrevious is touched, so a tiny element neither forms nor breaks a set.
        if (!CTT::IsGreaterEqual(poElement->GetLength(), MIN_LENGTH))
        {
            continue;
        }
        const ReadElementS oCurrent = TakeIn(*poElement);
        const auto nIndex = static_cast<std::uint16_t>(i);
        if (oPrevious.poElement == nullptr)
        {
            AddPlainRow(oCurrent.poElement->GetStartPoint(), nIndex, dChainage);
        }
        else if (bClosed)
        {
            // The previous element's row and length are already booked with its set, so only a
            // kink at the joint can add a row. The current element then starts afresh as an open
            // one.
            if (!IsTangent(oPrevious, oCurrent))
            {
                AddPlainRow(oPrevious.poElement->GetEndPoint(), nIndex, dChainage);
            }
            bClosed = false;
        }
        else if (oWaitingArc.poElement == nullptr)
        {
            bool bTangential = true;
            const PIElementTypeE eType = GetCombinedCurveType(oPrevious, oCurrent, bTangential);
            if (eType == PIE_ClothoidCurve)
            {
                // The pair is not written yet, since the next element may complete it to clothoid,
                // arc and clothoid. The continue leaves oPrevious on the entry clothoid, which the
                // set needs as its first element.
                oWaitingArc = oCurrent;
                continue;
            }
            if (eType == PIE_None)
            {
                if (PIRowDataC* poRow = SingleElementRow(oPrevious); poRow != nullptr)
                {
                    AddRow(poRow, nIndex - 1U, dChainage);
                }
                // The single element's row carries the chainage of its start; the length is added
                // afterwards so that a kink row falls on its end.
                dChainage += oPrevious.dLength;
                if (!bTangential)
                {
                    AddPlainRow(oPrevious.poElement->GetEndPoint(), nIndex, dChainage);
                }
            }
            else
            {
                auto* poRow = new PIRowDataC;
                FillPairRow(eType, oPrevious, oCurrent, *poRow);
                if (poRow->m_eType == PIE_None)
                {
                    Stop(poRow);
                    return;
                }
                AddRow(poRow, nIndex - 1U, dChainage);
                dChainage += oPrevious.dLength + oCurrent.dLength;
                bClosed = true;
            }
        }
        else
        {
            auto* poRow = new PIRowDataC;
            bool bTangential = true;
            // An element that does not continue the arc as its exit clothoid leaves the pair alone.
            if (GetCombinedCurveType(oWaitingArc, oCurrent, bTangential) == PIE_CurveClothoid)
            {
                FillClothoidCurveClothoidRow(oPrevious, oWaitingArc, oCurrent, *poRow);
            }
            // If the builder was not called, this relies on a new row starting as PIE_None. Either
            // way PIE_None leads to the two-element set below.
            if (poRow->m_eType != PIE_None)
            {
                AddRow(poRow, nIndex - 2U, dChainage);
                // With a straight of 100, a clothoid of 50, an arc of 80 and a clothoid of 50
                // starting at chainage 0, the set's row gets 100 and the chainage moves on to 280.
                dChainage += oPrevious.dLength + oWaitingArc.dLength + oCurrent.dLength;
                bClosed = true;
            }
            else
            {
                FillPairRow(PIE_ClothoidCurve, oPrevious, oWaitingArc, *poRow);
                if (poRow->m_eType == PIE_None)
                {
                    Stop(poRow);
                    return;
                }
                AddRow(poRow, nIndex - 2U, dChainage);
                // Only the pair is counted. The current element stays open, becomes oPrevious
                // below and may still form a single row or a set with its successor.
                dChainage += oPrevious.dLength + oWaitingArc.dLength;
                if (!IsTangent(oWaitingArc, oCurrent))
                {
                    AddPlainRow(oWaitingArc.poElement->GetEndPoint(), nIndex, dChainage);
                }
            }
            // An empty record frees the slot; otherwise the next element would be matched against
            // an arc that is already used.
            oWaitingArc = ReadElementS();
        }
        oPrevious = oCurrent;
    }
    // No element was long enough to be read, so the list gets neither a start nor an end row. Past
    // this point nCount is at least 1 and the subtraction below cannot wrap.
    if (oPrevious.poElement == nullptr)
    {
        return;
    }
    const auto nLast = static_cast<std::uint16_t>(nCount - 1U);
    const GMP::SegmentC* poLast = oPrevious.poElement;
    // The plan ends on the held-back arc. oPrevious is still the entry clothoid, so the end point
    // has to come from the arc instead.
    if (oWaitingArc.poElement != nullptr)
    {
        auto* poRow = new PIRowDataC;
        FillPairRow(PIE_ClothoidCurve, oPrevious, oWaitingArc, *poRow);
        if (poRow->m_eType == PIE_None)
        {
            Stop(poRow);
            return;
        }
        AddRow(poRow, nLast - 1U, dChainage);
        dChainage += oPrevious.dLength + oWaitingArc.dLength;
        poLast = oWaitingArc.poElement;
    }
    else if (!bClosed)
    {
        if (PIRowDataC* poRow = SingleElementRow(oPrevious); poRow != nullptr)
        {
            AddRow(poRow, nLast, dChainage);
        }
        dChainage += oPrevious.dLength;
    }
    AddPlainRow(poLast->GetEndPoint(), nLast, dChainage);
}
} // namespace CVE
