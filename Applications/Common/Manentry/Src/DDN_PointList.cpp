/*
 * Turns a typed list of point ids into a polyline of straights and arcs. Parse and ParseExtension
 * both lead to Read, which takes one id with the separator after it in each round and remembers
 * that separator, because it says how the next id is joined. The Add methods check the points,
 * compute the segment and append it. A refusal shows its message where it is found and travels up
 * as a PLR code, so callers need not report it again. Segments appended before a refusal stay in
 * the polyline.
 */
#include "DDN_PointList.h"

#include "DDN_InputRecords.h"
#include "DDN_Util.h"

#include "ABL/MessageBoxC.h"
#include "ABL/MessageC.h"
#include "ABL/ReportDbError.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/Result.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/FormatValue.h"
#include "MAT/Inverse.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"

#include <string>
#include <vector>

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr long MSG_SamePoint = 5402;
constexpr long MSG_PointList = 5404;
constexpr long MSG_SamePosition = 5411;
constexpr long MSG_NotUsable = 465;
constexpr unsigned long TOK_NotComputed = 12;
constexpr unsigned long TOK_UnknownPoint = 38;
constexpr unsigned long TOK_Syntax = 39;
constexpr unsigned long TOK_Empty = 40;
constexpr unsigned long TOK_Incomplete = 41;
constexpr unsigned long TOK_RunNotNumeric = 42;
constexpr unsigned long TOK_RunEqual = 43;
constexpr unsigned long TOK_SamePoint = 68;
constexpr unsigned long TOK_SamePosition = 69;
constexpr unsigned long TOK_NoArc = 71;
// The tolerance below which two points count as the same place; the refusal message shows this
// same value.
constexpr double COINCIDENCE = 0.001;
// The order is part of the logic: a separator's index here is the kind that Read compares with 0
// and 1, so reordering them would change what each one means.
constexpr wchar_t SEPARATORS[] = L".(-";
constexpr size_t NONE = std::wstring::npos;

// Shows the message and hands back the result, so a caller can refuse in one return statement. The
// lKind here goes to the message box and is not a separator's kind.
long Refuse(long lResult, unsigned long ulToken, long lKind = 0)
{
    ABL::MessageBoxC(lKind, MSG_PointList, TEXTS, ulToken, GUI::MessageDialogC::BTN_Ok).Run();
    return lResult;
}

void RefuseSegment(long lNumber, unsigned long ulToken, const StringC& strArgument = StringC())
{
    ABL::MessageBoxC oBox(0, lNumber, TEXTS, ulToken, GUI::MessageDialogC::BTN_Ok);
    if (!strArgument.IsEmpty())
        oBox.AddArgument(strArgument);
    oBox.Run();
}

// The next separator's position and kind (0 ".", 1 "(", 2 "-"); NONE when there is none.
size_t NextSeparator(const std::wstring& strRest, long& lKind)
{
    const size_t nAt = strRest.find_first_of(SEPARATORS);
    // Without a separator the kind is 0, the same as for ".", so callers must look at the position
    // to tell the two apart.
    lKind = nAt == NONE ? 0 : static_cast<long>(std::wstring(SEPARATORS).find(strRest[nAt]));
    return nAt;
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Same point, same place or a position that cannot be compared: said why; false.
bool ArePointsApart(const std::vector<ODM::DbObjectC>& vecRefs)
{
    // Equal ids are looked for first, over every pair, so a point named twice is reported as such
    // and not as two points at one place.
    for (size_t i = 0; i < vecRefs.size(); ++i)
        for (size_t j = i + 1; j < vecRefs.size(); ++j)
            if (vecRefs[i].GetId() == vecRefs[j].GetId())
            {
                RefuseSegment(MSG_SamePoint, TOK_SamePoint);
                return false;
            }
    std::vector<GMP::Point3DC> vecRead;
    if (!ReadJobPoints(vecRefs, vecRead))
    {
        ABL::MessageC(MSG_NotUsable, 0).Show();
        return false;
    }
    for (size_t i = 0; i < vecRead.size(); ++i)
        for (size_t j = i + 1; j < vecRead.size(); ++j)
        {
            const long lCompared = MAT::ComparePoints(vecRead[i], vecRead[j], 1, 0, COINCIDENCE, COINCIDENCE);
            if (lCompared == MAT::MAT_IdenticalPoints)
            {
                RefuseSegment(MSG_SamePosition, TOK_SamePosition, GUI::DistanceToString(COINCIDENCE));
                return false;
            }
            // Anything other than identical or distinct means the comparison gave no answer, and
            // the points are refused rather than taken as apart.
            if (lCompared != MAT::MAT_DistinctPoints)
            {
                ABL::MessageC(MSG_NotUsable, 0).Show();
                return false;
            }
        }
    return true;
}
} // namespace

