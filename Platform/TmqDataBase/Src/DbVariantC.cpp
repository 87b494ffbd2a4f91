/*
 * Holds one value together with its kind: empty, a double with a unit, an integer kind, or wide or
 * narrow text. The constructors for numbers all meet in SetNumber, which picks the setter by kind,
 * and those for text check the kind themselves. Each setter calls Clear first, so nothing of an
 * earlier value is left over. The getters do not fail on a wrong kind but return zero or an empty
 * text.
 */
#include "ODM/DbVariantC.h"
#include <cwchar>
#include <cstring>
#include "UTL/IntegerConversion.h"
#include "UTL/Report.h"

namespace ODM
{
namespace
{
bool IsIntegerKind(int nKind)
{
    return nKind == VT_Short || nKind == VT_UShort || nKind == VT_Long || nKind == VT_UniqueId || nKind == VT_Bool
           || nKind == VT_PointRef;
}
} // namespace

// nExtra depends on the kind: the unit for a double, the length for a text, and without effect for
// the integer kinds.
DbVariantC::DbVariantC(int nKind, double dValue, int nExtra)
{
    // Only a double kind takes a double, so no integer is made of it.
    SetNumber(nKind, 0, dValue, true, nExtra);
}
DbVariantC::DbVariantC(int nKind, int nValue, int nExtra) { SetNumber(nKind, nValue, nValue, false, nExtra); }
DbVariantC::DbVariantC(int nKind, long lValue, int nExtra)
{
    SetNumber(nKind, lValue, static_cast<double>(lValue), false, nExtra);
}
DbVariantC::DbVariantC(int nKind, long long llValue, int nExtra)
{
    SetNumber(nKind, llValue, static_cast<double>(llValue), false, nExtra);
}
DbVariantC::DbVariantC(int nKind, unsigned int unValue, int nExtra) { SetNumber(nKind, unValue, unValue, false, nExtra); }
DbVariantC::DbVariantC(int nKind, unsigned long ulValue, int nExtra)
{
    SetNumber(nKind, static_cast<long long>(ulValue), static_cast<double>(ulValue), false, nExtra);
}
DbVariantC::DbVariantC(int nKind, short nValue, int nExtra) { SetNumber(nKind, nValue, nValue, false, nExtra); }
DbVariantC::DbVariantC(int nKind, unsigned short unValue, int nExtra)
{
    SetNumber(nKind, unValue, unValue, false, nExtra);
}
DbVariantC::DbVariantC(int nKind, unsigned char ucValue, int nExtra)
{
    SetNumber(nKind, ucValue, ucValue, false, nExtra);
}
DbVariantC::DbVariantC(int nKind, bool bValue, int nExtra) { SetNumber(nKind, bValue, bValue, false, nExtra); }

DbVariantC::DbVariantC(int nKind, const char* pszValue, int nExtra)
{
    if (UTL_VERIFY(nKind == VT_Text))
    {
        SetText(pszValue, nExtra);
    }
}

DbVariantC::DbVariantC(int nKind, const wchar_t* pszValue, int nExtra)
{
    if (UTL_VERIFY(nKind == VT_WText))
    {
        SetWText(pszValue, nExtra);
    }
}

// The value arrives in both forms, so an integer may fill a VT_Double, while bFromDouble keeps a
// double out of the integer kinds. For VT_Bool any value but zero becomes 1: 5 is stored as 1.
void DbVariantC::SetNumber(int nKind, long long llValue, double dValue, bool bFromDouble, int nExtra)
{
    if (nKind == VT_Double)
    {
        SetDouble(dValue, nExtra);
    }
    else if (UTL_VERIFY(IsIntegerKind(nKind) && !bFromDouble))
    {
        SetInteger(nKind, nKind == VT_Bool ? (llValue != 0) : llValue);
    }
}

bool DbVariantC::IsNumeric() const { return m_nKind == VT_Double || IsIntegerKind(m_nKind); }

double DbVariantC::GetDouble() const
{
    if (m_nKind == VT_Double)
    {
        return m_dValue;
    }
    return IsIntegerKind(m_nKind) ? static_cast<double>(m_llValue) : 0.0;
}

long long DbVariantC::GetLongLong() const
{
    if (m_nKind == VT_Double)
    {
        // A double beyond the range of long long gives the nearest limit, where a plain cast would
        // be undefined.
        return UTL::ToIntegerClamped<long long>(m_dValue);
    }
    return IsIntegerKind(m_nKind) ? m_llValue : 0;
}

// The pointer is never null. It points into this object and is valid only until the value is
// changed or destroyed. Narrow text is not converted: a VT_Text value gives an empty string here,
// as wide text does in GetText.
const wchar_t* DbVariantC::GetWText(long* plLength) const
{
    static const wchar_t s_szEmpty[] = L"";
    const bool bText = m_nKind == VT_WText;
    if (plLength)
    {
        *plLength = bText ? static_cast<long>(m_strWText.size()) : 0;
    }
    return bText ? m_strWText.c_str() : s_szEmpty;
}

const char* DbVariantC::GetText(long* plLength) const
{
    static const char s_szEmpty[] = "";
    const bool bText = m_nKind == VT_Text;
    if (plLength)
    {
        *plLength = bText ? static_cast<long>(m_strText.size()) : 0;
    }
    return bText ? m_strText.c_str() : s_szEmpty;
}

void DbVariantC::Clear()
{
    // The texts keep their room: a value read again and again into one holder takes none
    // anew for each.
    m_nKind = VT_Empty;
    m_nUnit = UK_None;
    m_llValue = 0;
    m_dValue = 0.0;
    m_strWText.clear();
    m_strText.clear();
}

void DbVariantC::SetDouble(double dValue, int nUnit)
{
    Clear();
    m_nKind = VT_Double;
    m_nUnit = static_cast<short>(nUnit);
    m_dValue = dValue;
}

// Clear goes before the check, so a kind that is no integer kind leaves the value empty. The
// number is kept as a long long whatever the kind.
void DbVariantC::SetInteger(int nKind, long long llValue)
{
    Clear();
    if (UTL_VERIFY(IsIntegerKind(nKind)))
    {
        m_nKind = static_cast<short>(nKind);
        m_llValue = llValue;
    }
}

// A negative length means up to the terminating zero; otherwise exactly lLength characters are
// read and zeros among them are kept. Null gives an empty text of kind VT_WText, not VT_Empty. The
// text must not come from this same object, because Clear empties it before the copy. SetText
// follows the same rules.
void DbVariantC::SetWText(const wchar_t* pszText, long lLength)
{
    Clear();
    m_nKind = VT_WText;
    if (pszText)
    {
        m_strWText.assign(pszText, lLength < 0 ? std::wcslen(pszText) : static_cast<size_t>(lLength));
    }
}

void DbVariantC::SetText(const char* pszText, long lLength)
{
    Clear();
    m_nKind = VT_Text;
    if (pszText)
    {
        m_strText.assign(pszText, lLength < 0 ? std::strlen(pszText) : static_cast<size_t>(lLength));
    }
}

// Kinds are not converted: a VT_Short 5 and a VT_Long 5 are unequal. Doubles must agree in unit
// and exactly in value, so a NaN does not equal even itself.
bool operator==(const DbVariantC& a, const DbVariantC& b)
{
    if (a.m_nKind != b.m_nKind)
    {
        return false;
    }
    switch (a.m_nKind)
    {
    case VT_Empty: return true;
    case VT_Double: return a.m_nUnit == b.m_nUnit && a.m_dValue == b.m_dValue;
    case VT_WText: return a.m_strWText == b.m_strWText;
    case VT_Text: return a.m_strText == b.m_strText;
    // The integer kinds, whose value is in m_llValue; their unit is not compared.
    default: return a.m_llValue == b.m_llValue;
    }
}
} // namespace ODM
