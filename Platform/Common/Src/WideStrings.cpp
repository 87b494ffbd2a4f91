#include "HAL/WideStrings.h"
#include "Common/StringC.h"
#include <cwchar>
#include <cwctype>

namespace HAL
{
namespace
{
int Sign(long lValue)
{
    return (lValue > 0) - (lValue < 0);
}
} // namespace

int CompareW(const wchar_t* pszFirst, const wchar_t* pszSecond)
{
    return Sign(std::wcscmp(pszFirst != nullptr ? pszFirst : L"", pszSecond != nullptr ? pszSecond : L""));
}

int CompareWNoCase(const wchar_t* pszFirst, const wchar_t* pszSecond)
{
    const wchar_t* p = pszFirst != nullptr ? pszFirst : L"";
    const wchar_t* q = pszSecond != nullptr ? pszSecond : L"";
    for (;; ++p, ++q)
    {
        const long lFirst = static_cast<long>(std::towlower(static_cast<wint_t>(*p)));
        const long lSecond = static_cast<long>(std::towlower(static_cast<wint_t>(*q)));
        if (lFirst != lSecond || lFirst == 0)
        {
            return Sign(lFirst - lSecond);
        }
    }
}

std::wstring FoldWNoCase(const wchar_t* pszText)
{
    std::wstring str = pszText != nullptr ? pszText : L"";
    for (wchar_t& c : str)
    {
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    }
    return str;
}

size_t HashWNoCase(const wchar_t* pszText)
{
    size_t nHash = 14695981039346656037u;
    for (const wchar_t* p = pszText != nullptr ? pszText : L""; *p != L'\0'; ++p)
    {
        nHash = (nHash ^ static_cast<size_t>(std::towlower(static_cast<wint_t>(*p)))) * 1099511628211u;
    }
    return nHash;
}

std::string WideToAnsi(const wchar_t* pszText)
{
    return pszText != nullptr ? EncodeUtf8(pszText, std::wcslen(pszText)) : std::string();
}
} // namespace HAL
