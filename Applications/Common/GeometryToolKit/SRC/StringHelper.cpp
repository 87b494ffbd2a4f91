/*
 * Holds one text in a narrow and a wide form and converts between them on demand. A new text goes
 * through SetNarrow or SetWide, which store one form and drop the other, so a stale copy cannot
 * survive; BuildNarrow and BuildWide add the missing form later. m_nLength counts the characters
 * of both forms without the terminator. Once m_bHasUnicode is set, the wide form is the
 * authoritative one, because the narrow form has lost the characters above 255.
 */
#include "StringHelper.h"
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <string>
#include <string_view>
#include "UTL/Report.h"

namespace
{
bool AnyAbove255(const wchar_t* pszText, uint32_t nLength)
{
    // The cast makes a negative value of a signed wchar_t count as above 255 as well.
    return std::any_of(pszText, pszText + nLength, [](wchar_t c) { return static_cast<uint32_t>(c) > 255; });
}
} // namespace

StringHelperC::StringHelperC(char cSubstitute) : m_cSubstitute(cSubstitute) { Clear(); }

StringHelperC::StringHelperC(const char* pszText, char cSubstitute) : StringHelperC(cSubstitute)
{
    *this = pszText;
}

StringHelperC::StringHelperC(const wchar_t* pszText, char cSubstitute) : StringHelperC(cSubstitute)
{
    *this = pszText;
}

StringHelperC::StringHelperC(const StringHelperC& oOther) : StringHelperC(oOther.m_cSubstitute)
{
    AssignFrom(oOther);
}

StringHelperC::~StringHelperC() = default;

StringHelperC& StringHelperC::operator=(const char* pszText)
{
    // The pointer may come from this object's own GetString. SetNarrow would release that buffer
    // before copying from it, so the text is left as it stands.
    if (pszText != nullptr && pszText == m_szString.get())
    {
        return *this;
    }
    SetNarrow(pszText, pszText ? static_cast<uint32_t>(std::strlen(pszText)) : 0);
    return *this;
}

StringHelperC& StringHelperC::operator=(const wchar_t* pszText)
{
    if (pszText != nullptr && pszText == m_wcsString.get())
    {
        return *this;
    }
    SetWide(pszText, pszText ? static_cast<uint32_t>(std::wcslen(pszText)) : 0);
    return *this;
}

StringHelperC& StringHelperC::operator=(const StringHelperC& oOther)
{
    if (this != &oOther)
    {
        AssignFrom(oOther);
    }
    return *this;
}

void StringHelperC::AssignFrom(const StringHelperC& oOther)
{
    // The wide form is preferred because it holds each character exactly, while a narrow form
    // beside it may already contain substitutes.
    if (oOther.m_wcsString)
    {
        SetWide(oOther.m_wcsString.get(), oOther.m_nLength);
    }
    else
    {
        SetNarrow(oOther.m_szString.get(), oOther.m_nLength);
    }
}

// The one place the 8-bit form is taken over; the wide form is dropped.
void StringHelperC::SetNarrow(const char* pszText, uint32_t nLength)
{
    // A null pointer means an empty text, whatever length came with it.
    m_nLength = pszText ? nLength : 0;
    // make_unique fills the array with zeros, so the extra element is the terminator and needs no
    // write of its own.
    m_szString = std::make_unique<char[]>(m_nLength + 1);
    std::copy_n(pszText ? pszText : "", m_nLength, m_szString.get());
    m_bHasUnicode = false;
    m_wcsString.reset();
}

// The one place the wide form is taken over; the 8-bit form is dropped.
void StringHelperC::SetWide(const wchar_t* pszText, uint32_t nLength)
{
    m_nLength = pszText ? nLength : 0;
    m_wcsString = std::make_unique<wchar_t[]>(m_nLength + 1);
    std::copy_n(pszText ? pszText : L"", m_nLength, m_wcsString.get());
    m_bHasUnicode = AnyAbove255(m_wcsString.get(), m_nLength);
    m_szString.reset();
}

void StringHelperC::BuildNarrow()
{
    // An existing narrow form is current, since a change of text either replaces it or drops it.
    if (m_szString)
    {
        return;
    }
    if (!m_wcsString)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_szString = std::make_unique<char[]>(m_nLength + 1);
    std::transform(m_wcsString.get(), m_wcsString.get() + m_nLength, m_szString.get(), [this](wchar_t c) {
        // With '?' as substitute, the characters 97, 233 and 8364 become the bytes 97, 233 and
        // '?'. One character gives one byte, so m_nLength holds for both forms.
        return static_cast<uint32_t>(c) > 255 ? m_cSubstitute : static_cast<char>(static_cast<unsigned char>(c));
    });
}