// True for "0" and "10", false for "007" and "A1". Leading zeros are refused because
// IsIdNotGreater compares lengths first and the stepping functions have to arrive at exactly the
// typed text. An empty id passes here, but IncrementId and DecrementId refuse it.
bool IsNumericId(const StringC& strId)
{
    const std::wstring& str = strId.Std();
    for (wchar_t c : str)
        if (!IsDigit(c))
            return false;
    return str.size() <= 1 || str[0] != L'0';
}

// Counts up the digits at the end of the id, carrying leftwards: 19 becomes 20, 99 becomes 100.
// Letters before the number stay, so A9 becomes A10. An id that does not end in a digit is left
// unchanged and gives false.
bool IncrementId(StringC& strId)
{
    std::wstring str = strId.Std();
    if (str.empty() || !IsDigit(str.back()))
        return false;
    for (size_t n = str.size(); n-- > 0;)
    {
        if (!IsDigit(str[n]))
        {
            // The carry has run out of digits at a letter, so the new leading 1 goes between the
            // letter and the zeros.
            str.insert(n + 1, 1, L'1');
            break;
        }
        if (str[n] != L'9')
        {
            ++str[n];
            break;
        }
        str[n] = L'0';
        if (n == 0)
            str.insert(0, 1, L'1');
    }
    strId = StringC(str);
    return true;
}

// Counts down with a borrow: each 0 at the end becomes 9 until a digit above 0 is found. For 0 or
// A0 there is none, and the result is false with the id unchanged, since only the copy was
// altered.
bool DecrementId(StringC& strId)
{
    std::wstring str = strId.Std();
    for (size_t n = str.size(); n-- > 0;)
    {
        if (!IsDigit(str[n]))
            return false;
        if (str[n] == L'0')
        {
            str[n] = L'9';
            continue;
        }
        --str[n];
        // A leading zero of the number goes: 10 -> 9, A10 -> A9.
        const bool bLeads = n == 0 ? str.size() > 1 : !IsDigit(str[n - 1]);
        // Only a zero with digits after it is removed, so 100 passes through 099 to 99, while 1
        // becomes 0 and keeps its single digit.
        if (str[n] == L'0' && bLeads && n + 1 < str.size())
            str.erase(n, 1);
        strId = StringC(str);
        return true;
    }
    return false;
}

// For ids without leading zeros this is the order of the numbers: 9 comes before 10 because it is
// shorter, and at equal length the text order agrees with the numeric one.
bool IsIdNotGreater(const StringC& strA, const StringC& strB)
{
    if (strA.Length() != strB.Length())
        return strA.Length() < strB.Length();
    return strA.Std() <= strB.Std();
}

// A null result means either that there is no such point or job, or that the job failed. The flag
// set in the handler lets RefuseMissing tell a failure from the rest, so the user does not get two
// messages.
ODM::DbObjectC PointListC::FindPoint(const StringC& strId) const
{
    try
    {
        return m_poDatabase == nullptr ? ODM::DbObjectC() : m_poDatabase->FindPoint(strId);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
        m_bJobFailed = true;
        return ODM::DbObjectC();
    }
}

// A job that failed while the id was looked up has said so: the id is not called unknown.
long PointListC::RefuseMissing() const
{
    return m_bJobFailed ? static_cast<long>(PLR_UnknownPoint) : Refuse(PLR_UnknownPoint, TOK_UnknownPoint);
}

bool PointListC::CheckLineSegment(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oEnd) const
{
    return ArePointsApart({oStart, oEnd});
}

