/*
 * Stores the values of a point filter in arrays of integers, texts and reals, addressed by an
 * index that starts at 1. Setters ignore an index out of range, and getters answer it with 0 or an
 * empty text.
 */
#include "ABL/DMPointFilterSettingC.h"

namespace ABL
{
namespace
{
// With a count of 3, the indexes 1 to 3 pass and reach the elements 0 to 2, while 0 and 4 are
// refused.
bool InRange(int nIndex, int nCount) { return nIndex >= 1 && nIndex <= nCount; }
} // namespace

long DMPointFilterSettingC::GetInt(int nIndex) const { return InRange(nIndex, INT_COUNT) ? m_alInts[nIndex - 1] : 0; }

void DMPointFilterSettingC::SetInt(int nIndex, long lValue)
{
    if (InRange(nIndex, INT_COUNT))
    {
        m_alInts[nIndex - 1] = lValue;
    }
}

const StringC& DMPointFilterSettingC::GetText(int nIndex) const
{
    // The method returns a reference, so the empty text must outlive the call.
    static const StringC s_strEmpty;
    return InRange(nIndex, TEXT_COUNT) ? m_astrTexts[nIndex - 1] : s_strEmpty;
}

void DMPointFilterSettingC::SetText(int nIndex, const StringC& strValue)
{
    if (InRange(nIndex, TEXT_COUNT))
    {
        m_astrTexts[nIndex - 1] = strValue;
    }
}

double DMPointFilterSettingC::GetReal(int nIndex) const
{
    return InRange(nIndex, REAL_COUNT) ? m_adReals[nIndex - 1] : 0.0;
}

void DMPointFilterSettingC::SetReal(int nIndex, double dValue)
{
    if (InRange(nIndex, REAL_COUNT))
    {
        m_adReals[nIndex - 1] = dValue;
    }
}

void DMPointFilterSettingC::SetReference(unsigned long ulUniqueId, const StringC& strPointId)
{
    m_ulRefUniqueId = ulUniqueId;
    m_strRefPointId = strPointId;
}
} // namespace ABL
