/*
 * Wraps a wide string and gives it UTF-8 conversion, printf-style formatting, trimming, matching
 * and text lookup in TextDatabaseC. Bytes are decoded one code point at a time by DecodeUtf8 and
 * written by AppendUtf8; both turn invalid input into U+FFFD instead of failing. FormatV walks the
 * format text: ReadConversion parses one conversion and FormatConversion picks the formatter by
 * its letter. Both draw on the same argument list, so they must take arguments in the order the
 * format names them. Numbers go through snprintf, while texts and characters are cut and padded
 * here.
 */
#include "Common/StringC.h"

#include "Common/TextDatabaseC.h"
#include "HAL/WideStrings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <ostream>
#include <utility>
#include <vector>

StringC::StringC(const wchar_t* pszText) : m_str(pszText ? pszText : L"") {}

StringC::StringC(std::wstring strText) : m_str(std::move(strText)) {}

// Takes the text as the database has it now; a later change there does not reach this string.
StringC::StringC(long lApplType, unsigned long ulToken)
    : m_str(TextDatabaseC::Instance().Get(lApplType, ulToken))
{
}

namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The lead byte tells the length and each further byte carries six bits: U+20AC becomes E2 82 AC.
// Surrogates and values above 0x10FFFF have no UTF-8 form and are written as U+FFFD.
void AppendUtf8(std::string& strOut, char32_t c)
{
    if (IsSurrogate(c) || c > 0x10FFFF)
    {
        c = REPLACEMENT;
    }
    if (c < 0x80)
    {
        strOut += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        strOut += static_cast<char>(0xC0 | (c >> 6));
        strOut += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        strOut += static_cast<char>(0xE0 | (c >> 12));
        strOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        strOut += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        strOut += static_cast<char>(0xF0 | (c >> 18));
        strOut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        strOut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        strOut += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One code point from i on; a malformed, overlong, surrogate or out-of-range sequence
// gives the replacement character and moves past its first byte only.
char32_t DecodeUtf8(std::string_view strText, size_t& i)
{
    // The caller must make sure that i is inside the text. The step past this byte is kept even on
    // failure, so loops over the text always come to an end.
    const unsigned char c = static_cast<unsigned char>(strText[i++]);
    if (c < 0x80)
    {
        return c;
    }
    int nMore = 0;
    char32_t cp = 0;
    // Smallest value that needs this many bytes; anything below it is an overlong form. C0 80
    // decodes to 0, which is less than 0x80, and is refused.
    char32_t cpMin = 0;
    if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; nMore = 1; cpMin = 0x80; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; nMore = 2; cpMin = 0x800; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; nMore = 3; cpMin = 0x10000; }
    else { return REPLACEMENT; }
    // Reads ahead on a copy of the position, so that a broken sequence leaves i just after its
    // first byte and the bytes behind it are decoded afresh.
    size_t j = i;
    for (int k = 0; k < nMore; ++k, ++j)
    {
        if (j >= strText.size() || (static_cast<unsigned char>(strText[j]) & 0xC0) != 0x80)
        {
            return REPLACEMENT;
        }
        // For E2 82 AC, cp goes from 2 to 0x82 and then to 0x20AC.
        cp = (cp << 6) | (static_cast<unsigned char>(strText[j]) & 0x3F);
    }
    if (cp < cpMin || cp > 0x10FFFF || IsSurrogate(cp))
    {
        return REPLACEMENT;
    }
    i = j;
    return cp;
}
} // namespace

std::string EncodeUtf8(const wchar_t* pszText, size_t nLength)
{
    std::string strOut;
    // Each wide character gives at least one byte on average, so this is enough for ASCII and only
    // a start for other text.
    strOut.reserve(nLength);
    for (size_t i = 0; i < nLength; ++i)
    {
        char32_t c = static_cast<char32_t>(pszText[i]);
        // Wide text from 16-bit sources may hold surrogate pairs: one code point each.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < nLength)
        {
            const char32_t cLow = static_cast<char32_t>(pszText[i + 1]);
            if (cLow >= 0xDC00 && cLow <= 0xDFFF)
            {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its
                // partner stays as it is and AppendUtf8 replaces it.
                c = 0x10000 + ((c - 0xD800) << 10) + (cLow - 0xDC00);
                ++i;
            }
        }
        AppendUtf8(strOut, c);
    }
    return strOut;
}

