#include "Common/StringC.h"

#include "Common/TextDatabaseC.h"
#include "HAL/WideStrings.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <ostream>
#include <vector>

StringC::StringC(const wchar_t* pszText) : m_str(pszText ? pszText : L"") {}

StringC::StringC(const std::wstring& strText) : m_str(strText) {}

StringC::StringC(long lApplType, unsigned long ulToken)
    : m_str(TextDatabaseC::Instance().Get(lApplType, ulToken))
{
}

namespace
{
constexpr char32_t REPLACEMENT = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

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
char32_t DecodeUtf8(const std::string& strText, size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(strText[i++]);
    if (c < 0x80)
    {
        return c;
    }
    int nMore = 0;
    char32_t cp = 0;
    char32_t cpMin = 0;
    if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; nMore = 1; cpMin = 0x80; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; nMore = 2; cpMin = 0x800; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; nMore = 3; cpMin = 0x10000; }
    else { return REPLACEMENT; }
    size_t j = i;
    for (int k = 0; k < nMore; ++k, ++j)
    {
        if (j >= strText.size() || (static_cast<unsigned char>(strText[j]) & 0xC0) != 0x80)
        {
            return REPLACEMENT;
        }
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
                c = 0x10000 + ((c - 0xD800) << 10) + (cLow - 0xDC00);
                ++i;
            }
        }
        AppendUtf8(strOut, c);
    }
    return strOut;
}

StringC StringC::FromUtf8(const std::string& strUtf8)
{
    std::wstring strOut;
    strOut.reserve(strUtf8.size());
    size_t i = 0;
    while (i < strUtf8.size())
    {
        strOut += static_cast<wchar_t>(DecodeUtf8(strUtf8, i));
    }
    return StringC(strOut);
}

StringC StringC::FromAscii(const char* pszText)
{
    return FromUtf8(pszText ? pszText : "");
}

std::string StringC::ToUtf8() const
{
    return EncodeUtf8(m_str.data(), m_str.size());
}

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
// The framework's formats follow the wide convention: %s and %c take wide arguments,
// %hs and %hc narrow ones. The C library reads them the other way round.
std::wstring ToLibraryFormat(const wchar_t* pszFormat)
{
    std::wstring strOut;
    for (const wchar_t* p = pszFormat; *p; ++p)
    {
        strOut += *p;
        if (*p != L'%')
        {
            continue;
        }
        if (p[1] == L'%')
        {
            strOut += *++p;
            continue;
        }
        while (p[1] && std::wcschr(L"-+ #0123456789.*", p[1]))
        {
            strOut += *++p;
        }
        if (p[1] == L'h' && (p[2] == L's' || p[2] == L'c'))
        {
            ++p; // narrow argument: the library's plain %s
        }
        else if (p[1] == L's' || p[1] == L'c')
        {
            strOut += L'l';
        }
    }
    return strOut;
}
} // namespace

StringC StringC::FormatV(const wchar_t* pszFormat, va_list args)
{
    const std::wstring strFormat = ToLibraryFormat(pszFormat ? pszFormat : L"");
    std::vector<wchar_t> buffer(256);
    for (;;)
    {
        va_list copy;
        va_copy(copy, args);
        const int n = std::vswprintf(buffer.data(), buffer.size(), strFormat.c_str(), copy);
        va_end(copy);
        if (n >= 0 && static_cast<size_t>(n) < buffer.size())
        {
            return StringC(std::wstring(buffer.data(), static_cast<size_t>(n)));
        }
        if (buffer.size() > (1u << 20))
        {
            return StringC();
        }
        buffer.resize(buffer.size() * 4);
    }
}

void PrintTo(const StringC& str, std::ostream* pOut)
{
    *pOut << '"' << str.ToUtf8() << '"';
}

bool StringC::BeginsWith(const StringC& prefix) const
{
    return m_str.compare(0, prefix.m_str.size(), prefix.m_str) == 0;
}

bool StringC::MatchesPartially(const StringC& part) const
{
    return m_str.find(part.m_str) != std::wstring::npos;
}

StringC StringC::Mid(size_t nFirst, size_t nCount) const
{
    if (nFirst >= m_str.size())
    {
        return StringC();
    }
    return StringC(m_str.substr(nFirst, nCount));
}

StringC& StringC::Trim(const wchar_t* pszSet)
{
    const std::wstring strSet = pszSet != nullptr ? pszSet : L"";
    const size_t nFirst = m_str.find_first_not_of(strSet);
    if (nFirst == std::wstring::npos)
    {
        m_str.clear();
        return *this;
    }
    m_str.erase(m_str.find_last_not_of(strSet) + 1);
    m_str.erase(0, nFirst);
    return *this;
}

int StringC::CompareNoCase(const StringC& other) const
{
    return HAL::CompareWNoCase(m_str.c_str(), other.m_str.c_str());
}

StringC& StringC::Trim()
{
    const auto isSpace = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    m_str.erase(m_str.begin(), std::find_if_not(m_str.begin(), m_str.end(), isSpace));
    m_str.erase(std::find_if_not(m_str.rbegin(), m_str.rend(), isSpace).base(), m_str.end());
    return *this;
}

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
        nPos += strArgument.Length();
    }
    return StringC(str);
}
