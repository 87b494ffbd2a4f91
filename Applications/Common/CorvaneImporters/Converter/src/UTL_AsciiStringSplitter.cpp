/*
 * Cuts the caller's text in place and keeps pointers into it, so the text must be writable and
 * outlive the fields. Next does the split itself if none was done, then moves a cursor that counts
 * from one; zero stands before the first field.
 */
#include "UTL_AsciiStringSplitter.h"
#include "UTL/Report.h"
#include <cstring>

namespace UTL
{
namespace
{
constexpr int ANY_NUMBER_OF_FIELDS = 9999;
}

AsciiStringSplitterC::AsciiStringSplitterC(char* pszText, const char* pszSeparators)
    : m_pszText(pszText), m_pszSeparators(pszSeparators)
{
}

void AsciiStringSplitterC::SetText(char* pszText)
{
    m_pszText = pszText;
    m_vecFields.clear();
    m_nCursor = 0;
}

bool AsciiStringSplitterC::IsSeparator(char c) const
{
    // strchr also finds the terminator of the separator list, so a zero must be ruled out first or
    // SkipSeparators would run past the end of the text.
    return c != '\0' && m_pszSeparators != nullptr && std::strchr(m_pszSeparators, c) != nullptr;
}

char* AsciiStringSplitterC::SkipSeparators(char* p) const
{
    while (IsSeparator(*p))
    {
        *p++ = '\0';
    }
    return p;
}

void AsciiStringSplitterC::Split(bool bCollapse, int nLimit)
{
    m_vecFields.clear();
    if (m_pszText == nullptr)
    {
        return;
    }
    if (!bCollapse)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    char* p = SkipSeparators(m_pszText);
    if (*p == '\0')
    {
        return;
    }
    m_vecFields.push_back(p);
    while (*++p != '\0')
    {
        if (!IsSeparator(*p))
        {
            continue;
        }
        p = SkipSeparators(p);
        if (*p == '\0')
        {
            return;
        }
        m_vecFields.push_back(p);
        // With blanks as separators and a limit of 2, "a b c" gives "a" and "b c".
        if (GetCount() >= nLimit)
        {
            return;
        }
    }
}

const char* AsciiStringSplitterC::GetField(int nIndex) const
{
    // Any index out of range gives an empty text, so Current can be called before the first Next
    // and after the last.
    return nIndex >= 0 && nIndex < GetCount() ? m_vecFields[static_cast<size_t>(nIndex)] : "";
}

void AsciiStringSplitterC::Rewind(bool bToEnd)
{
    m_nCursor = bToEnd ? GetCount() : 0;
}

bool AsciiStringSplitterC::Next()
{
    if (m_nCursor == 0 && m_vecFields.empty())
    {
        Split(true, ANY_NUMBER_OF_FIELDS);
    }
    ++m_nCursor;
    return m_nCursor <= GetCount();
}
} // namespace UTL
