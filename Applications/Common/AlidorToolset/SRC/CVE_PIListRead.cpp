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
#include "MAT/Intersection.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVE
{
namespace
{
using GMP::GeometryBaseC;
constexpr double MIN_LENGTH = 0.001;
constexpr double TANGENT_TOLERANCE = 4.848e-6;
constexpr double RADIUS_TOLERANCE = 0.0001;
constexpr double PI_TOLERANCE = 0.001;

bool IsTangent(const GMP::SegmentC& oBefore, const GMP::SegmentC& oAfter)
{
    return CTT::IsLessEqual(
        std::fabs(GTK::AzimuthDifference(GTK::EndAzimuth(oBefore), GTK::StartAzimuth(oAfter))), TANGENT_TOLERANCE);
}

bool IsSameRadius(double dA, double dB)
{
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
    return oElement.GetGeometryType() == GeometryBaseC::GT_CircularArcSegment
               ? static_cast<const GMP::CircularArcC&>(oElement).IsClockwise()
               : static_cast<const GMP::TransitionCurveC&>(oElement).IsClockwise();
}

GMP::TransitionCurveC::SpiralSubTypeE SubType(const GMP::SegmentC& oElement)
{
    return static_cast<const GMP::TransitionCurveC&>(oElement).GetSpiralSubType();
}

// The set that two tangent elements form about one PI; kinds of transition never mix.
PIElementTypeE CombinedType(long lFirst, long lSecond)
{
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
PIElementTypeE GetCombinedCurveType(const GMP::SegmentC& oFirst, const GMP::SegmentC& oSecond, bool& bTangential)
{
    bTangential = IsTangent(oFirst, oSecond);
    const long lFirst = oFirst.GetGeometryType();
    const long lSecond = oSecond.GetGeometryType();
    if (!IsReadable(lFirst) || !IsReadable(lSecond))
    {
        UTL_ASSERT_TEXT("false");
        return PIE_None;
    }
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

void FillSingleElementRow(const GMP::SegmentC& oElement, PIRowDataC& oRow)
{
    oRow.m_eType = PIE_None;
    const long lType = oElement.GetGeometryType();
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
    oRow.m_bEntry =
        eSubType == GMP::TransitionCurveC::ST_FullEntry || eSubType == GMP::TransitionCurveC::ST_PartialEntry;
    if (oRow.m_bEntry)
    {
        oRow.m_dLengthIn = oTransition.GetLength();
        oRow.m_dParamIn = bClothoid ? std::sqrt(oRow.m_dLengthIn * oRow.m_dRadius) : 0.0;
    }
    else
    {
        oRow.m_dLengthOut = oTransition.GetLength();
        oRow.m_dParamOut = bClothoid ? std::sqrt(oRow.m_dLengthOut * oRow.m_dRadius) : 0.0;
    }
}

// Where the start tangent of the first element meets the end tangent of the last.
GMP::Point2DC SetPI(const GMP::SegmentC& oFirst, const GMP::SegmentC& oLast)
{
    GMP::Point2DC oPI;
    if (!MAT::IntersectDirections(oFirst.GetStartPoint().Get2D(), oFirst.GetStartDirection(),
                                  oLast.GetEndPoint().Get2D(), oLast.GetEndDirection(), oPI))
    {
        UTL_ASSERT_TEXT("false");
    }
    return oPI;
}

bool IsUsableSetElement(const GMP::SegmentC& oElement)
{
    if (oElement.GetGeometryType() == GeometryBaseC::GT_CircularArcSegment)
    {
        return static_cast<const GMP::CircularArcC&>(oElement).Validate();
    }
    return static_cast<const GMP::TransitionCurveC&>(oElement).CheckGeometry() == GMP::GMP_S_OK;
}

// A two-element set of the type the classification found, checked once more.
void FillPairRow(PIElementTypeE eType, const GMP::SegmentC& oFirst, const GMP::SegmentC& oSecond, PIRowDataC& oRow)
{
    oRow.m_eType = PIE_None;
    oRow.m_eMethod = PIM_Unknown;
    bool bTangential = false;
    if (GetCombinedCurveType(oFirst, oSecond, bTangential) != eType || !IsUsableSetElement(oFirst) ||
        !IsUsableSetElement(oSecond))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::Point2DC oPI = SetPI(oFirst, oSecond);
    oRow.m_dEasting = oPI.GetX();
    oRow.m_dNorthing = oPI.GetY();
    oRow.m_dRadius = std::fabs(oFirst.GetGeometryType() == GeometryBaseC::GT_CircularArcSegment
                                   ? oSecond.GetStartRadius()
                                   : oFirst.GetEndRadius());
    if (IsTransition(oFirst.GetGeometryType()))
    {
        oRow.m_dLengthIn = oFirst.GetLength();
        oRow.m_dParamIn = std::sqrt(oRow.m_dLengthIn * oRow.m_dRadius);
    }
    if (IsTransition(oSecond.GetGeometryType()))
    {
        oRow.m_dLengthOut = oSecond.GetLength();
        oRow.m_dParamOut = std::sqrt(oRow.m_dLengthOut * oRow.m_dRadius);
    }
    oRow.m_eType = eType;
}

// Entry clothoid, arc and exit clothoid about one PI, as the reading has classified both
// pairs (classifying them again would cost the list a third of its time): the PI found from
// the start and from the end of the set must agree.
void FillClothoidCurveClothoidRow(const GMP::SegmentC& oEntry, const GMP::SegmentC& oArcElement,
                                  const GMP::SegmentC& oExit, PIRowDataC& oRow)
{
    oRow.m_eType = PIE_None;
    oRow.m_eMethod = PIM_Unknown;
    if (!IsUsableSetElement(oEntry) || !IsUsableSetElement(oArcElement) || !IsUsableSetElement(oExit))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto& oArc = static_cast<const GMP::CircularArcC&>(oArcElement);
    const double dRadius = std::fabs(oArc.GetRadius());
    const double dLengthIn = oEntry.GetLength();
    const double dLengthOut = oExit.GetLength();
    const double dDeflection = (dLengthIn + dLengthOut) / (2.0 * dRadius) + oArc.GetDelta();
    double dTangentIn = 0.0;
    double dTangentOut = 0.0;
    if (!ComputeClothoidSetTangents(static_cast<const GMP::TransitionCurveC&>(oEntry),
                                    static_cast<const GMP::TransitionCurveC&>(oExit), dRadius, dDeflection, dTangentIn,
                                    dTangentOut))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::Point3DC oFromStart =
        GTK::MoveByAzimuth(oEntry.GetStartPoint(), dTangentIn, GTK::StartAzimuth(oEntry));
    const GMP::Point3DC oFromEnd =
        GTK::MoveByAzimuth(oExit.GetEndPoint(), dTangentOut, GTK::ReverseAzimuth(GTK::EndAzimuth(oExit)));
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
    poRow->m_nElementIndex = nIndex;
    poRow->m_dChainage = dChainage;
    poRow->m_dStation = m_poCVEModel != nullptr ? m_poCVEModel->ApplyStationEquations(dChainage) : dChainage;
    poRow->m_strStation = GUI::FormatChainage(poRow->m_dStation, 0);
    m_vecRowData.push_back(poRow);
}

void PIListIteratorC::AddPlainRow(const GMP::Point3DC& oPoint, std::uint16_t nIndex, double dChainage)
{
    auto* poRow = new PIRowDataC;
    poRow->m_dEasting = oPoint.GetX();
    poRow->m_dNorthing = oPoint.GetY();
    AddRow(poRow, nIndex, dChainage);
}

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
    double dChainage = m_dStartChainage;
    const GMP::SegmentC* poPrevious = nullptr;
    // The arc after an entry clothoid, while the element after it may close a
    // clothoid-arc-clothoid set.
    const GMP::SegmentC* poWaitingArc = nullptr;
    bool bClosed = false;
    // A set the classification found and its builder refused: the reading stops there.
    const auto Stop = [this](PIRowDataC* poRow) {
        delete poRow;
        UTL_ASSERT_TEXT("false");
        m_bIncomplete = true;
    };
    for (std::uint32_t i = 0; i < nCount; ++i)
    {
        const GMP::SegmentC* poCurrent = poCopy->GetSegment(i);
        if (poCurrent == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        if (!CTT::IsGreaterEqual(poCurrent->GetLength(), MIN_LENGTH))
        {
            continue;
        }
        const auto nIndex = static_cast<std::uint16_t>(i);
        if (poPrevious == nullptr)
        {
            AddPlainRow(poCurrent->GetStartPoint(), nIndex, dChainage);
        }
        else if (bClosed)
        {
            if (!IsTangent(*poPrevious, *poCurrent))
            {
                AddPlainRow(poPrevious->GetEndPoint(), nIndex, dChainage);
            }
            bClosed = false;
        }
        else if (poWaitingArc == nullptr)
        {
            bool bTangential = true;
            const PIElementTypeE eType = GetCombinedCurveType(*poPrevious, *poCurrent, bTangential);
            if (eType == PIE_ClothoidCurve)
            {
                poWaitingArc = poCurrent;
                continue;
            }
            auto* poRow = new PIRowDataC;
            if (eType == PIE_None)
            {
                FillSingleElementRow(*poPrevious, *poRow);
                if (poRow->m_eType != PIE_None)
                {
                    AddRow(poRow, nIndex - 1U, dChainage);
                }
                else
                {
                    delete poRow;
                }
                dChainage += poPrevious->GetLength();
                if (!bTangential)
                {
                    AddPlainRow(poPrevious->GetEndPoint(), nIndex, dChainage);
                }
            }
            else
            {
                FillPairRow(eType, *poPrevious, *poCurrent, *poRow);
                if (poRow->m_eType == PIE_None)
                {
                    Stop(poRow);
                    return;
                }
                AddRow(poRow, nIndex - 1U, dChainage);
                dChainage += poPrevious->GetLength() + poCurrent->GetLength();
                bClosed = true;
            }
        }
        else
        {
            auto* poRow = new PIRowDataC;
            bool bTangential = true;
            // An element that does not continue the arc as its exit clothoid leaves the pair alone.
            if (GetCombinedCurveType(*poWaitingArc, *poCurrent, bTangential) == PIE_CurveClothoid)
            {
                FillClothoidCurveClothoidRow(*poPrevious, *poWaitingArc, *poCurrent, *poRow);
            }
            if (poRow->m_eType != PIE_None)
            {
                AddRow(poRow, nIndex - 2U, dChainage);
                dChainage += poPrevious->GetLength() + poWaitingArc->GetLength() + poCurrent->GetLength();
                bClosed = true;
            }
            else
            {
                FillPairRow(PIE_ClothoidCurve, *poPrevious, *poWaitingArc, *poRow);
                if (poRow->m_eType == PIE_None)
                {
                    Stop(poRow);
                    return;
                }
                AddRow(poRow, nIndex - 2U, dChainage);
                dChainage += poPrevious->GetLength() + poWaitingArc->GetLength();
                if (!IsTangent(*poWaitingArc, *poCurrent))
                {
                    AddPlainRow(poWaitingArc->GetEndPoint(), nIndex, dChainage);
                }
            }
            poWaitingArc = nullptr;
        }
        poPrevious = poCurrent;
    }
    if (poPrevious == nullptr)
    {
        return;
    }
    const auto nLast = static_cast<std::uint16_t>(nCount - 1U);
    const GMP::SegmentC* poLast = poPrevious;
    if (poWaitingArc != nullptr)
    {
        auto* poRow = new PIRowDataC;
        FillPairRow(PIE_ClothoidCurve, *poPrevious, *poWaitingArc, *poRow);
        if (poRow->m_eType == PIE_None)
        {
            Stop(poRow);
            return;
        }
        AddRow(poRow, nLast - 1U, dChainage);
        dChainage += poPrevious->GetLength() + poWaitingArc->GetLength();
        poLast = poWaitingArc;
    }
    else if (!bClosed)
    {
        auto* poRow = new PIRowDataC;
        FillSingleElementRow(*poPrevious, *poRow);
        if (poRow->m_eType != PIE_None)
        {
            AddRow(poRow, nLast, dChainage);
        }
        else
        {
            delete poRow;
        }
        dChainage += poPrevious->GetLength();
    }
    AddPlainRow(poLast->GetEndPoint(), nLast, dChainage);
}
} // namespace CVE