// Keeps what strOut already holds and writes behind it.
void AppendDecodedUtf8(std::wstring& strOut, std::string_view strUtf8)
{
    const size_t nBefore = strOut.size();
    // No byte gives more than one wide character, so the size in bytes is room enough; the unused
    // rest is cut off at the end.
    strOut.resize(nBefore + strUtf8.size());
    wchar_t* pOut = strOut.data() + nBefore;
    size_t i = 0;
    while (i < strUtf8.size())
    {
        const auto c = static_cast<unsigned char>(strUtf8[i]);
        // ASCII is copied without the call to DecodeUtf8.
        if (c < 0x80)
        {
            *pOut++ = static_cast<wchar_t>(c);
            ++i;
            continue;
        }
        *pOut++ = static_cast<wchar_t>(DecodeUtf8(strUtf8, i));
    }
    strOut.resize(static_cast<size_t>(pOut - strOut.data()));
}

StringC StringC::FromUtf8(const std::string& strUtf8)
{
    StringC strOut;
    AppendDecodedUtf8(strOut.m_str, strUtf8);
    return strOut;
}

// Empty text counts as UTF-8.
bool StringC::IsUtf8(const std::string& str)
{
    static const std::string s_strReplacement = "\xEF\xBF\xBD";
    size_t i = 0;
    while (i < str.size())
    {
        const size_t nStart = i;
        // A U+FFFD that is really in the text decodes to the same value as an error, so the bytes
        // themselves decide: EF BF BD is valid, anything else that gave U+FFFD is not.
        if (DecodeUtf8(str, i) == REPLACEMENT && str.compare(nStart, s_strReplacement.size(), s_strReplacement) != 0)
        {
            return false;
        }
    }
    return true;
}

StringC StringC::FromAscii(const char* pszText)
{
    return FromUtf8(pszText ? pszText : "");
}

std::string StringC::ToUtf8() const
{
    return EncodeUtf8(m_str.data(), m_str.size());
}

// On a miss the string does not keep its old text: it becomes the placeholder of Get, such as
// "[12:34]", and the result is false.
bool StringC::LoadTxt(long lApplType, unsigned long ulToken)
{
    std::wstring strText;
    const bool bFound = TextDatabaseC::Instance().Find(lApplType, ulToken, strText);
    m_str = bFound ? strText : TextDatabaseC::Instance().Get(lApplType, ulToken);
    return bFound;
}

StringC StringC::Format(const wchar_t* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    StringC strOut = FormatV(pszFormat, args);
    va_end(args);
    return strOut;
}

