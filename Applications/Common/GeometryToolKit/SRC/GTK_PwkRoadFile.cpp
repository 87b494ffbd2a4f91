/*
 * Reads fixed-width road records from a file through a byte buffer and turns their words into
 * text, integers and metres. ReadRecords drives a read: it opens the file, gives the first line to
 * a header callback and the following lines to a record callback. The word functions build on one
 * another, from FindWord through GetWordValue and GetWordLong to GetWordDouble and GetWordMetres,
 * and a step that fails leaves its reason in m_strFault. The Show functions log that reason and
 * name the file and line, so they have to run before Close empties the names.
 */
#include "GTK_PwkRoadFile.h"

#include "GTK_Reference2D.h"

#include "ABL/MessageBoxC.h"
#include "IO/FileServices.h"
#include "UTL/Report.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace GTK
{
namespace
{
// A message box takes a MSG_ number together with the TXT_ number of its text, so the two
// constants of a pair belong together. TXT_LOCATION has no message of its own: ShowGeometryError
// appends it to the geometry text.
constexpr long TEXT_MODULE = 10010;
constexpr long BOX_KIND = 0;
constexpr long MSG_OPEN = 8133;
constexpr unsigned long TXT_OPEN = 8711;
constexpr long MSG_HEADER = 8134;
constexpr unsigned long TXT_HEADER = 8712;
constexpr long MSG_DATA = 8135;
constexpr unsigned long TXT_DATA = 8713;
constexpr long MSG_GEOMETRY = 8131;
constexpr unsigned long TXT_GEOMETRY = 8664;
constexpr unsigned long TXT_LOCATION = 8714;
constexpr size_t BUFFER_SIZE = 1 << 16;
constexpr char CTRL_Z = 26;
constexpr size_t WIDTH_PWK8 = 16;
constexpr size_t WIDTH_PWK16 = 24;
// Offsets within a word: the unit digit, the sign that starts the value.
constexpr size_t UNIT_OFFSET = 5;
constexpr size_t VALUE_OFFSET = 6;
constexpr double FEET_PER_METRE = 3.28083333333;
// The largest coordinate, chainage or radius of a road design.
constexpr double MAX_LENGTH = 1.0e8;

// The index in this table is the position that WordE and UNIT_WORDS use. A number inserted in the
// middle shifts the positions after it, and those constants would then name other words.
constexpr int WORD_NUMBERS[] = {11, 12, 13, 18, 19, 21, 22, 24, 25, 27, 28, 31, 32, 33, 34, 35, 36,
                                37, 38, 39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51, 52, 58, 59, 71,
                                72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88};
// Words 81, 82, 83, 35 and 36, whose unit digit is the line's.
constexpr int UNIT_WORDS[] = {42, 43, 44, 15, 16};

struct LayoutS
{
    size_t nFirst; // offset of the first word
    size_t nWidth;
};

// Words start at offsets 0, 16, 32 without a star and at 1, 25, 49 after one. An empty line takes
// the narrow layout.
LayoutS LayoutOf(std::string_view strLine)
{
    if (!strLine.empty() && strLine.front() == '*')
    {
        return {1, WIDTH_PWK16};
    }
    return {0, WIDTH_PWK8};
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

GtkPwkRoadFileC::GtkPwkRoadFileC() = default;

GtkPwkRoadFileC::~GtkPwkRoadFileC()
{
    Close();
}

// A file still open is closed first, so one object can read several files in turn. An empty path
// fails without a message box, a file that cannot be opened shows one.
bool GtkPwkRoadFileC::Open(const StringC& strPath)
{
    UTL_VERIFY(!strPath.IsEmpty());
    Close();
    if (strPath.IsEmpty())
    {
        return false;
    }
    // Binary mode hands CR and Ctrl-Z bytes on unchanged; ReadLine deals with both itself.
    m_pFile = std::fopen(IO::ToNativePath(strPath).c_str(), "rb");
    if (m_pFile == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(UTL::LOG_Error, "road file %s cannot be opened\n", strPath.ToUtf8().c_str());
        ABL::MessageBoxC oBox(BOX_KIND, MSG_OPEN, TEXT_MODULE, TXT_OPEN);
        oBox.AddArgument(strPath);
        oBox.Run();
        return false;
    }
    m_strPath = strPath;
    // The name is what follows the last separator of either kind: roads\north/a1.txt gives a1.txt.
    // A path without a separator is its own name.
    const std::wstring& strWide = strPath.Std();
    const size_t nSeparator = strWide.find_last_of(L"\\/");
    m_strName = nSeparator == std::wstring::npos ? strPath : StringC(strWide.substr(nSeparator + 1));
    m_vecBuffer.resize(BUFFER_SIZE);
    // Equal position and fill mean an used-up buffer, which makes the first ReadLine fetch data.
    m_nBufferPos = 0;
    m_nBufferFill = 0;
    m_ulLine = 0;
    return true;
}

// May be called repeatedly. The path and name are lost here, while the line number and the fault
// stay readable.
void GtkPwkRoadFileC::Close()
{
    if (m_pFile == nullptr)
    {
        return;
    }
    std::fclose(m_pFile);
    m_pFile = nullptr;
    m_strPath.Empty();
    m_strName.Empty();
}

// Overwrites the buffer, so it may be called only when the bytes in it are used up. The end of the
// file and a read error both give false.
bool GtkPwkRoadFileC::FillBuffer()
{
    m_nBufferPos = 0;
    m_nBufferFill = std::fread(m_vecBuffer.data(), 1, m_vecBuffer.size(), m_pFile);
    return m_nBufferFill > 0;
}

// A line may span several buffers: its pieces are appended until a line end turns up. The line
// number rises with each call on an open file, also with the one that meets the end.
size_t GtkPwkRoadFileC::ReadLine(std::string& strLine)
{
    strLine.clear();
    if (m_pFile == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    ++m_ulLine;
    for (;;)
    {
        // A last line without a line end is returned here with what has been gathered so far.
        if (m_nBufferPos == m_nBufferFill && !FillBuffer())
        {
            return strLine.size();
        }
        // The plain characters up to the next line end or end-of-file mark in one run: a
        // reference of 65,000 records is read a character at a time otherwise.
        const char* pFrom = m_vecBuffer.data() + m_nBufferPos;
        const char* pEnd = m_vecBuffer.data() + m_nBufferFill;
        const char* pStop = pFrom;
        while (pStop != pEnd && *pStop != '\n' && *pStop != '\r' && *pStop != CTRL_Z)
        {
            ++pStop;
        }
        strLine.append(pFrom, pStop);
        m_nBufferPos += static_cast<size_t>(pStop - pFrom);
        if (pStop == pEnd)
        {
            continue;
        }
        // Ctrl-Z matches neither test below, so the line goes on after it: AB, Ctrl-Z, CD comes
        // back as ABCD.
        const char c = m_vecBuffer[m_nBufferPos++];
        if (c == '\n')
        {
            return strLine.size();
        }
        if (c == '\r')
        {
            // When CR is the last byte in the buffer, the next block is fetched to look for its
            // LF. Otherwise that LF would count as an empty line, which ends ReadRecords.
            if ((m_nBufferPos < m_nBufferFill || FillBuffer()) && m_vecBuffer[m_nBufferPos] == '\n')
            {
                ++m_nBufferPos;
            }
            return strLine.size();
        }
    }
}

size_t GtkPwkRoadFileC::ReadFirstLine(std::string& strLine)
{
    strLine.clear();
    if (m_pFile == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    std::rewind(m_pFile);
    // Discards what was read ahead; without this ReadLine would go on with old bytes despite the
    // rewind.
    m_nBufferPos = 0;
    m_nBufferFill = 0;
    m_ulLine = 0;
    return ReadLine(strLine);
}

int GtkPwkRoadFileC::GetWordNumber(int nPosition)
{
    constexpr int COUNT = static_cast<int>(std::size(WORD_NUMBERS));
    return nPosition >= 0 && nPosition < COUNT ? WORD_NUMBERS[nPosition] : 0;
}

// Compares at word starts only, so the same two digits inside a value are not taken for a word
// number. With a repeated number the first word wins.
std::optional<size_t> GtkPwkRoadFileC::FindWord(std::string_view strLine, int nPosition)
{
    const int nNumber = GetWordNumber(nPosition);
    const char cTens = static_cast<char>('0' + nNumber / 10);
    const char cUnits = static_cast<char>('0' + nNumber % 10);
    const LayoutS oLayout = LayoutOf(strLine);
    for (size_t nStart = oLayout.nFirst; nStart + 1 < strLine.size(); nStart += oLayout.nWidth)
    {
        if (strLine[nStart] == cTens && strLine[nStart + 1] == cUnits)
        {
            return nStart;
        }
    }
    return std::nullopt;
}

// For a 16-character word at offset 16 the field ends at 31 and the value covers 22 to 30, a sign
// and eight digits. For a 24-character word at offset 1 it covers 7 to 23, a sign and sixteen
// digits.
std::optional<std::string_view> GtkPwkRoadFileC::GetWordValue(std::string_view strLine, int nPosition)
{
    const std::optional<size_t> onStart = FindWord(strLine, nPosition);
    if (!onStart)
    {
        SetFault("word " + std::to_string(GetWordNumber(nPosition)) + " is missing");
        return std::nullopt;
    }
    const size_t nFieldEnd = *onStart + LayoutOf(strLine).nWidth - 1;
    // The closing blank may be absent in the last word: a single narrow word is complete with 15
    // characters.
    if (strLine.size() < nFieldEnd)
    {
        SetFault("word " + std::to_string(GetWordNumber(nPosition)) + " is cut short by the end of the line");
        return std::nullopt;
    }
    if (strLine.size() > nFieldEnd && strLine[nFieldEnd] != ' ')
    {
        SetFault("the value of word " + std::to_string(GetWordNumber(nPosition)) + " runs past its word");
        return std::nullopt;
    }
    std::string_view strValue = strLine.substr(*onStart + VALUE_OFFSET, nFieldEnd - *onStart - VALUE_OFFSET);
    return strValue.substr(0, strValue.find(' '));
}

// +0000A10 gives A10. A value of zeros gives an empty string, which differs from the missing
// result of an absent word.
std::optional<std::string> GtkPwkRoadFileC::GetWordText(std::string_view strLine, int nPosition)
{
    const std::optional<std::string_view> ostrValue = GetWordValue(strLine, nPosition);
    if (!ostrValue)
    {
        return std::nullopt;
    }
    const size_t nFirst = ostrValue->find_first_not_of("+0");
    return nFirst == std::string_view::npos ? std::string() : std::string(ostrValue->substr(nFirst));
}

// The whole value must be used up by the conversion, so 12A4 is refused rather than read as 12.
std::optional<int64_t> GtkPwkRoadFileC::GetWordLong(std::string_view strLine, int nPosition)
{
    const std::optional<std::string_view> ostrValue = GetWordValue(strLine, nPosition);
    if (!ostrValue)
    {
        return std::nullopt;
    }
    std::string_view strDigits = *ostrValue;
    const bool bNegative = !strDigits.empty() && strDigits.front() == '-';
    if (!strDigits.empty() && (strDigits.front() == '+' || strDigits.front() == '-'))
    {
        strDigits.remove_prefix(1);
    }
    uint64_t ullValue = 0;
    const char* pEnd = strDigits.data() + strDigits.size();
    const auto oResult = std::from_chars(strDigits.data(), pEnd, ullValue);
    // A negative number may have a magnitude one larger than the greatest positive one.
    const uint64_t ullLimit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (bNegative ? 1 : 0);
    if (strDigits.empty() || !IsDigit(strDigits.front()) || oResult.ptr != pEnd || oResult.ec != std::errc() ||
        ullValue > ullLimit)
    {
        SetFault("word " + std::to_string(GetWordNumber(nPosition)) + " holds no integer: \"" +
                 std::string(*ostrValue) + "\"");
        return std::nullopt;
    }
    if (bNegative)
    {
        // Subtracting one before the cast and again after the negation keeps the smallest 64-bit
        // integer from overflowing on the way.
        return ullValue == 0 ? 0 : -static_cast<int64_t>(ullValue - 1) - 1;
    }
    return static_cast<int64_t>(ullValue);
}

// The order of UNIT_WORDS decides, not the order in the line. The first of these words found
// settles the answer, even if the line ends before its unit digit.
char GtkPwkRoadFileC::GetUnitDigit(std::string_view strLine)
{
    for (const int nPosition : UNIT_WORDS)
    {
        const std::optional<size_t> onStart = FindWord(strLine, nPosition);
        if (onStart)
        {
            return *onStart + UNIT_OFFSET < strLine.size() ? strLine[*onStart + UNIT_OFFSET] : '.';
        }
    }
    return '.';
}

// With digit 7, a value of 12345 is 1.2345 feet, and the factor makes it about 0.3763 m. An
// unknown digit leaves both outputs untouched.
bool GtkPwkRoadFileC::GetUnitScale(char cUnitDigit, double& dScale, double& dFactor)
{
    switch (cUnitDigit)
    {
    case '0':
    case '1':
        dScale = 1000.0;
        break;
    case '6':
    case '7':
        dScale = 10000.0;
        break;
    case '8':
        dScale = 100000.0;
        break;
    default:
        return false;
    }
    dFactor = cUnitDigit == '1' || cUnitDigit == '7' ? 1.0 / FEET_PER_METRE : 1.0;
    return true;
}

// The scale comes from the line's unit digit, not from the digit of the word asked for: 12345 is
// 12.345 when that digit is 0.
std::optional<double> GtkPwkRoadFileC::GetWordDouble(std::string_view strLine, int nPosition)
{
    const std::optional<int64_t> onValue = GetWordLong(strLine, nPosition);
    if (!onValue)
    {
        return std::nullopt;
    }
    double dScale = 0.0;
    double dFactor = 0.0;
    if (!GetUnitScale(GetUnitDigit(strLine), dScale, dFactor))
    {
        SetFault(std::string("the unit digit \"") + GetUnitDigit(strLine) + "\" is not known");
        return std::nullopt;
    }
    return static_cast<double>(*onValue) / dScale;
}

std::optional<double> GtkPwkRoadFileC::GetWordMetres(std::string_view strLine, int nPosition)
{
    const std::optional<double> odValue = GetWordDouble(strLine, nPosition);
    double dScale = 0.0;
    double dFactor = 0.0;
    // The scale is looked up again for the factor, which GetWordDouble does not pass on.
    if (!odValue || !GetUnitScale(GetUnitDigit(strLine), dScale, dFactor))
    {
        return std::nullopt;
    }
    const double dMetres = *odValue * dFactor;
    if (!(std::fabs(dMetres) <= MAX_LENGTH))
    {
        SetFault("the value of word " + std::to_string(GetWordNumber(nPosition)) + " is out of range");
        return std::nullopt;
    }
    return dMetres;
}

StringC GtkPwkRoadFileC::DecodeText(const std::string& strBytes)
{
    if (StringC::IsUtf8(strBytes))
    {
        return StringC::FromUtf8(strBytes);
    }
    std::wstring strWide;
    strWide.reserve(strBytes.size());
    for (const char c : strBytes)
    {
        // The step through unsigned char keeps bytes above 127 in the Latin-1 range; a signed char
        // would be sign-extended, 0xE4 to a code far outside it.
        strWide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    }
    return StringC(strWide);
}

// The callbacks run while the file is open. The first result other than RR_Ok ends the read, and
// what the callbacks stored until then is not undone here.
bool GtkPwkRoadFileC::ReadRecords(const StringC& strPath, const std::function<bool(const std::string&)>& fnHeader,
                                  const std::function<RecordResultE(const std::string&)>& fnRecord)
{
    if (!Open(strPath))
    {
        return false;
    }
    std::string strLine;
    ReadFirstLine(strLine);
    if (!fnHeader(strLine))
    {
        ShowHeaderError();
        Close();
        return false;
    }
    while (ReadLine(strLine) > 0)
    {
        // Keeps the reason of an earlier record out of this one's log entry.
        m_strFault.clear();
        const RecordResultE eResult = fnRecord(strLine);
        if (eResult == RR_RecordError)
        {
            ShowDataError();
        }
        else if (eResult == RR_GeometryError)
        {
            ShowGeometryError();
        }
        if (eResult != RR_Ok)
        {
            Close();
            return false;
        }
    }
    Close();
    return true;
}

bool GtkPwkRoadFileC::IsEmptyTarget(const GtkReference2DC* poReference, const StringC& strFileName)
{
    if (poReference == nullptr || strFileName.IsEmpty() || !poReference->IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

// The keyword must be given without leading plus signs and zeros, as GetWordText strips them from
// the file's text. For an absent word the fault set by GetWordValue stands.
bool GtkPwkRoadFileC::HasKeyword(std::string_view strLine, int nPosition, const char* pszKeyword)
{
    const std::optional<std::string> ostrText = GetWordText(strLine, nPosition);
    if (ostrText && *ostrText != pszKeyword)
    {
        SetFault("word " + std::to_string(GetWordNumber(nPosition)) + " is \"" + *ostrText + "\", not " + pszKeyword);
    }
    return ostrText && *ostrText == pszKeyword;
}

bool GtkPwkRoadFileC::HasRoom(const GtkReference2DC& oReference)
{
    if (oReference.GetSegmentCount() < GtkReference2DC::MAX_SEGMENTS)
    {
        return true;
    }
    SetFault("a reference holds at most " + std::to_string(GtkReference2DC::MAX_SEGMENTS) + " elements");
    return false;
}

StringC GtkPwkRoadFileC::LineText() const
{
    return StringC::Format(L"%lu", m_ulLine);
}

void GtkPwkRoadFileC::LogFault(const char* pszKind) const
{
    UTL_LOG(UTL::LOG_Error, "road file %s, line %lu: %s: %s\n", m_strPath.ToUtf8().c_str(), m_ulLine, pszKind,
            m_strFault.c_str());
}

void GtkPwkRoadFileC::ShowHeaderError()
{
    LogFault("header error");
    ABL::MessageBoxC oBox(BOX_KIND, MSG_HEADER, TEXT_MODULE, TXT_HEADER);
    oBox.AddArgument(m_strName);
    oBox.AddArgument(LineText());
    oBox.Run();
}

void GtkPwkRoadFileC::ShowDataError()
{
    LogFault("record error");
    ABL::MessageBoxC oBox(BOX_KIND, MSG_DATA, TEXT_MODULE, TXT_DATA);
    oBox.AddArgument(m_strName);
    oBox.AddArgument(LineText());
    oBox.Run();
}

void GtkPwkRoadFileC::ShowGeometryError()
{
    LogFault("geometry error");
    // The message of an unusable geometry, told where in the file it is.
    GUI::MessageDialogC oBox(BOX_KIND);
    oBox.SetMessageId(BOX_KIND, MSG_GEOMETRY);
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.SetText(StringC(TEXT_MODULE, TXT_GEOMETRY) + StringC(L"\n") +
                 StringC::InsertArguments(StringC(TEXT_MODULE, TXT_LOCATION), {m_strName, LineText()}));
    oBox.Run();
}
} // namespace GTK
