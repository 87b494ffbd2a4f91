// The PI list of a profile: its PVIs read from the profile's elements, and the elements
// built back from them.
#include "CVE_PIList.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GTK_Azimuth.h"
#include "GTK_Reference2D.h"
#include "GUI/FormatValue.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>

namespace CVE
{
namespace
{
using GMP::GeometryBaseC;
// Shortest element length that counts. Reading skips anything shorter and building leaves it out,
// so both directions must use the same limit.
constexpr double MIN_LENGTH = 0.001;
// How far a line may run back along the profile before the build refuses it.
constexpr double BACKWARDS = 0.0001;
constexpr double TANGENT_TOLERANCE = 4.848e-6;
constexpr int PROFILE_REFERENCE_TYPE = 4;
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr long MSG_CurveNeighbour = 6159;
constexpr long MSG_ParabolaNeighbour = 6160;
constexpr unsigned long TOK_CurveNeighbour = 378;
constexpr unsigned long TOK_ParabolaNeighbour = 384;

// Extent along X, not the length along the slope. It is signed, so an element that runs backwards
// gives a negative value.
double RunOf(const GMP::SegmentC& oElement)
{
    return oElement.GetEndPoint().GetX() - oElement.GetStartPoint().GetX();
}

// The grade of the line between two profile points, as a slope.
double SlopeBetween(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    // The points must differ in X, as the run is the divisor. From (0, 100) to (50, 101) the slope
    // is 0.02.
    return (oTo.GetY() - oFrom.GetY()) / (oTo.GetX() - oFrom.GetX());
}

// The answers of the question about a curve whose neighbour changed: which of its values
// stays, for this curve or for every one of its kind in this computation.
enum AnswerE : long
{
    // The values double as function key numbers: the question puts each answer on the key of its
    // value, and what Run returns is matched with them.
    ANSWER_Kept = 1,
    ANSWER_KeptForAll = 2,
    ANSWER_Length = 3,
    ANSWER_LengthForAll = 4,
    ANSWER_Cancel = 5,
};
} // namespace

// Walks the elements with a running chainage and turns them into rows: a plain PVI at the start,
// at each kink and at the end, and one curve PVI for each arc or parabola. With a start at 1000, a
// line of run 100 and a tangent arc of run 40 whose PI lies 20 after its start, the rows are plain
// at 1000, curve at 1120 and plain at 1140.
void PIListIteratorC::ReadVerticalAlignment()
{
    m_bIncomplete = false;
    const GTK::GtkReference2DC* poCopy = GetAlignmentCopy();
    if (poCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    double dChainage = m_dStartChainage;
    const auto nCount = static_cast<std::uint16_t>(poCopy->GetSegmentCount());
    const GMP::SegmentC* poPrevious = nullptr;
    const auto AddPVI = [this](PIElementTypeE eType, std::uint16_t nIndex, double dAt, double dElevation) {
        auto* poRow = new PIRowDataC;
        poRow->m_eType = eType;
        poRow->m_dElevation = dElevation;
        // The callers fill in radius, parameter and length after this call, so the pointer must
        // still be that of the list's own row.
        AddRow(poRow, nIndex, dAt);
        return poRow;
    };
    for (std::uint16_t i = 0; i < nCount; ++i)
    {
        const GMP::SegmentC* poElement = poCopy->GetSegment(i);
        if (poElement == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        // A skipped element does not become poPrevious, so the kink test compares the elements on
        // either side of it. Its run is not added to the chainage either.
        if (!CTT::IsGreaterEqual(poElement->GetLength(), MIN_LENGTH))
        {
            continue;
        }
        const GMP::Point3DC oStart = poElement->GetStartPoint();
        const double dRun = RunOf(*poElement);
        // The list opens with a plain PVI even if the profile begins with a curve, because the
        // build takes only a start point from row 0.
        if (poPrevious == nullptr)
        {
            AddPVI(PIE_None, i, dChainage, oStart.GetY());
        }
        else if (const double dKink = GTK::AzimuthDifference(GTK::EndAzimuth(*poPrevious), GTK::StartAzimuth(*poElement));
                 !CTT::IsLessEqual(std::fabs(dKink), TANGENT_TOLERANCE))
        {
            // Only a real change of direction gets a plain PVI. Where a line runs tangentially
            // into an arc there is none, as the arc's own PVI already fixes both grades; two lines
            // in one direction merge in the same way.
            AddPVI(PIE_None, i, dChainage, poPrevious->GetEndPoint().GetY());
        }
        switch (poElement->GetGeometryType())
        {
        // A line adds no row of its own: its grade follows from the PVIs before and after it.
        case GeometryBaseC::GT_LineSegment: break;
        // The type tells the class: a cast that searches the classes costs the list more than
        // the rest of the element's reading.
        case GeometryBaseC::GT_CircularArcSegment:
            // An arc that does not validate gives no row, but its run still counts below, so the
            // chainages after it hold.
            if (const auto& oArc = static_cast<const GMP::CircularArcC&>(*poElement); oArc.Validate())
            {
                const GMP::Point3DC oPVI = oArc.GetPI();
                // The PVI is placed by its offset from the element's start: at a running chainage
                // of 1100, a start X of 100 and a PVI X of 120 give 1120.
                PIRowDataC* poRow = AddPVI(PIE_Curve, i, dChainage + oPVI.GetX() - oStart.GetX(), oPVI.GetY());
                // The sign is dropped, since the build gets the sense of the bend from the three
                // PVIs around the curve. The length kept beside it is the horizontal run, which is
                // also what the build expects.
                poRow->m_dRadius = std::fabs(oArc.GetRadius());
                poRow->m_dLength = dRun;
            }
            break;
        case GeometryBaseC::GT_Parabola2Segment:
            if (const auto& oParabola = static_cast<const GMP::Parabola2C&>(*poElement); oParabola.Validate())
            {
                const GMP::Point3DC oPVI = oParabola.GetPVI();
                PIRowDataC* poRow = AddPVI(PIE_Parabola, i, dChainage + oPVI.GetX() - oStart.GetX(), oPVI.GetY());
                poRow->m_dParameter = std::fabs(oParabola.GetParameter());
                poRow->m_dLength = dRun;
            }
            break;
        default:
            // A profile the list cannot express is not read on as if it ended here.
            UTL_ASSERT_TEXT("false");
            // The rows read so far stay in the list, but no end PVI follows. The flag is what
            // tells such a list from a full one.
            m_bIncomplete = true;
            return;
        }
        // Written as a negation so that a NaN run is reported as well as a negative one.
        if (!(dRun >= 0.0))
        {
            UTL_ASSERT_TEXT("dHrzDist >= 0.0");
        }
        dChainage += dRun;
        poPrevious = poElement;
    }
    // Without a single element of sufficient length no row is added at all. When there was one,
    // nCount is at least 1 and the index below cannot wrap.
    if (poPrevious != nullptr)
    {
        AddPVI(PIE_None, static_cast<std::uint16_t>(nCount - 1U), dChainage, poPrevious->GetEndPoint().GetY());
    }
}

// Decides which value of a curve row stays fixed and writes it to the row's m_eMethod. It returns
// false only when the user cancels. aeKept carries the "for all" answers from row to row, slot 0
// for curves and slot 1 for parabolas, with PIM_Unknown meaning not yet answered.
bool PIListIteratorC::ResolveVerticalMethod(PIRowDataC& oRow, PIInputMethodE (&aeKept)[2]) const
{
    // A method already set on the row wins, even if a neighbour changed, and no question is asked.
    if (oRow.m_eMethod != PIM_Unknown)
    {
        return true;
    }
    const bool bCurve = oRow.m_eType == PIE_Curve;
    const PIInputMethodE eStored = bCurve ? PIM_Radius : PIM_Parameter;
    // With unchanged neighbours both grades are as before and there is nothing to ask. A parabola
    // is then built from its length, whereas a kept parabola with a changed neighbour is built
    // from its parameter.
    if (!oRow.m_bNeighbourChanged)
    {
        oRow.m_eMethod = bCurve ? PIM_Radius : PIM_Length;
        return true;
    }
    PIInputMethodE& eKept = aeKept[bCurve ? 0 : 1];
    if (eKept != PIM_Unknown)
    {
        oRow.m_eMethod = eKept;
        return true;
    }
    ABL::MessageBoxC oQuestion(2, bCurve ? MSG_CurveNeighbour : MSG_ParabolaNeighbour, EDITOR_TEXTS,
                               bCurve ? TOK_CurveNeighbour : TOK_ParabolaNeighbour);
    oQuestion.AddArgument(oRow.m_strStation);
    oQuestion.AddArgument(GUI::FormatDistance(bCurve ? oRow.m_dRadius : oRow.m_dParameter, 0));
    oQuestion.AddArgument(GUI::FormatDistance(oRow.m_dLength, 0));
    for (const auto& [nKey, ulToken] : {std::pair{ANSWER_Kept, bCurve ? 379UL : 401UL},
                                        std::pair{ANSWER_KeptForAll, bCurve ? 380UL : 402UL},
                                        std::pair{ANSWER_Length, 381UL}, std::pair{ANSWER_LengthForAll, 382UL}})
    {
        oQuestion.SetFunctionKey(static_cast<unsigned short>(nKey), GUI::TextKey(EDITOR_TEXTS, ulToken));
    }
    oQuestion.SetFunctionKey(ANSWER_Cancel, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
    switch (oQuestion.Run())
    {
    // An answer for all is remembered first and then applied to this row like the single answer.
    case ANSWER_KeptForAll: eKept = eStored; [[fallthrough]];
    case ANSWER_Kept: oRow.m_eMethod = eStored; return true;
    case ANSWER_LengthForAll: eKept = PIM_Length; [[fallthrough]];
    case ANSWER_Length: oRow.m_eMethod = PIM_Length; return true;
    default:
        // Any other way out of the question is taken as its cancel.
        return false;
    }
}

// Appends the straight between two points and returns true also when there is nothing to append.
// eResult is set only for a line that runs backwards; on any other failure it stays as it was, and
// the caller supplies the code.
bool PIListIteratorC::AppendProfileLine(GTK::GtkReference2DC& oProfile, const GMP::Point3DC& oFrom,
                                        const GMP::Point3DC& oTo, std::int32_t& eResult)
{
    GMP::LineC oLine;
    if (oLine.Create(oFrom, oTo) != 0)
    {
        // A line of no length is none to append.
        return oFrom.GetX() == oTo.GetX() && oFrom.GetY() == oTo.GetY();
    }
    if (!CTT::IsGreaterEqual(oLine.GetLength(), MIN_LENGTH))
    {
        return true;
    }
    // This catches curves that overlap: if the last one ends at X 50 and the next begins at X 40,
    // the connecting line would run back by 10.
    if (CTT::IsGreaterEqual(oFrom.GetX() - oTo.GetX(), BACKWARDS))
    {
        eResult = PIListResultC::RES_NotTangent;
        return false;
    }
    return oProfile.AppendSegment(&oLine) == 0;
}

// Builds the elements row by row into a local profile and hands a copy to the model only at the
// end, so a failure or cancel leaves the model's alignment as it was. The result carries the code
// and, where a row is to blame, its index and pointer.
PIListResultC& PIListIteratorC::BuildVerticalAlignment(PIListResultC& oResult)
{
    oResult = PIListResultC();
    GTK::GtkReference2DC* poCopy = GetAlignmentCopy();
    if (IsEmpty() || poCopy == nullptr || m_poCVEModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        oResult.m_eResult = PIListResultC::RES_Internal;
        return oResult;
    }
    // Rows hold chainages, the profile holds X from the model's start chainage: with an origin of
    // 1000, a row at 1120 lies at X 120.
    const double dOrigin = m_poCVEModel->m_dHzStartChainage;
    const auto PointOf = [dOrigin](const PIRowDataC& oRow) {
        return GMP::Point3DC(oRow.m_dChainage - dOrigin, oRow.m_dElevation);
    };
    const auto Fail = [&oResult](std::int32_t eResult, unsigned short nIndex, PIRowDataC* poRow) -> PIListResultC& {
        oResult = {eResult, nIndex, poRow};
        return oResult;
    };
    GTK::GtkReference2DC oProfile(PROFILE_REFERENCE_TYPE, true);
    PIInputMethodE aeKept[2] = {PIM_Unknown, PIM_Unknown};
    // nAnchor is the row whose PVI gives the incoming grade, oEnd the point where the built
    // geometry stops. They part after a curve: with its PVI at X 120 and its end at X 140, the
    // next grade is taken from 120 but the next line starts at 140.
    unsigned short nAnchor = 0;
    GMP::Point3DC oEnd = PointOf(*GetPIRowAt(0));
    for (unsigned short i = 1; i < GetItemCount(); ++i)
    {
        PIRowDataC* poRow = GetPIRowAt(i);
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return Fail(PIListResultC::RES_Internal, 0, nullptr);
        }
        std::int32_t eResult = PIListResultC::RES_Ok;
        if (poRow->m_eType == PIE_None)
        {
            if (!AppendProfileLine(oProfile, oEnd, PointOf(*poRow), eResult))
            {
                return Fail(eResult == PIListResultC::RES_Ok ? PIListResultC::RES_Internal : eResult, i, poRow);
            }
            oEnd = PointOf(*poRow);
            nAnchor = i;
            continue;
        }
        if (poRow->m_eType != PIE_Curve && poRow->m_eType != PIE_Parabola)
        {
            UTL_ASSERT_TEXT("false");
            return Fail(PIListResultC::RES_Internal, i, poRow);
        }
        // A curve row is built with the rows on both sides of it: the next one is there, since
        // the last row of a checked list has no curve.
        const PIRowDataC* poNext = GetPIRowAt(i + 1U);
        const bool bCurve = poRow->m_eType == PIE_Curve;
        const std::int32_t eRefused = bCurve ? PIListResultC::RES_Curve : PIListResultC::RES_VerticalParabola;
        if (poNext == nullptr)
        {
            return Fail(PIListResultC::RES_LastNotPlain, i, poRow);
        }
        if (!ResolveVerticalMethod(*poRow, aeKept))
        {
            return Fail(PIListResultC::RES_Cancelled, i, poRow);
        }
        const GMP::Point3DC oBefore = PointOf(*GetPIRowAt(nAnchor));
        const GMP::Point3DC oPVI = PointOf(*poRow);
        const GMP::Point3DC oAfter = PointOf(*poNext);
        // The grades run from PVI to PVI, not from the end of the last curve. They are needed only
        // to convert a length or a parameter below.
        const double dSlopeIn = SlopeBetween(oBefore, oPVI);
        const double dSlopeOut = SlopeBetween(oPVI, oAfter);
        std::unique_ptr<GMP::SegmentC> poVertical;
        if (bCurve)
        {
            double dRadius = poRow->m_dRadius;
            if (poRow->m_eMethod == PIM_Length)
            {
                // Equal grades would make the divisor below zero, and no radius can give a
                // straight a length.
                if (CTT::IsEqual(dSlopeOut - dSlopeIn, 0.0))
                {
                    return Fail(eRefused, i, poRow);
                }
                // The circle whose run between its tangent points is the length.
                const double dSinIn = dSlopeIn / std::sqrt(1.0 + dSlopeIn * dSlopeIn);
                const double dSinOut = dSlopeOut / std::sqrt(1.0 + dSlopeOut * dSlopeOut);
                // The run between the tangent points is the radius times the difference of the
                // sines. Slopes 0.75 and 0 have the sines 0.6 and 0, so a length of 60 needs a
                // radius of 100.
                dRadius = poRow->m_dLength / std::fabs(dSinOut - dSinIn);
            }
            auto poArc = std::make_unique<GMP::CircularArcC>();
            if (poArc->Create(oBefore, oPVI, oAfter, dRadius) != 0)
            {
                UTL_ASSERT_TEXT("false");
                return Fail(eRefused, i, poRow);
            }
            poVertical = std::move(poArc);
        }
        else
        {
            double dLength = poRow->m_dLength;
            if (poRow->m_eMethod == PIM_Parameter)
            {
                if (CTT::IsEqual(dSlopeOut - dSlopeIn, 0.0))
                {
                    return Fail(eRefused, i, poRow);
                }
                // A parabola's run is its parameter times the change of slope: 1000 with slopes of
                // 0.03 and -0.03 gives 60.
                dLength = poRow->m_dParameter * std::fabs(dSlopeOut - dSlopeIn);
            }
            auto poParabola = std::make_unique<GMP::Parabola2C>();
            if (poParabola->Create(oBefore, oPVI, oAfter, dLength) != 0)
            {
                UTL_ASSERT_TEXT("false");
                return Fail(eRefused, i, poRow);
            }
            poVertical = std::move(poParabola);
        }
        // The line up to the tangent point has to go in before the curve, and the curve is tried
        // only if that worked. A curve below MIN_LENGTH is left out, but the build still goes on
        // from its end point.
        if (!AppendProfileLine(oProfile, oEnd, poVertical->GetStartPoint(), eResult) ||
            (CTT::IsGreaterEqual(poVertical->GetLength(), MIN_LENGTH) && oProfile.AppendSegment(poVertical.get()) != 0))
        {
            return Fail(eResult == PIListResultC::RES_Ok ? eRefused : eResult, i, poRow);
        }
        oEnd = poVertical->GetEndPoint();
        nAnchor = i;
        // The mark goes only once the row's element stands; a row refused above keeps it.
        poRow->m_bNeighbourChanged = false;
    }
    // With nothing built, as for a list of one row, the model keeps its alignment and the result
    // is still RES_Ok.
    if (!oProfile.IsEmpty())
    {
        auto poNew = std::make_unique<GTK::GtkReference2DC>(PROFILE_REFERENCE_TYPE, true);
        if (poNew->CopyFrom(&oProfile, true) != 0)
        {
            UTL_ASSERT_TEXT("false");
            return Fail(PIListResultC::RES_Internal, 0, nullptr);
        }
        m_poCVEModel->m_pAlignmentCopy = std::move(poNew);
        // The list's start follows its first row, so that the next reading counts its chainages
        // from there.
        m_dStartChainage = GetPIRowAt(0)->m_dChainage;
        m_bModified = true;
    }
    return oResult;
}
} // namespace CVE
