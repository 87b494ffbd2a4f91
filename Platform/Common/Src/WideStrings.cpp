/*
 * Compares, folds, hashes and converts wide C strings, with null taken as empty text throughout.
 * The functions that ignore case all fold through Folded, so texts that compare equal also fold
 * and hash alike. Comparisons give exactly -1, 0 or 1.
 */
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

// Names are mostly ASCII, and the call of towlower was the bulk of comparing them: ASCII
// letters are folded here, as towlower folds them in every locale the system sets.
wchar_t Folded(wchar_t c)
{
    // The unsigned cast keeps a negative wchar_t from passing as ASCII.
    if (static_cast<unsigned long>(c) < 0x80)
    {
        return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    }
    return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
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
        const long lFirst = static_cast<long>(Folded(*p));
        const long lSecond = static_cast<long>(Folded(*q));
        // A zero here means that both texts ended together; if only one ends, the values differ
        // and the shorter text comes first.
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
        c = Folded(c);
    }
    return str;
}

// Must keep folding as CompareWNoCase does, or equal names would land under different hashes.
size_t HashWNoCase(const wchar_t* pszText)
{
    size_t nHash = 14695981039346656037u;
    for (const wchar_t* p = pszText != nullptr ? pszText : L""; *p != L'\0'; ++p)
    {
        nHash = (nHash ^ static_cast<size_t>(Folded(*p))) * 1099511628211u;
    }
    return nHash;
}

std::string WideToAnsi(const wchar_t* pszText)
{
    return pszText != nullptr ? EncodeUtf8(pszText, std::wcslen(pszText)) : std::string();
}
} // namespace HAL
