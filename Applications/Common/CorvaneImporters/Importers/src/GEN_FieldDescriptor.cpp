/*
 * Splits one item of a Fortran-style format into repeat count, type, width and decimals: 3F10.2
 * gives 3, fixed, 10 and 2.
 */
#include "GEN_FieldDescriptor.h"
#include <cctype>
#include <cstdlib>

namespace GEN
{
namespace
{
int TypeOf(char c)
{
    switch (c)
    {
    case 'I': return FieldDescriptorC::FT_Integer;
    case 'A': return FieldDescriptorC::FT_Text;
    case 'X': return FieldDescriptorC::FT_Skip;
    case 'F': return FieldDescriptorC::FT_Fixed;
    case 'D':
    case 'E': return FieldDescriptorC::FT_Exponent;
    default: return FieldDescriptorC::FT_None;
    }
}

// The decimal number at p (0 when there is none); p moves past its digits.
int TakeNumber(const char*& p)
{
    int n = 0;
    while (std::isdigit(static_cast<unsigned char>(*p)))
    {
        // Stops growing at six digits, so the int cannot overflow, while the remaining digits are
        // still passed over: 1234567 gives 123456.
        n = n < 100000 ? n * 10 + (*p - '0') : n;
        ++p;
    }
    return n;
}

const char* SkipCount(const char* p)
{
    while (*p == ' ')
    {
        ++p;
    }
    while (std::isdigit(static_cast<unsigned char>(*p)))
    {
        ++p;
    }
    return p;
}
} // namespace

bool FieldDescriptorC::IsValidItem(const char* pszItem)
{
    return pszItem == nullptr || *pszItem == '\0' || TypeOf(*SkipCount(pszItem)) != FT_None;
}

bool FieldDescriptorC::Parse(const char* pszItem)
{
    // IsValidItem accepts a null or empty item, but there is nothing to parse in it, so both are
    // turned away here.
    if (pszItem == nullptr || *pszItem == '\0' || !IsValidItem(pszItem))
    {
        m_nCount = -1;
        m_nType = FT_None;
        m_nDecimals = 0;
        return false;
    }
    const char* p = pszItem;
    while (*p == ' ')
    {
        ++p;
    }
    m_nCount = TakeNumber(p);
    // A missing count means once, and a written 0 is treated the same.
    if (m_nCount == 0)
    {
        m_nCount = 1;
    }
    // The check above has made sure that a known type letter stands here. For 5X no digits follow,
    // so the width is 0.
    m_nType = TypeOf(*p++);
    m_nWidth = TakeNumber(p);
    m_nDecimals = 0;
    if (*p == '.')
    {
        ++p;
        m_nDecimals = TakeNumber(p);
    }
    // Eleven words of text (11A4) are read as one text field of 44 characters.
    if (m_nCount == 11 && m_nType == FT_Text)
    {
        m_nCount = 1;
        m_nWidth = 44;
    }
    m_strField = std::string_view();
    return true;
}
} // namespace GEN
