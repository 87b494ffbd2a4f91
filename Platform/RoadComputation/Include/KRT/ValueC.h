#pragma once
#include "GMP/UndefinedValue.h"
#include <cmath>

namespace KRT
{
// An optional double: invalid by default, valid once a finite double is assigned. Results
// of arithmetic are invalid when an operand is, or when they would not be finite (division
// by zero); comparisons with an invalid operand are false.
class ValueC
{
public:
    ValueC() = default;
    ValueC(double dValue) { Set(dValue); }
    ValueC(const ValueC&) = default;
    ValueC& operator=(const ValueC&) = default;
    ValueC& operator=(double dValue)
    {
        Set(dValue);
        return *this;
    }
    virtual ~ValueC() = default;
    virtual void SetInvalid()
    {
        m_bValid = false;
        m_dValue = GMP::UNDEFINED_DOUBLE;
    }

    bool IsValid() const { return m_bValid; }
    // The double; the undefined-double marker when invalid.
    double GetDbl() const { return m_dValue; }
    ValueC Abs() const;

    ValueC operator-() const;
    friend ValueC operator+(const ValueC& oA, const ValueC& oB);
    friend ValueC operator-(const ValueC& oA, const ValueC& oB);
    friend ValueC operator*(const ValueC& oA, const ValueC& oB);
    friend ValueC operator/(const ValueC& oA, const ValueC& oB);
    ValueC& operator+=(const ValueC& oOther) { return *this = *this + oOther; }
    ValueC& operator-=(const ValueC& oOther) { return *this = *this - oOther; }
    friend bool operator==(const ValueC& oA, const ValueC& oB);
    friend bool operator!=(const ValueC& oA, const ValueC& oB);
    friend bool operator<(const ValueC& oA, const ValueC& oB);
    friend bool operator<=(const ValueC& oA, const ValueC& oB);
    friend bool operator>(const ValueC& oA, const ValueC& oB);
    friend bool operator>=(const ValueC& oA, const ValueC& oB);

private:
    // The undefined-double marker and non-finite doubles make the value invalid. Inline:
    // a result sets some thirty values a place.
    void Set(double dValue)
    {
        const bool bValid = !GMP::IsUndefined(dValue) && std::isfinite(dValue);
        m_dValue = bValid ? dValue : GMP::UNDEFINED_DOUBLE;
        m_bValid = bValid;
    }

    double m_dValue = GMP::UNDEFINED_DOUBLE;
    bool m_bValid = false;
};
} // namespace KRT