bool PointListC::CheckArcSegment(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oSecond,
                                 const ODM::DbObjectC& oEnd) const
{
    if (!ArePointsApart({oStart, oEnd, oSecond}))
        return false;
    std::vector<GMP::Point3DC> vecRead;
    // The points are read again in the order start, second, end, in which the arc is created; the
    // check above listed them differently, which makes no difference to comparing pairs.
    if (!ReadJobPoints({oStart, oSecond, oEnd}, vecRead))
    {
        RefuseSegment(MSG_PointList, TOK_NotComputed);
        return false;
    }
    GMP::CircularArcC oArc;
    // Only points that make no arc are refused here; any other failure to compute shows up in
    // AddArc.
    if (oArc.Create(vecRead[0], vecRead[1], vecRead[2]) == GMP::GMP_E_ARC_POINTS)
    {
        RefuseSegment(MSG_PointList, TOK_NoArc);
        return false;
    }
    return true;
}

long PointListC::AddStraight(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oEnd)
{
    if (!CheckLineSegment(oStart, oEnd))
        return PLR_BadSegment;
    LineInputC oInput;
    oInput.m_oRefStartPoint = oStart;
    oInput.m_oRefEndPoint = oEnd;
    GMP::LineC oLine;
    if (!ComputeLine(LM_TwoPoints, oInput, oLine))
        return Refuse(PLR_BadSegment, TOK_NotComputed);
    m_oPolyline.SetSpatialReference(oLine.GetSpatialReference());
    m_oPolyline.AddSegment(oLine);
    return PLR_Valid;
}

long PointListC::AddArc(const ODM::DbObjectC& oStart, const ODM::DbObjectC& oSecond, const ODM::DbObjectC& oEnd)
{
    if (!CheckArcSegment(oStart, oSecond, oEnd))
        return PLR_BadSegment;
    ArcInputC oInput;
    oInput.m_oRefStartPoint = oStart;
    oInput.m_oRefSecondPoint = oSecond;
    oInput.m_oRefEndPoint = oEnd;
    GMP::CircularArcC oArc;
    if (!ComputeArc(AM_ThreePoints, oInput, oArc))
        return Refuse(PLR_BadSegment, TOK_NotComputed);
    m_oPolyline.AddSegment(oArc);
    return PLR_Valid;
}

// Joins all ids from strFrom to strTo with straights, up or down: 5-8 adds 5 to 6, 6 to 7 and 7 to
// 8. Each id between must exist in the job. oPrevious is the point of strFrom on entry and moves
// along with each segment.
long PointListC::AddRun(ODM::DbObjectC& oPrevious, const StringC& strFrom, const StringC& strTo, const ODM::DbObjectC& oTo)
{
    if (!IsNumericId(strFrom) || !IsNumericId(strTo))
        return Refuse(PLR_BadRun, TOK_RunNotNumeric);
    if (strFrom == strTo)
        return Refuse(PLR_BadRun, TOK_RunEqual);
    const bool bUp = IsIdNotGreater(strFrom, strTo);
    StringC strId = strFrom;
    // The loop ends on equal text. It gets there because neither id has leading zeros and the
    // direction was chosen to lead from one to the other.
    while (!(strId == strTo))
    {
        if (!(bUp ? IncrementId(strId) : DecrementId(strId)))
            return Refuse(PLR_BadRun, TOK_RunNotNumeric);
        // The last point was already looked up by the caller and is used as it is.
        const ODM::DbObjectC oNext = strId == strTo ? oTo : FindPoint(strId);
        if (oNext.IsNull())
            return RefuseMissing();
        if (const long lResult = AddStraight(oPrevious, oNext); lResult != PLR_Valid)
            return lResult;
        oPrevious = oNext;
    }
    return PLR_Valid;
}

long PointListC::Parse(const StringC& strList) { return Read(strList, ODM::DbObjectC(), StringC(), false); }

// The start id goes along with the point because a list beginning with "-" counts on from it: "-9"
// after point 6 adds 7, 8 and 9.
long PointListC::ParseExtension(const StringC& strList, const ODM::DbObjectC& oStart, const StringC& strStartId)
{
    return Read(strList, oStart, strStartId, true);
}

