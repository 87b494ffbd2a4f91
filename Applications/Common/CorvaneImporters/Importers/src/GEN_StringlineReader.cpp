/*
 * Reads the strings of a GENIO file: a format record gives the field widths, a string header the
 * label and options, and the records after it the points. SetFormat and ReadHeader must come
 * before ReadString, which fits the format to the string's field count and picks one of three
 * readers by it. These pull records through ReadRecord and Decode and keep a window of two
 * neighbouring points, because a break in the line shows only in a pair. The points go to the
 * builders in the file's own unit until the end record comes. Input that cannot be read ends in
 * Fail.
 */
#include "GEN_StringlineReader.h"
#include "CNV_Elements.h"
#include "CNV_Error.h"
#include "CNV_File.h"
#include "CNV_HorizontalAlignmentBuilder.h"
#include "CNV_MultipointAlignmentBuilder.h"
#include "CNV_VerticalAlignmentBuilder.h"
#include "IO_TextFunctions.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace GEN
{
namespace
{
constexpr int ANY_NUMBER_OF_ITEMS = 9999;
constexpr int HEADER_FIELDS = 9;
constexpr double SAME_VALUE = 0.00001;
constexpr double NO_RADIUS = 999999.9;
constexpr double STRAIGHT_RADIUS = 0.001;
constexpr double DISTINCT = 0.0000001;
constexpr unsigned long MSG_ONE_POINT = 122;

// Connection codes: the high digit names the element that ends at the point, the low one
// the element that begins there (1 none, 2 straight, 4 arc, 8 transition).
constexpr int C_None = 0;
constexpr int C_StraightToNone = 0x21;
constexpr int C_ArcToNone = 0x41;
constexpr int C_NoneToStraight = 0x12;
constexpr int C_NoneToArc = 0x14;

// The first prefix that fits wins, so a longer code must stand before the shorter one it begins
// with: with PA ahead of PAT, the text PAT would give 0x41 instead of 0x21. Text that matches
// none, blank text included, gives C_None.
int ConnectionOf(std::string_view strField)
{
    const size_t nFirst = strField.find_first_not_of(' ');
    const std::string_view s = nFirst == std::string_view::npos ? std::string_view() : strField.substr(nFirst);
    static constexpr struct
    {
        const char* pszPrefix;
        int nCode;
    } CODES[] = {{"TS", 0x28}, {"T", 0x22},  {"SC", 0x84},  {"SS", 0x88}, {"ST", 0x82},
                 {"CS", 0x48}, {"PAT", 0x21}, {"PA", 0x41}, {"PBT", 0x12}, {"PB", 0x14},
                 {"PCC", 0x44}, {"PC", 0x24}, {"PR", 0x44}, {"PT", 0x42}};
    for (const auto& oCode : CODES)
    {
        if (s.starts_with(oCode.pszPrefix))
        {
            return oCode.nCode;
        }
    }
    return C_None;
}

// Only the low digit counts, the element that begins at the point: 0x24 gives an arc, while 0x21
// gives GT_Unknown as nothing begins there.
int ElementKindOf(int nConnection)
{
    const int nBegins = nConnection & 0xF;
    if ((nBegins & 2) != 0)
    {
        return GMP::GeometryBaseC::GT_LineSegment;
    }
    if ((nBegins & 4) != 0)
    {
        return GMP::GeometryBaseC::GT_CircularArcSegment;
    }
    if ((nBegins & 8) != 0)
    {
        return GMP::GeometryBaseC::GT_ClothoidSegment;
    }
    return GMP::GeometryBaseC::GT_Unknown;
}

// Where the blanks and tabs that open the text end: its size when it holds nothing else.
size_t FirstNotBlank(std::string_view strText)
{
    size_t n = 0;
    while (n < strText.size() && (strText[n] == ' ' || strText[n] == '\t'))
    {
        ++n;
    }
    return n;
}

// Nothing but blanks and tabs (or nothing at all); a record's every line is asked.
bool IsBlank(std::string_view strText)
{
    return FirstNotBlank(strText) == strText.size();
}

// GetClosestDistance in plan compared with the limit, which gives no distance for an empty
// point; one coordinate difference alone decides most neighbours without the root.
bool IsApart(const GMP::Point3DC& oPoint, const GMP::Point3DC& oOther, double dLimit)
{
    return !oPoint.IsEmpty() && !oOther.IsEmpty() && oPoint.IsFartherThan2D(oOther, dLimit);
}

std::vector<char> Buffer(const std::string& strText)
{
    return std::vector<char>(strText.c_str(), strText.c_str() + strText.size() + 1);
}

double NoChainage()
{
    return std::numeric_limits<double>::quiet_NaN();
}
} // namespace

StringlineReaderC::StringlineReaderC()
{
    m_oFormatSplitter.SetSeparators("/,");
    m_oHeaderSplitter.SetSeparators(",");
    UTL_VERIFY(CNV::AlignmentElmC::IsNullHeight(-999));
}

// Ends by throwing, so code after a call may rely on the condition that was tested.
void StringlineReaderC::Fail(int nCode, unsigned int nLine, const std::string& strText) const
{
    const std::string strWhere = m_pFile != nullptr ? m_pFile->GetPath() + ":" + std::to_string(nLine) + ": " : "";
    throw CNV::ErrorC(nCode, StringC::FromUtf8(strWhere + strText));
}

// Takes the items between the parentheses, or up to the end of the line when none closes them. A
// line without items leaves the earlier format in force.
void StringlineReaderC::SetFormat(const char* pszText)
{
    const std::string strText = pszText != nullptr ? pszText : "";
    const size_t nOpen = strText.find('(');
    if (nOpen == std::string::npos)
    {
        return;
    }
    const size_t nClose = strText.find(')', nOpen + 1);
    const std::string strItems = strText.substr(nOpen + 1, nClose == std::string::npos ? std::string::npos : nClose - nOpen - 1);
    if (strItems.empty())
    {
        return;
    }
    // Every item is checked here, where the file names it.
    std::vector<char> vecItems = Buffer(strItems);
    // The check runs on a copy of its own, so a refused item throws before the format in use is
    // touched.
    UTL::AsciiStringSplitterC oCheck(vecItems.data(), "/,");
    oCheck.Split(true, ANY_NUMBER_OF_ITEMS);
    for (int i = 0; i < oCheck.GetCount(); ++i)
    {
        if (!FieldDescriptorC::IsValidItem(oCheck.GetField(i)))
        {
            Fail(12, m_pFile != nullptr ? m_pFile->GetLineNumber() : 0,
                 "the format item \"" + std::string(oCheck.GetField(i)) + "\" has no type I, A, X, F, D or E");
        }
    }
    if (oCheck.GetCount() == 0)
    {
        return;
    }
    // The splitter works on this member buffer until the next format record, so it must be handed
    // the new address whenever the buffer is replaced.
    m_vecFormat = Buffer(strItems);
    m_oFormatSplitter.SetText(m_vecFormat.data());
    m_oFormatSplitter.Split(true, ANY_NUMBER_OF_ITEMS);
}

// Finds an option by number. A plain field takes the running number, one written n=value sets it,
// and the next field counts on from there: in MC10,7=6,0.5 the label is option 1, 6 is option 7
// and 0.5 is option 8. The first match wins, and null means the option is not given. The pointer
// leads into the header's buffer and lasts until the next ReadHeader.
const char* StringlineReaderC::Option(int nOption) const
{
    int nRunning = 1;
    for (int i = 0; i < m_oHeaderSplitter.GetCount(); ++i)
    {
        const char* pszField = m_oHeaderSplitter.GetField(i);
        const char* pszEquals = std::strchr(pszField, '=');
        if (pszEquals != nullptr)
        {
            const std::optional<long> oNumber = IO::ParseInteger(std::string_view(pszField, pszEquals - pszField));
            if (!oNumber || *oNumber < 1 || *oNumber > 99)
            {
                Fail(8, m_nHeaderLine, "the string header field \"" + std::string(pszField) + "\" names no option");
            }
            nRunning = static_cast<int>(*oNumber);
            if (nRunning == nOption)
            {
                return pszEquals + 1;
            }
        }
        else if (nRunning == nOption)
        {
            return pszField;
        }
        ++nRunning;
    }
    return nullptr;
}

double StringlineReaderC::NumberOption(int nOption) const
{
    const char* pszValue = Option(nOption);
    if (pszValue == nullptr || std::string_view(pszValue).find_first_not_of(" \t") == std::string_view::npos)
    {
        return 0.0;
    }
    const std::optional<double> oValue = IO::ParseNumber(std::string_view(pszValue));
    if (!oValue)
    {
        Fail(8, m_nHeaderLine,
             "option " + std::to_string(nOption) + " \"" + pszValue + "\" of string " + m_strLabel + " is no number");
    }
    return *oValue;
}

bool StringlineReaderC::ReadHeader(const char* pszText)
{
    m_nHeaderLine = m_pFile != nullptr ? m_pFile->GetLineNumber() : 0;
    m_vecHeader = Buffer(pszText != nullptr ? pszText : "");
    m_oHeaderSplitter.SetText(m_vecHeader.data());
    m_oHeaderSplitter.Split(true, HEADER_FIELDS);
    const char* pszLabel = Option(1);
    if (pszLabel == nullptr)
    {
        return false;
    }
    // The label is set before the number options are read, as their messages name it.
    m_strLabel = std::string(pszLabel).substr(0, 4);
    // The options stay in the file's unit, as the records do: the builders convert both.
    m_dEndY = NumberOption(9);
    m_dEndX = NumberOption(8);
    if (const char* pszLayout = Option(7))
    {
        const std::optional<long> oLayout = IO::ParseInteger(pszLayout);
        if (!oLayout)
        {
            Fail(8, m_nHeaderLine, "option 7 \"" + std::string(pszLayout) + "\" of string " + m_strLabel + " is no integer");
        }
        // The last two digits give the number of fields per record: 106 gives 6. With 00, or with
        // no option 7 at all, the count stays as the string before left it.
        const int nFields = static_cast<int>(*oLayout % 100);
        if (nFields > 0)
        {
            m_nFieldCount = nFields > MAX_FIELDS ? 5 : nFields;
        }
    }
    m_dOffsetY = NumberOption(6);
    m_dOffsetX = NumberOption(5);
    m_dDefaultHeight = NumberOption(4);
    // The texts are views of the last record read, which does not outlast the next one.
    for (FieldDescriptorC& oField : m_aFields)
    {
        oField.SetText("");
    }
    return true;
}

// Deals the format items out to the string's fields. When the items run out before the fields do,
// the last item is used again: with 2F10.3,3F8.2 and six fields, fields 1 and 2 are 10 wide, 3 to
// 5 are 8 wide, and so is field 6.
void StringlineReaderC::ApplyFormat()
{
    m_oFormatSplitter.Rewind(false);
    const char* pszItem = nullptr;
    FieldDescriptorC oScratch;
    for (int nField = 0; nField < m_nFieldCount;)
    {
        if (m_oFormatSplitter.Next())
        {
            pszItem = m_oFormatSplitter.Current();
        }
        if (!oScratch.Parse(pszItem))
        {
            // An item that Parse turns down uses up one field, which keeps the descriptor it had;
            // moving on here also lets the loop end.
            ++nField;
            continue;
        }
        for (int k = 0; k < oScratch.GetCount() && nField < m_nFieldCount; ++k, ++nField)
        {
            m_aFields[nField].Parse(pszItem);
            // A field without a width takes nothing of a line: its record would run on to
            // the end of the file.
            if (m_aFields[nField].GetWidth() == 0)
            {
                Fail(12, m_nHeaderLine,
                     "field " + std::to_string(nField + 1) + " of string " + m_strLabel + " has the format item \"" +
                         pszItem + "\", which gives it no width");
            }
        }
    }
}

// Fills all fields of one record, which may run over several lines. With six fields of width 10
// and a first line of 40 characters, four fields come from that line and the fifth begins on the
// next line that is not blank. Text behind the last field is ignored.
int StringlineReaderC::ReadRecord()
{
    UTL_VERIFY(m_pFile->IsOpen() == true);
    UTL_VERIFY(m_nFieldCount <= 12);
    // Every field is given its text below: lines are read until the last one has its own.
    // A record of several lines is kept whole, the fields cut from it once it is; a record
    // of one line, as most are, is cut from the line where the file holds it.
    m_strRecord.clear();
    std::string_view strRecord;
    // Where each field's text begins in the record and how long it is. Left unset, as a
    // pair's zeros would cost more than a short record's cutting: only those filled are read.
    struct SpanS
    {
        size_t First;
        size_t Length;
    };
    std::array<SpanS, MAX_FIELDS> aSpans;
    int nFilled = 0;
    while (nFilled < m_nFieldCount)
    {
        const char* pszLine = m_pFile->ReadLine();
        if (pszLine == nullptr)
        {
            Fail(8, m_pFile->GetLineNumber(), "the file ends inside a record of string " + m_strLabel);
        }
        const std::string_view strLine(pszLine);
        // A line of blanks is as empty as an empty one: read as a record it would end the string.
        if (IsBlank(strLine))
        {
            continue;
        }
        // Fields are noted as offsets into the whole record, not as views, because appending a
        // line can move the text of m_strRecord.
        const size_t nBase = strRecord.size();
        size_t nPosition = 0;
        while (nFilled < m_nFieldCount && nPosition < strLine.size())
        {
            FieldDescriptorC& oField = m_aFields[nFilled];
            const size_t nWidth = static_cast<size_t>(std::max(oField.GetWidth(), 0));
            // A field cut short by the line's end takes what is left: width 10 at position 35 of
            // 40 characters gives 5. The next field then starts on a new line.
            aSpans[nFilled++] = {nBase + nPosition, std::min(nWidth, strLine.size() - nPosition)};
            oField.SetLine(m_pFile->GetLineNumber());
            nPosition += nWidth;
        }
        // The line's text lasts only until the next line is read.
        if (nBase == 0 && nFilled == m_nFieldCount)
        {
            strRecord = strLine;
        }
        else
        {
            m_strRecord.append(strLine);
            strRecord = m_strRecord;
        }
    }
    for (int i = 0; i < nFilled; ++i)
    {
        m_aFields[i].SetText(strRecord.substr(aSpans[i].First, aSpans[i].Length));
    }
    return nFilled;
}

// nField counts from 1, as the messages do. A blank field counts as 0.
double StringlineReaderC::FieldNumber(int nField) const
{
    const FieldDescriptorC& oField = m_aFields[nField - 1];
    const std::string_view strText = oField.GetText();
    // The blanks before the number are passed once, here.
    const size_t nFirst = FirstNotBlank(strText);
    if (nFirst == strText.size())
    {
        return 0.0;
    }
    double dValue = 0.0;
    if (!IO::ParseNumber(strText.substr(nFirst), dValue))
    {
        Fail(8, oField.GetLine(),
             "field " + std::to_string(nField) + " \"" + std::string(strText) + "\" of string " + m_strLabel + " is no number");
    }
    return dValue;
}

// Reads one record into the segment; false when it is the end record, the one whose first two
// fields equal options 8 and 9, or 0 and 0 when these are not given. The comparison uses the
// fields as they stand, before the offsets are added.
bool StringlineReaderC::Decode(SegmentS& oSegment)
{
    const int nFilled = ReadRecord();
    const unsigned int nLine = m_pFile->GetLineNumber();
    const double dField1 = nFilled >= 1 ? FieldNumber(1) : 0.0;
    const double dField2 = nFilled >= 2 ? FieldNumber(2) : 0.0;
    if (nFilled < 2 || (std::fabs(dField1 - m_dEndX) < SAME_VALUE && std::fabs(dField2 - m_dEndY) < SAME_VALUE))
    {
        m_dEndRecordX = dField1 + m_dOffsetX;
        m_nEndLine = nLine;
        return false;
    }
    const double dHeight = m_nFieldCount >= 3 ? FieldNumber(3) : m_dDefaultHeight;
    // Two negative signs together are turned: without offsets, (-10, -20) becomes (10, 20). A
    // single negative sign passes through, for IsBreak to find.
    if (dField1 < 0.0 && dField2 < 0.0)
    {
        oSegment.Point.Set(-(dField1 + m_dOffsetX), -(dField2 + m_dOffsetY), dHeight);
    }
    else
    {
        oSegment.Point.Set(dField1 + m_dOffsetX, dField2 + m_dOffsetY, dHeight);
    }
    oSegment.Line = nLine;
    if (m_nFieldCount >= 6)
    {
        oSegment.Chainage = FieldNumber(4);
        oSegment.Parameter = FieldNumber(5);
        const double dRadius = FieldNumber(6);
        // 999999.9 in field 6 stands for no radius and goes on as 0.001; a radius of 0 passes
        // unchanged.
        oSegment.Radius = std::fabs(dRadius - NO_RADIUS) < SAME_VALUE ? STRAIGHT_RADIUS : dRadius;
    }
    if (m_nFieldCount >= 7)
    {
        oSegment.Grade = FieldNumber(7);
    }
    if (m_nFieldCount >= 9)
    {
        oSegment.HzConnection = ConnectionOf(m_aFields[8].GetText());
        oSegment.VtConnection = m_nFieldCount >= 10 ? ConnectionOf(m_aFields[9].GetText()) : C_None;
    }
    return true;
}

// Finds the first two points that lie apart in plan. Records that repeat the first point are
// dropped. False means the end record came before a second point was found, so the string is used
// up and the file can be read on.
bool StringlineReaderC::GetStarted(SegmentS& oOlder, SegmentS& oNewer)
{
    oNewer = SegmentS();
    bool bFirst = true;
    // Decode gives a record every field the string's layout has; the others keep their
    // defaults, so that one segment serves all the string's records.
    for (SegmentS oSegment; Decode(oSegment);)
    {
        if (bFirst)
        {
            oOlder = oSegment;
            bFirst = false;
        }
        else if (IsApart(oOlder.Point, oSegment.Point, 0.0))
        {
            oNewer = oSegment;
            return true;
        }
    }
    return false;
}

// Shifts the window by one point and drops records within 0.0000001 of the newer one. At the end
// record both points stay as they are, which leaves the last point in oNewer for the caller to
// finish with.
bool StringlineReaderC::MoveOn(SegmentS& oOlder, SegmentS& oNewer)
{
    for (SegmentS oSegment; Decode(oSegment);)
    {
        if (IsApart(oNewer.Point, oSegment.Point, DISTINCT))
        {
            oOlder = oNewer;
            oNewer = oSegment;
            return true;
        }
    }
    return false;
}

// A break is marked by signs: negative X on the point before it, negative Y on the point after.
// (-100, 50) followed by (120, -60) means a line ending at (100, 50) and a new one beginning at
// (120, 60); the callers turn the signs back before they hand the points over.
bool StringlineReaderC::IsBreak(const SegmentS& oOlder, const SegmentS& oNewer)
{
    return oOlder.Point.GetX() < 0.0 && oNewer.Point.GetY() < 0.0;
}

bool StringlineReaderC::StartFailed() const
{
    UTL::Log::Instance().Message(MSG_ONE_POINT);
    return false;
}

void StringlineReaderC::Require(bool bBuilt, const SegmentS& oSegment, const char* pszWhat) const
{
    if (!bBuilt)
    {
        Fail(12, oSegment.Line, "string " + m_strLabel + ": " + pszWhat + " cannot be built");
    }
}

bool StringlineReaderC::ReadString(CNV::FileC& oFile, CNV::AlignmentElmC& rAlignment)
{
    UTL_VERIFY(rAlignment.GetPathCount() == 0);
    UTL_VERIFY(rAlignment.GetSegmentCount() == 0);
    UTL_VERIFY(rAlignment.GetVerticalAlignment().GetSegmentCount() == 0);
    m_pFile = &oFile;
    if (m_oFormatSplitter.GetCount() == 0)
    {
        // Without field widths every record would run on to the end of the file.
        Fail(12, m_nHeaderLine, "string " + m_strLabel + " comes before any format record");
    }
    // Done for each string, as its header may have changed the number of fields.
    ApplyFormat();
    rAlignment.SetName(IO::FromFileText(m_strLabel));
    UTL_VERIFY(oFile.IsOpen() == true);
    if (m_nFieldCount >= 2 && m_nFieldCount <= 5)
    {
        return ReadPointString(rAlignment);
    }
    if (m_nFieldCount >= 6 && m_nFieldCount <= 11)
    {
        return ReadChainageString(rAlignment);
    }
    if (m_nFieldCount == 12)
    {
        return ReadGeometryString(rAlignment);
    }
    Fail(12, m_nHeaderLine, "string " + m_strLabel + " has no record layout (option 7)");
}

// Builds a multipoint line from points without chainage. A point is handed over one step late,
// once its successor is known: for A, B, break, C, D the calls are AddFirst A, AddEnd B, AddFirst
// C, AddEnd D.
bool StringlineReaderC::ReadPointString(CNV::AlignmentElmC& rAlignment)
{
    CNV::MultipointAlignmentBuilderC oAlgBuilder(&rAlignment, m_nUnit);
    SegmentS oSegment[2];
    if (!GetStarted(oSegment[0], oSegment[1]))
    {
        return StartFailed();
    }
    bool bBreak = IsBreak(oSegment[0], oSegment[1]);
    // A break in the first pair drops the first point: the string then starts with the second one,
    // which the loop adds as a first point.
    if (bBreak)
    {
        oSegment[1].Point.SetY(-oSegment[1].Point.GetY());
    }
    else
    {
        UTL_VERIFY(oAlgBuilder.AddFirst(oSegment[0].Point, true, NoChainage()));
    }
    while (MoveOn(oSegment[0], oSegment[1]))
    {
        if (IsBreak(oSegment[0], oSegment[1]))
        {
            oSegment[0].Point.SetX(-oSegment[0].Point.GetX());
            UTL_VERIFY(oAlgBuilder.AddEnd(oSegment[0].Point));
            // Turned now, as the next round hands this point over as the first of the new line.
            oSegment[1].Point.SetY(-oSegment[1].Point.GetY());
            bBreak = true;
        }
        else if (bBreak)
        {
            UTL_VERIFY(oAlgBuilder.AddFirst(oSegment[0].Point, true, NoChainage()));
            bBreak = false;
        }
        else
        {
            UTL_VERIFY(oAlgBuilder.Add(oSegment[0].Point));
        }
    }
    // After a break at the very end the last point would begin a line with no second point, so it
    // is left out.
    if (!bBreak)
    {
        // The last point has no successor for IsBreak. Its negative X is turned when the end
        // record's X, offset included, is below 0.00001: -100 before an end record at 0 becomes
        // 100.
        if (oSegment[1].Point.GetX() < 0.0 && m_dEndRecordX < SAME_VALUE)
        {
            oSegment[1].Point.SetX(-oSegment[1].Point.GetX());
        }
        UTL_VERIFY(oAlgBuilder.AddEnd(oSegment[1].Point));
    }
    return true;
}

// Builds straight elements by chainage in plan, and a profile from the heights at the same
// chainages. Inside the loop the two points beside a break go to the plan alone, so the profile
// runs on from the point before them to the one after.
bool StringlineReaderC::ReadChainageString(CNV::AlignmentElmC& rAlignment)
{
    CNV::HorizontalAlignmentBuilderC oHz(&rAlignment, m_nUnit);
    CNV::VerticalAlignmentBuilderC oVt(&rAlignment, m_nUnit);
    SegmentS oSegment[2];
    if (!GetStarted(oSegment[0], oSegment[1]))
    {
        return StartFailed();
    }
    double dZero = 0.0;
    const auto Hz = [&](bool bFirst, SegmentS& oRecord) {
        double dNone = 0.0;
        return bFirst ? oHz.AddFirstTangent(GMP::GeometryBaseC::GT_LineSegment, oRecord.Point, oRecord.Chainage, dZero, dNone)
                      : oHz.AddTangent(GMP::GeometryBaseC::GT_LineSegment, oRecord.Point, oRecord.Chainage, dZero, dNone);
    };
    const auto Vt = [&](bool bFirst, SegmentS& oRecord) {
        double dHeight = oRecord.Point.GetZ();
        double dGrade = 0.0;
        double dRadius = 0.0;
        return bFirst ? oVt.AddFirstTangent(oRecord.Chainage, dHeight, dGrade, dRadius)
                      : oVt.AddTangent(oRecord.Chainage, dHeight, dGrade, dRadius);
    };
    bool bBreak = IsBreak(oSegment[0], oSegment[1]);
    SegmentS& oFirst = bBreak ? oSegment[1] : oSegment[0];
    if (bBreak)
    {
        oSegment[1].Point.SetY(-oSegment[1].Point.GetY());
    }
    Require(Hz(true, oFirst) && Vt(true, oFirst), oFirst, "the first point");
    while (MoveOn(oSegment[0], oSegment[1]))
    {
        if (IsBreak(oSegment[0], oSegment[1]))
        {
            oSegment[0].Point.SetX(-oSegment[0].Point.GetX());
            Require(Hz(false, oSegment[0]), oSegment[0], "the plan");
            oSegment[1].Point.SetY(-oSegment[1].Point.GetY());
            bBreak = true;
        }
        else if (bBreak)
        {
            Require(Hz(true, oSegment[0]), oSegment[0], "the plan");
            bBreak = false;
        }
        else
        {
            Require(Hz(false, oSegment[0]), oSegment[0], "the plan");
            Require(Vt(false, oSegment[0]), oSegment[0], "the profile");
        }
    }
    if (!bBreak)
    {
        Require(Hz(false, oSegment[1]), oSegment[1], "the plan");
        Require(Vt(false, oSegment[1]), oSegment[1], "the profile");
    }
    return true;
}

// The connection codes decide what the records after the first add: the plan code gives the
// element that begins there, and a record without a plan or profile code adds nothing to that one.
// Fields 8, 11 and 12 are read over without being used.
bool StringlineReaderC::ReadGeometryString(CNV::AlignmentElmC& rAlignment)
{
    CNV::HorizontalAlignmentBuilderC oHz(&rAlignment, m_nUnit);
    CNV::VerticalAlignmentBuilderC oVt(&rAlignment, m_nUnit);
    SegmentS oSegment[2];
    if (!GetStarted(oSegment[0], oSegment[1]))
    {
        return StartFailed();
    }
    const auto Hz = [&](bool bFirst, SegmentS& oRecord) {
        const int nKind = ElementKindOf(oRecord.HzConnection);
        return bFirst ? oHz.AddFirstTangent(nKind, oRecord.Point, oRecord.Chainage, oRecord.Radius, oRecord.Parameter)
                      : oHz.AddTangent(nKind, oRecord.Point, oRecord.Chainage, oRecord.Radius, oRecord.Parameter);
    };
    const auto Vt = [&](bool bFirst, SegmentS& oRecord) {
        double dHeight = oRecord.Point.GetZ();
        double dRadius = 0.0;
        return bFirst ? oVt.AddFirstTangent(oRecord.Chainage, dHeight, oRecord.Grade, dRadius)
                      : oVt.AddTangent(oRecord.Chainage, dHeight, oRecord.Grade, dRadius);
    };
    if (oSegment[0].HzConnection != C_NoneToArc && oSegment[0].HzConnection != C_NoneToStraight)
    {
        Fail(12, oSegment[0].Line, "string " + m_strLabel + ": the first record starts no element (PB or PBT)");
    }
    bool bBreak = IsBreak(oSegment[0], oSegment[1]);
    // A first record without height starts the profile at the second, which is then handed
    // over once only.
    bool bVtTaken = false;
    if (bBreak)
    {
        oSegment[1].Point.SetY(-oSegment[1].Point.GetY());
        Require(Hz(true, oSegment[1]) && Vt(true, oSegment[1]), oSegment[1], "the first point");
    }
    else
    {
        Require(Hz(true, oSegment[0]), oSegment[0], "the first point");
        // With records P0 without height, P1 and P2, the profile starts at P1 and bVtTaken is set,
        // so the first round of the loop does not hand P1 over again. The plan still starts at P0.
        const bool bNoHeight = CNV::AlignmentElmC::IsNullHeight(oSegment[0].Point.GetZ());
        if (bNoHeight && oSegment[0].VtConnection != C_None)
        {
            Fail(12, oSegment[0].Line, "string " + m_strLabel + ": the first record has a profile code but no height");
        }
        SegmentS& oVtFirst = bNoHeight ? oSegment[1] : oSegment[0];
        Require(Vt(true, oVtFirst), oVtFirst, "the profile");
        bVtTaken = bNoHeight;
    }
    // True means go on: the record was taken already, has no profile code, or was added. The mark
    // is used up by the first call.
    const auto NextVt = [&](SegmentS& oRecord) {
        const bool bTaken = bVtTaken;
        bVtTaken = false;
        return bTaken || oRecord.VtConnection == C_None || Vt(false, oRecord);
    };
    while (MoveOn(oSegment[0], oSegment[1]))
    {
        if (IsBreak(oSegment[0], oSegment[1]))
        {
            oSegment[0].Point.SetX(-oSegment[0].Point.GetX());
            Require(oSegment[0].HzConnection == C_None || Hz(false, oSegment[0]), oSegment[0], "the plan");
            oSegment[1].Point.SetY(-oSegment[1].Point.GetY());
            bBreak = true;
        }
        else if (bBreak)
        {
            Require(oSegment[0].HzConnection == C_None || Hz(true, oSegment[0]), oSegment[0], "the plan");
            bBreak = false;
        }
        else
        {
            Require(oSegment[0].HzConnection == C_None || Hz(false, oSegment[0]), oSegment[0], "the plan");
            Require(NextVt(oSegment[0]), oSegment[0], "the profile");
        }
        // The mark concerns only the first round, also when that round met a break and did not
        // call NextVt.
        bVtTaken = false;
    }
    if (!bBreak)
    {
        if (oSegment[1].HzConnection != C_ArcToNone && oSegment[1].HzConnection != C_StraightToNone)
        {
            Fail(12, oSegment[1].Line, "string " + m_strLabel + ": the last record ends no element (PA or PAT)");
        }
        Require(oSegment[1].HzConnection == C_None || Hz(false, oSegment[1]), oSegment[1], "the plan");
        Require(NextVt(oSegment[1]), oSegment[1], "the profile");
    }
    return true;
}
} // namespace GEN
