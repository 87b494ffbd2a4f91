/*
 * Arithmetic and comparison on doubles that may be missing. With an invalid operand, arithmetic
 * yields a default-constructed ValueC and a comparison yields false, so a false result does not
 * prove the opposite relation.
 */
#include "KRT/ValueC.h"
#include <cmath>

namespace KRT
{
ValueC ValueC::Abs() const
{
    return m_bValid ? ValueC(std::fabs(m_dValue)) : ValueC();
}

ValueC ValueC::operator-() const
{
    return m_bValid ? ValueC(-m_dValue) : ValueC();
}

ValueC operator+(const ValueC& oA, const ValueC& oB)
{
    return oA.m_bValid && oB.m_bValid ? ValueC(oA.m_dValue + oB.m_dValue) : ValueC();
}

ValueC operator-(const ValueC& oA, const ValueC& oB)
{
    return oA.m_bValid && oB.m_bValid ? ValueC(oA.m_dValue - oB.m_dValue) : ValueC();
}

ValueC operator*(const ValueC& oA, const ValueC& oB)
{
    return oA.m_bValid && oB.m_bValid ? ValueC(oA.m_dValue * oB.m_dValue) : ValueC();
}

ValueC operator/(const ValueC& oA, const ValueC& oB)
{
    // Negative zero equals 0.0 too, so 5 / -0.0 gives ValueC() instead of an infinity.
    return oA.m_bValid && oB.m_bValid && oB.m_dValue != 0.0 ? ValueC(oA.m_dValue / oB.m_dValue) : ValueC();
}

bool operator==(const ValueC& oA, const ValueC& oB)
{
    // Exact, without tolerance: 0.1 + 0.2 does not equal 0.3 here.
    return oA.m_bValid && oB.m_bValid && oA.m_dValue == oB.m_dValue;
}

bool operator!=(const ValueC& oA, const ValueC& oB)
{
    // Not the negation of ==: when an operand is invalid, both are false.
    return oA.m_bValid && oB.m_bValid && oA.m_dValue != oB.m_dValue;
}

bool operator<(const ValueC& oA, const ValueC& oB)
{
    return oA.m_bValid && oB.m_bValid && oA.m_dValue < oB.m_dValue;
}

bool operator<=(const ValueC& oA, const ValueC& oB)
{
    return oA.m_bValid && oB.m_bValid && oA.m_dValue <= oB.m_dValue;
}

bool operator>(const ValueC& oA, const ValueC& oB)
{
    return oA.m_bValid && oB.m_bValid && oA.m_dValue > oB.m_dValue;
}

bool operator>=(const ValueC& oA, const ValueC& oB)
{
    // Cannot be replaced by !(oA < oB), which is true for an invalid operand.
    return oA.m_bValid && oB.m_bValid && oA.m_dValue >= oB.m_dValue;
}
} // namespace KRT