// For 1.2(3)4-6 the first round only finds point 1. The next adds the straight from 1 to 2 and
// looks up 3 from the brackets, the third adds the arc 2, 3, 4, and the last adds the run over 5
// to 6. lPending always holds the separator read before the current id.
long PointListC::Read(StringC strList, ODM::DbObjectC oPrevious, StringC strPrevious, bool bExtension)
{
    const GUI::BusyIndicatorC oBusy(true);
    // Cleared for each list, or an earlier job failure would silence the message for an id unknown
    // now.
    m_bJobFailed = false;
    m_oPolyline.Clear();
    std::wstring strRest = strList.Std();
    if (strRest.empty())
        return Refuse(PLR_Empty, TOK_Empty);
    ODM::DbObjectC oSecond;
    long lPending = 0;
    for (size_t nRead = 0; !strRest.empty(); ++nRead)
    {
        long lKind = 0;
        const size_t nAt = NextSeparator(strRest, lKind);
        bool bSeparatorRead = true;
        if (nRead == 0 && bExtension)
        {
            // The extended line's end point comes first: a list may start with a separator.
            if (nAt != 0)
            {
                lPending = 0;
                // Nothing is taken from the text: the next round reads the first id and joins it
                // to the end point by a straight, as if a "." stood before it.
                continue;
            }
            strRest.erase(0, 1);
            // A separator with no id after it would extend the line by nothing.
            if (strRest.empty() && lKind != 1)
                return Refuse(PLR_Incomplete, TOK_Incomplete, 1);
            lPending = lKind;
        }
        else if (nRead == 0)
        {
            // A new list needs at least two points, so a single id with no separator is
            // incomplete, as is a list that starts with a separator.
            if (nAt == NONE || nAt == 0)
                return Refuse(PLR_Incomplete, TOK_Incomplete, 1);
            const std::wstring strId = strRest.substr(0, nAt);
            if (strId.find(L')') != NONE)
                return Refuse(PLR_Syntax, TOK_Syntax);
            oPrevious = FindPoint(StringC(strId));
            strPrevious = StringC(strId);
            if (oPrevious.IsNull())
                return RefuseMissing();
            strRest.erase(0, nAt + 1);
            if (strRest.empty())
                return Refuse(PLR_Incomplete, TOK_Incomplete, 1);
            lPending = lKind;
        }
        else
        {
            // No id stands before the separator, as in 1..2, or in 1(2).3 where the bracket is
            // followed by a separator instead of the arc's end point.
            if (nAt == 0)
                return Refuse(PLR_Syntax, TOK_Syntax);
            const std::wstring strId = nAt == NONE ? strRest : strRest.substr(0, nAt);
            bSeparatorRead = nAt != NONE;
            strRest = nAt == NONE ? std::wstring() : strRest.substr(nAt + 1);
            if (bSeparatorRead && strRest.empty())
                return Refuse(PLR_Syntax, TOK_Syntax);
            // A bracket that was opened has been consumed by the end of the round before, so a ")"
            // found inside an id has no partner.
            if (strId.find(L')') != NONE)
                return Refuse(PLR_Syntax, TOK_Syntax);
            const ODM::DbObjectC oPoint = FindPoint(StringC(strId));
            if (oPoint.IsNull())
                return RefuseMissing();
            long lResult = PLR_Valid;
            if (lPending == 0)
                lResult = AddStraight(oPrevious, oPoint);
            else if (lPending == 1)
                lResult = AddArc(oPrevious, oSecond, oPoint);
            else
                lResult = AddRun(oPrevious, strPrevious, StringC(strId), oPoint);
            if (lResult != PLR_Valid)
                return lResult;
            oPrevious = oPoint;
            strPrevious = StringC(strId);
            lPending = lKind;
        }
        if (bSeparatorRead && lKind == 1)
        {
            // The text up to ")" is taken whole as one id, so a separator inside the brackets does
            // not split it. Missing or empty brackets are a syntax error.
            const size_t nClose = strRest.find(L')');
            if (nClose == NONE || nClose == 0)
                return Refuse(PLR_Syntax, TOK_Syntax);
            oSecond = FindPoint(StringC(strRest.substr(0, nClose)));
            if (oSecond.IsNull())
                return RefuseMissing();
            strRest.erase(0, nClose + 1);
            // The arc still lacks its end point, which the next round would have read.
            if (strRest.empty())
                return Refuse(PLR_Incomplete, TOK_Incomplete, 1);
        }
    }
    return PLR_Valid;
}
} // namespace DDN
