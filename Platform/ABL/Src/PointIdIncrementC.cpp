#include "ABL/PointIdIncrementC.h"

#include <string>

namespace ABL
{
namespace
{
// An id as its prefix and the number that trails it, with the width the number is written in.
struct SplitIdS
{
    std::wstring strPrefix;
    unsigned long long ullNumber = 0;
    size_t nWidth = 0;
};

SplitIdS Split(const std::wstring& strId)
{
    size_t nDigits = strId.size();
    while (nDigits > 0 && strId[nDigits - 1] >= L'0' && strId[nDigits - 1] <= L'9')
    {
        --nDigits;
    }
    SplitIdS oSplit{strId.substr(0, nDigits), 0, strId.size() - nDigits};
    for (size_t n = nDigits; n < strId.size(); ++n)
    {
        oSplit.ullNumber = oSplit.ullNumber * 10 + static_cast<unsigned long long>(strId[n] - L'0');
    }
    return oSplit;
}

unsigned long long PowerOfTen(size_t nExponent)
{
    unsigned long long ull = 1;
    for (size_t n = 0; n < nExponent; ++n)
    {
        ull *= 10;
    }
    return ull;
}
} // namespace

bool PointIdIncrementC::SetID(const StringC& strId)
{
    if (strId.IsEmpty() || strId.Std().size() > MAX_ID_LENGTH)
    {
        return false;
    }
    m_strId = strId;
    return true;
}

bool PointIdIncrementC::SetIncrement(long lIncrement)
{
    if (lIncrement < 1)
    {
        return false;
    }
    m_lIncrement = lIncrement;
    return true;
}

bool PointIdIncrementC::Inc()
{
    if (GetCapacity() < 2)
    {
        return false;
    }
    const SplitIdS oSplit = Split(m_strId.Std());
    std::wstring strNumber = std::to_wstring(oSplit.ullNumber + static_cast<unsigned long long>(m_lIncrement));
    if (strNumber.size() < oSplit.nWidth)
    {
        strNumber.insert(0, oSplit.nWidth - strNumber.size(), L'0');
    }
    m_strId = StringC(oSplit.strPrefix + strNumber);
    return true;
}

// The number may grow to the digits the prefix leaves; an id without a number counts once
// and goes on from 0 ("X", "X1", ...).
unsigned long long PointIdIncrementC::GetCapacity() const
{
    if (m_strId.IsEmpty())
    {
        return 0;
    }
    const SplitIdS oSplit = Split(m_strId.Std());
    const size_t nDigits = MAX_ID_LENGTH - oSplit.strPrefix.size();
    if (nDigits == 0)
    {
        return 1;
    }
    const unsigned long long ullLargest = PowerOfTen(nDigits) - 1;
    return (ullLargest - oSplit.ullNumber) / static_cast<unsigned long long>(m_lIncrement) + 1;
}
} // namespace ABL