namespace
{
// One conversion of a format: %[flags][width][.precision][length]conversion.
struct ConversionS
{
    std::string strFlags;
    // -1 means that none was given; a precision of 0 is a real one and differs from it.
    int nWidth = -1;
    int nPrecision = -1;
    std::string strLength;
    wchar_t cConversion = 0;
};

// Reads all the digits but stops adding them once the number has six, so that it cannot overflow:
// "12345678" gives 123456. No digit gives 0, which makes "%.f" a precision of 0.
int ReadNumber(const wchar_t*& p)
{
    int n = 0;
    while (*p >= L'0' && *p <= L'9')
    {
        n = n < 100000 ? n * 10 + (*p - L'0') : n;
        ++p;
    }
    return n;
}

// Reads the conversion after a '%'; '*' widths and precisions come from the arguments.
ConversionS ReadConversion(const wchar_t*& p, va_list& args)
{
    ConversionS oConv;
    // wcschr also finds the terminator of its set, so without the test of *p the loop would run
    // past the end of the format.
    while (*p && std::wcschr(L"-+ #0", *p))
    {
        oConv.strFlags += static_cast<char>(*p++);
    }
    if (*p == L'*')
    {
        ++p;
        oConv.nWidth = va_arg(args, int);
        if (oConv.nWidth < 0)
        {
            oConv.strFlags += '-';
            // A negative width means left-aligned, as in C: -5 becomes the flag '-' and width 5.
            // INT_MIN has no positive counterpart in an int.
            oConv.nWidth = oConv.nWidth == INT_MIN ? INT_MAX : -oConv.nWidth;
        }
    }
    else if (*p >= L'0' && *p <= L'9')
    {
        oConv.nWidth = ReadNumber(p);
    }
    if (*p == L'.')
    {
        ++p;
        if (*p == L'*')
        {
            ++p;
            oConv.nPrecision = va_arg(args, int); // negative: as if none was given
        }
        else
        {
            oConv.nPrecision = ReadNumber(p);
        }
    }
    while (*p && std::wcschr(L"hlLqjzt", *p))
    {
        oConv.strLength += static_cast<char>(*p++);
    }
    oConv.cConversion = *p;
    // At the end of the format p stays on the terminator, where the loop of FormatV has to stop.
    if (*p)
    {
        ++p;
    }
    return oConv;
}

// A number formatted by the C library: its output is plain ASCII in any locale we run.
template <typename T> std::wstring FormatNumber(const ConversionS& oConv, const char* pszLength, T value)
{
    // Builds the specification anew from the parsed parts: flags "-", width 8, precision 2 and 'f'
    // give "%-8.2f". A '*' has already been replaced by its number. The type of value must fit
    // pszLength and the conversion letter, as snprintf cannot check it.
    std::string strSpec = "%" + oConv.strFlags;
    if (oConv.nWidth >= 0)
    {
        strSpec += std::to_string(oConv.nWidth);
    }
    if (oConv.nPrecision >= 0)
    {
        strSpec += "." + std::to_string(oConv.nPrecision);
    }
    strSpec += pszLength;
    strSpec += static_cast<char>(oConv.cConversion);
    // The first call only measures; the second writes into a buffer with one more byte for the
    // terminator, which is then cut off.
    const int nSize = std::snprintf(nullptr, 0, strSpec.c_str(), value);
    // Nothing to print is a proper result too: "%.0d" with 0 gives no characters.
    if (nSize <= 0)
    {
        return std::wstring();
    }
    std::string strOut(static_cast<size_t>(nSize) + 1, '\0');
    std::snprintf(strOut.data(), strOut.size(), strSpec.c_str(), value);
    strOut.resize(static_cast<size_t>(nSize));
    return std::wstring(strOut.begin(), strOut.end());
}

// The type taken by va_arg must be the one the caller passed, or this argument and those after it
// are misread; the length modifier alone decides it.
std::wstring FormatInteger(const ConversionS& oConv, va_list& args)
{
    const bool bSigned = oConv.cConversion == L'd' || oConv.cConversion == L'i';
    if (oConv.strLength == "ll" || oConv.strLength == "q" || oConv.strLength == "j")
    {
        return bSigned ? FormatNumber(oConv, "ll", va_arg(args, long long))
                       : FormatNumber(oConv, "ll", va_arg(args, unsigned long long));
    }
    if (oConv.strLength == "l" || oConv.strLength == "z" || oConv.strLength == "t")
    {
        return bSigned ? FormatNumber(oConv, "l", va_arg(args, long)) : FormatNumber(oConv, "l", va_arg(args, unsigned long));
    }
    // char and short arguments arrive promoted to int and are cut as the length asks.
    const char* pszLength = oConv.strLength == "hh" || oConv.strLength == "h" ? oConv.strLength.c_str() : "";
    return bSigned ? FormatNumber(oConv, pszLength, va_arg(args, int)) : FormatNumber(oConv, pszLength, va_arg(args, unsigned));
}

// Text and characters: %s and %c are wide, %hs and %hc narrow, and narrow texts are UTF-8,
// so that no character depends on the C library's locale.
std::wstring FormatText(const ConversionS& oConv, va_list& args)
{
    // Only a single 'h' makes the text narrow; "%ls" is wide like "%s".
    const bool bNarrow = oConv.strLength == "h";
    std::wstring strText;
    if (oConv.cConversion == L'c')
    {
        const wint_t c = bNarrow ? static_cast<unsigned char>(va_arg(args, int)) : va_arg(args, wint_t);
        strText.assign(1, static_cast<wchar_t>(c));
    }
    else if (bNarrow)
    {
        const char* psz = va_arg(args, const char*);
        strText = psz ? StringC::FromUtf8(psz).Std() : L"(null)";
    }
    else
    {
        const wchar_t* psz = va_arg(args, const wchar_t*);
        strText = psz ? psz : L"(null)";
    }
    // Precision cuts first and width pads afterwards, both counted in wide characters and not in
    // bytes: "%-6.3s" with "abcdef" gives "abc" and three spaces. A precision on %c has no effect.
    if (oConv.nPrecision >= 0 && oConv.cConversion == L's' && strText.size() > static_cast<size_t>(oConv.nPrecision))
    {
        strText.resize(static_cast<size_t>(oConv.nPrecision));
    }
    if (oConv.nWidth > 0 && strText.size() < static_cast<size_t>(oConv.nWidth))
    {
        const std::wstring strPad(static_cast<size_t>(oConv.nWidth) - strText.size(), L' ');
        strText = oConv.strFlags.find('-') == std::string::npos ? strPad + strText : strText + strPad;
    }
    return strText;
}

// Each known letter takes exactly one argument, even where it prints nothing, so that the next
// conversion finds its own. An unknown letter takes none.
std::wstring FormatConversion(const ConversionS& oConv, va_list& args)
{
    switch (oConv.cConversion)
    {
    case L'd': case L'i': case L'u': case L'o': case L'x': case L'X':
        return FormatInteger(oConv, args);
    case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A':
        return oConv.strLength == "L" ? FormatNumber(oConv, "L", va_arg(args, long double))
                                      : FormatNumber(oConv, "", va_arg(args, double));
    case L'p':
        return FormatNumber(oConv, "", va_arg(args, void*));
    case L's': case L'c':
        return FormatText(oConv, args);
    case L'n':
        // Writing through an argument is never done; the argument is only passed over.
        va_arg(args, void*);
        return std::wstring();
    default:
        return std::wstring();
    }
}
} // namespace

