#include "Common/StringC.h"

#include "Common/TextDatabaseC.h"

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
void AppendUtf8(std::string& strOut, char32_t c)
{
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
} // namespace

StringC StringC::FromUtf8(const std::string& strUtf8)
{
    std::wstring strOut;
    size_t i = 0;
    while (i < strUtf8.size())
    {
        const unsigned char c = static_cast<unsigned char>(strUtf8[i]);
        int nMore = 0;
        char32_t cp = 0;
        if (c < 0x80) { cp = c; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; nMore = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; nMore = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; nMore = 3; }
        else { cp = 0xFFFD; }
        ++i;
        for (int k = 0; k < nMore; ++k, ++i)
        {
            if (i >= strUtf8.size() || (static_cast<unsigned char>(strUtf8[i]) & 0xC0) != 0x80)
            {
                cp = 0xFFFD;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(strUtf8[i]) & 0x3F);
        }
        strOut += static_cast<wchar_t>(cp);
    }
    return StringC(strOut);
}

StringC StringC::FromAscii(const char* pszText)
{
    return FromUtf8(pszText ? pszText : "");
}

std::string StringC::ToUtf8() const
{
    std::string strOut;
    strOut.reserve(m_str.size());
    for (wchar_t c : m_str)
    {
        AppendUtf8(strOut, static_cast<char32_t>(c));
    }
    return strOut;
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
