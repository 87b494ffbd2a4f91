#include "LandXmlToJbX/XmlTextC.h"

#include "Common/StringC.h"
#include "LandXmlToJbX/LandXmlErrorC.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

namespace LandXmlToJbX
{
namespace
{
enum EncodingE { ENC_Utf8, ENC_Utf16Le, ENC_Utf16Be, ENC_Utf32Le, ENC_Utf32Be, ENC_Latin1, ENC_Cp1252, ENC_Ascii };

const char* const s_apszNames[] = {"UTF-8",    "UTF-16LE",   "UTF-16BE",     "UTF-32LE",
                                   "UTF-32BE", "ISO-8859-1", "Windows-1252", "US-ASCII"};

// Windows-1252 where it differs from ISO-8859-1 (0x80 to 0x9F); 0 for the five unused bytes.
const char32_t s_aCp1252[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool StartsWith(const std::string& str, const char* pszBytes, size_t nSize)
{
    return str.size() >= nSize && std::memcmp(str.data(), pszBytes, nSize) == 0;
}

// Every code point that reaches this is a valid one.
void AppendUtf8(std::string& strOut, char32_t c)
{
    const wchar_t wc = static_cast<wchar_t>(c);
    strOut += EncodeUtf8(&wc, 1);
}

bool IsLineEnd(const std::string& strText, size_t i)
{
    return strText[i] == '\n' || (strText[i] == '\r' && (i + 1 == strText.size() || strText[i + 1] != '\n'));
}

// The line the decoding has reached.
int CurrentLine(const std::string& strDone)
{
    int nLine = 1;
    for (size_t i = 0; i < strDone.size(); ++i)
        if (IsLineEnd(strDone, i))
            ++nLine;
    return nLine;
}

[[noreturn]] void FailAt(const std::string& strDone, EncodingE eEncoding, const std::string& strWhy)
{
    throw LandXmlErrorC("", CurrentLine(strDone),
                        "the text is not valid " + std::string(s_apszNames[eEncoding]) + " (" + strWhy + ")");
}

// The encoding the declaration names; empty without one.
std::string DeclaredEncoding(const std::string& strBytes)
{
    if (!StartsWith(strBytes, "<?xml", 5))
        return std::string();
    const size_t nEnd = strBytes.find("?>");
    const std::string strDeclaration = strBytes.substr(0, std::min(nEnd, strBytes.size()));
    size_t nPos = strDeclaration.find("encoding");
    if (nPos == std::string::npos)
        return std::string();
    nPos = strDeclaration.find_first_of("\"'", nPos);
    if (nPos == std::string::npos)
        return std::string();
    const size_t nClose = strDeclaration.find(strDeclaration[nPos], nPos + 1);
    return strDeclaration.substr(nPos + 1, nClose == std::string::npos ? std::string::npos : nClose - nPos - 1);
}

EncodingE FromDeclaration(const std::string& strBytes)
{
    std::string strName = DeclaredEncoding(strBytes);
    std::transform(strName.begin(), strName.end(), strName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (strName.empty() || strName == "UTF-8" || strName == "UTF8")
        return ENC_Utf8;
    if (strName == "ISO-8859-1" || strName == "ISO8859-1" || strName == "ISO_8859-1" || strName == "LATIN1" ||
        strName == "LATIN-1" || strName == "L1")
        return ENC_Latin1;
    if (strName == "WINDOWS-1252" || strName == "CP1252")
        return ENC_Cp1252;
    if (strName == "US-ASCII" || strName == "ASCII")
        return ENC_Ascii;
    // UTF-16 and UTF-32 without a byte-order mark or a "<?xml" in them land here too.
    throw LandXmlErrorC("", 1, "the encoding \"" + LandXmlErrorC::Excerpt(strName) + "\" of the file is not supported");
}

EncodingE Detect(const std::string& strBytes, size_t& nSkip)
{
    struct MarkS
    {
        const char* pszBytes;
        size_t nSize;
        EncodingE eEncoding;
        size_t nSkip;
    };
    // Longer marks first: the UTF-32LE mark begins with the UTF-16LE one.
    static const MarkS aMarks[] = {
        {"\xEF\xBB\xBF", 3, ENC_Utf8, 3},        {"\xFF\xFE\0\0", 4, ENC_Utf32Le, 4},
        {"\0\0\xFE\xFF", 4, ENC_Utf32Be, 4},     {"\xFF\xFE", 2, ENC_Utf16Le, 2},
        {"\xFE\xFF", 2, ENC_Utf16Be, 2},         {"<\0\0\0", 4, ENC_Utf32Le, 0},
        {"\0\0\0<", 4, ENC_Utf32Be, 0},          {"<\0?\0", 4, ENC_Utf16Le, 0},
        {"\0<\0?", 4, ENC_Utf16Be, 0}};
    for (const MarkS& oMark : aMarks)
        if (StartsWith(strBytes, oMark.pszBytes, oMark.nSize))
        {
            nSkip = oMark.nSkip;
            return oMark.eEncoding;
        }
    nSkip = 0;
    return FromDeclaration(strBytes);
}

[[noreturn]] void FailBefore(const std::string& strBytes, size_t nAt, EncodingE eEncoding, const char* pszWhy)
{
    FailAt(strBytes.substr(0, nAt), eEncoding, pszWhy);
}

// The bytes from i on are valid UTF-8 (or US-ASCII), checked where they lie.
void CheckUtf8(const std::string& strBytes, size_t i, EncodingE eEncoding)
{
    const size_t n = strBytes.size();
    while (i < n)
    {
        // Runs of ASCII, the bulk of every design, eight bytes at a time.
        std::uint64_t nEight = 0;
        if (i + 8 <= n && (std::memcpy(&nEight, strBytes.data() + i, 8), (nEight & 0x8080808080808080ULL) == 0))
        {
            i += 8;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(strBytes[i]);
        if (c < 0x80)
        {
            ++i;
            continue;
        }
        if (eEncoding == ENC_Ascii)
            FailBefore(strBytes, i, eEncoding, "a byte above 127");
        const int nMore = c >= 0xF0 && c <= 0xF4 ? 3 : c >= 0xE0 && c < 0xF0 ? 2 : c >= 0xC2 && c < 0xE0 ? 1 : -1;
        if (nMore < 0 || i + static_cast<size_t>(nMore) >= n)
            FailBefore(strBytes, i, eEncoding, "a broken multi-byte sequence");
        char32_t cp = c & (0x3F >> nMore);
        for (int k = 1; k <= nMore; ++k)
        {
            const unsigned char cc = static_cast<unsigned char>(strBytes[i + k]);
            if ((cc & 0xC0) != 0x80)
                FailBefore(strBytes, i, eEncoding, "a broken multi-byte sequence");
            cp = (cp << 6) | (cc & 0x3F);
        }
        const char32_t aMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < aMin[nMore] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            FailBefore(strBytes, i, eEncoding, "a character that has no valid encoding");
        i += nMore + 1;
    }
}

void DecodeSingleBytes(const std::string& strBytes, std::string& strOut, EncodingE eEncoding)
{
    for (const char ch : strBytes)
    {
        const unsigned char c = static_cast<unsigned char>(ch);
        char32_t cp = c;
        if (eEncoding == ENC_Cp1252 && c >= 0x80 && c < 0xA0)
        {
            cp = s_aCp1252[c - 0x80];
            if (cp == 0)
                FailAt(strOut, eEncoding, "a byte the encoding leaves unused");
        }
        AppendUtf8(strOut, cp);
    }
}

void DecodeWide(const std::string& strBytes, size_t i, std::string& strOut, EncodingE eEncoding)
{
    const bool b32 = eEncoding == ENC_Utf32Le || eEncoding == ENC_Utf32Be;
    const bool bBig = eEncoding == ENC_Utf16Be || eEncoding == ENC_Utf32Be;
    const size_t nUnit = b32 ? 4 : 2;
    auto Unit = [&](size_t nAt) {
        char32_t c = 0;
        for (size_t k = 0; k < nUnit; ++k)
        {
            const unsigned char b = static_cast<unsigned char>(strBytes[nAt + (bBig ? k : nUnit - 1 - k)]);
            c = (c << 8) | b;
        }
        return c;
    };
    if ((strBytes.size() - i) % nUnit != 0)
        FailAt(strOut, eEncoding, "the file ends in the middle of a character");
    for (; i < strBytes.size(); i += nUnit)
    {
        char32_t c = Unit(i);
        if (!b32 && c >= 0xD800 && c <= 0xDBFF)
        {
            const char32_t cLow = i + 2 * nUnit <= strBytes.size() ? Unit(i + nUnit) : 0;
            if (cLow < 0xDC00 || cLow > 0xDFFF)
                FailAt(strOut, eEncoding, "an unpaired surrogate");
            c = 0x10000 + ((c - 0xD800) << 10) + (cLow - 0xDC00);
            i += nUnit;
        }
        else if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            FailAt(strOut, eEncoding, "a character that has no valid encoding");
        AppendUtf8(strOut, c);
    }
}
} // namespace

XmlTextC::XmlTextC(std::string strBytes)
{
    Decode(strBytes);
}

void XmlTextC::Decode(std::string& strBytes)
{
    size_t nSkip = 0;
    const EncodingE eEncoding = Detect(strBytes, nSkip);
    switch (eEncoding)
    {
    case ENC_Utf8:
    case ENC_Ascii:
        CheckUtf8(strBytes, nSkip, eEncoding);
        strBytes.erase(0, nSkip);
        m_strText = std::move(strBytes);
        break;
    case ENC_Latin1:
    case ENC_Cp1252:
        DecodeSingleBytes(strBytes, m_strText, eEncoding);
        break;
    default:
        DecodeWide(strBytes, nSkip, m_strText, eEncoding);
    }
}

int XmlTextC::LineOf(std::ptrdiff_t nOffset) const
{
    if (nOffset < 0)
        return 0;
    if (m_vecLineStarts.empty())
    {
        m_vecLineStarts.push_back(0);
        for (size_t i = 0; i < m_strText.size(); ++i)
            if (IsLineEnd(m_strText, i))
                m_vecLineStarts.push_back(i + 1);
    }
    const auto it = std::upper_bound(m_vecLineStarts.begin(), m_vecLineStarts.end(), static_cast<size_t>(nOffset));
    return static_cast<int>(it - m_vecLineStarts.begin());
}
} // namespace LandXmlToJbX