StringC StringC::FormatV(const wchar_t* pszFormat, va_list args)
{
    va_list oArgs;
    // The helpers advance the list through a va_list reference. Where va_list is an array type,
    // the parameter is only a pointer and could not be bound to it; the copy can.
    va_copy(oArgs, args);
    std::wstring strOut;
    for (const wchar_t* p = pszFormat ? pszFormat : L""; *p;)
    {
        if (*p != L'%')
        {
            strOut += *p++;
            continue;
        }
        ++p;
        if (*p == L'%')
        {
            strOut += *p++;
            continue;
        }
        // Points back at the '%', so that an unknown conversion can be copied whole. For "100%"
        // the conversion letter is 0 and the single '%' stays in the text.
        const wchar_t* pStart = p - 1;
        const ConversionS oConv = ReadConversion(p, oArgs);
        const std::wstring strPart = FormatConversion(oConv, oArgs);
        // An unknown conversion stays in the text as written.
        strOut += strPart.empty() && (oConv.cConversion == 0 || !std::wcschr(L"diuoxXfFeEgGaApscn", oConv.cConversion))
                      ? std::wstring(pStart, p)
                      : strPart;
    }
    va_end(oArgs);
    return StringC(strOut);
}

void PrintTo(const StringC& str, std::ostream* pOut)
{
    *pOut << '"' << str.ToUtf8() << '"';
}

// An empty prefix always matches; a text shorter than the prefix never does, because compare sees
// only the characters there are.
bool StringC::BeginsWith(const StringC& prefix) const
{
    return m_str.compare(0, prefix.m_str.size(), prefix.m_str) == 0;
}

bool StringC::MatchesPartially(const StringC& part) const
{
    return m_str.find(part.m_str) != std::wstring::npos;
}

// A start at or past the end gives an empty string, where substr alone would throw for one past
// the end. A count that is too large is cut to the rest.
StringC StringC::Mid(size_t nFirst, size_t nCount) const
{
    if (nFirst >= m_str.size())
    {
        return StringC();
    }
    return StringC(m_str.substr(nFirst, nCount));
}

// Removes from both ends the characters found in pszSet; a null or empty set removes nothing.
StringC& StringC::Trim(const wchar_t* pszSet)
{
    const std::wstring strSet = pszSet != nullptr ? pszSet : L"";
    const size_t nFirst = m_str.find_first_not_of(strSet);
    if (nFirst == std::wstring::npos)
    {
        m_str.clear();
        return *this;
    }
    // The tail goes first, because nFirst counts from the untrimmed start: "xxabxx" with "x"
    // becomes "xxab" and then "ab".
    m_str.erase(m_str.find_last_not_of(strSet) + 1);
    m_str.erase(0, nFirst);
    return *this;
}

// Works on C strings, so characters after an embedded null are not compared.
int StringC::CompareNoCase(const StringC& other) const
{
    return HAL::CompareWNoCase(m_str.c_str(), other.m_str.c_str());
}

StringC& StringC::Trim()
{
    const auto isSpace = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    m_str.erase(m_str.begin(), std::find_if_not(m_str.begin(), m_str.end(), isSpace));
    // base() of the reverse iterator is the place just after the last character that is no space.
    // Text of spaces alone is already empty here.
    m_str.erase(std::find_if_not(m_str.rbegin(), m_str.rend(), isSpace).base(), m_str.end());
    return *this;
}

// Replaces each "%s" by the next argument, in order. Arguments left over are dropped, and a "%s"
// left over stays in the text.
StringC StringC::InsertArguments(const StringC& strFormat, const std::vector<StringC>& vecArguments)
{
    std::wstring str = strFormat.Std();
    size_t nPos = 0;
    for (const StringC& strArgument : vecArguments)
    {
        nPos = str.find(L"%s", nPos);
        if (nPos == std::wstring::npos)
        {
            break;
        }
        str.replace(nPos, 2, strArgument.Std());
        // Goes on behind the inserted text, so a "%s" inside an argument is not filled: "%s of %s"
        // with "%s" and "x" gives "%s of x".
        nPos += strArgument.Length();
    }
    return StringC(str);
}