void StringHelperC::BuildWide()
{
    if (m_wcsString)
    {
        return;
    }
    if (!m_szString)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Widening a narrow form that had substitutes in it would make the loss permanent, so the flag
    // must be clear here.
    UTL_VERIFY(!m_bHasUnicode);
    m_wcsString = std::make_unique<wchar_t[]>(m_nLength + 1);
    // Going through unsigned char keeps byte 0xE9 at 233; a signed char would turn it into a
    // negative value first.
    std::transform(m_szString.get(), m_szString.get() + m_nLength, m_wcsString.get(),
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
}

const char* StringHelperC::GetString()
{
    BuildNarrow();
    return m_szString.get();
}

StringHelperC& StringHelperC::Append(const char* pszText)
{
    if (m_nLength == 0)
    {
        return *this = pszText;
    }
    if (pszText == nullptr || *pszText == '\0')
    {
        return *this;
    }
    const uint32_t nAdded = static_cast<uint32_t>(std::strlen(pszText));
    // Joining in the narrow form would lose the characters above 255 already held, so the added
    // bytes are widened and the wide overload takes over.
    if (m_bHasUnicode)
    {
        std::wstring strWide(nAdded, L'\0');
        std::transform(pszText, pszText + nAdded, strWide.begin(),
                       [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
        return Append(strWide.c_str());
    }
    BuildNarrow();
    // The joined buffer is complete before the old one is released, so pszText may point into this
    // object's own text.
    std::unique_ptr<char[]> szJoined = std::make_unique<char[]>(m_nLength + nAdded + 1);
    std::copy_n(m_szString.get(), m_nLength, szJoined.get());
    std::copy_n(pszText, nAdded, szJoined.get() + m_nLength);
    m_szString = std::move(szJoined);
    m_nLength += nAdded;
    // The wide form lacks the added text now and has to be built again when next needed.
    m_wcsString.reset();
    return *this;
}

StringHelperC& StringHelperC::Append(const wchar_t* pszText)
{
    if (m_nLength == 0)
    {
        return *this = pszText;
    }
    if (pszText == nullptr || *pszText == L'\0')
    {
        return *this;
    }
    const uint32_t nAdded = static_cast<uint32_t>(std::wcslen(pszText));
    BuildWide();
    std::unique_ptr<wchar_t[]> wcsJoined = std::make_unique<wchar_t[]>(m_nLength + nAdded + 1);
    std::copy_n(m_wcsString.get(), m_nLength, wcsJoined.get());
    std::copy_n(pszText, nAdded, wcsJoined.get() + m_nLength);
    m_wcsString = std::move(wcsJoined);
    m_bHasUnicode = m_bHasUnicode || AnyAbove255(pszText, nAdded);
    m_nLength += nAdded;
    m_szString.reset();
    return *this;
}

StringHelperC operator+(const StringHelperC& a, StringHelperC& b)
{
    StringHelperC oResult(a);
    // Two purely narrow texts are joined as bytes without building wide forms. Otherwise b is
    // widened and keeps that form, which is why it is not const. The result carries the substitute
    // character of a.
    if (!oResult.m_wcsString && !b.m_wcsString)
    {
        oResult.Append(b.m_szString.get());
        return oResult;
    }
    b.BuildWide();
    oResult.Append(b.m_wcsString.get());
    return oResult;
}

int StringHelperC::Find(const wchar_t* pszText)
{
    BuildWide();
    if (!m_wcsString)
    {
        UTL_ASSERT_TEXT("false");
        return -1;
    }
    const std::wstring_view strHay(m_wcsString.get(), m_nLength);
    // A null or empty search text is found at index 0, even in an empty text.
    const size_t nAt = strHay.find(pszText ? pszText : L"");
    return nAt == std::wstring_view::npos ? -1 : static_cast<int>(nAt);
}

StringHelperC StringHelperC::Mid(uint32_t nStart, uint32_t nCount) const
{
    StringHelperC oResult(' ');
    if (nCount != 0 && nStart < m_nLength)
    {
        // Subtracting keeps the check free of the overflow that nStart + nCount could have. For a
        // text of length 5, Mid(3, 10) is cut to 2 characters; a start of 5 or more gives an empty
        // text.
        nCount = std::min(nCount, m_nLength - nStart);
        if (m_wcsString)
        {
            oResult.SetWide(m_wcsString.get() + nStart, nCount);
        }
        else if (m_szString)
        {
            oResult.SetNarrow(m_szString.get() + nStart, nCount);
        }
        else
        {
            UTL_ASSERT_TEXT("false");
        }
    }
    if (m_cSubstitute != oResult.m_cSubstitute)
    {
        // The part was built with a blank as substitute. It takes over this object's character,
        // and a narrow form made with the blank must not outlive that change.
        oResult.m_cSubstitute = m_cSubstitute;
        if (oResult.m_bHasUnicode)
        {
            if (!oResult.m_wcsString)
            {
                UTL_ASSERT_TEXT("m_wcsString != 0");
            }
            oResult.m_szString.reset();
        }
    }
    return oResult;
}

void StringHelperC::Clear()
{
    // Both forms exist for the empty text, so GetString returns a valid empty string right after
    // construction.
    m_szString = std::make_unique<char[]>(1);
    m_wcsString = std::make_unique<wchar_t[]>(1);
    m_nLength = 0;
    m_bHasUnicode = false;
}
