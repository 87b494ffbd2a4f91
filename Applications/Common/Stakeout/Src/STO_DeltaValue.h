#pragma once

namespace STO
{
// A difference that may be missing: invalid means no value is available, and an invalid
// difference carries 0.0.
class DeltaValueC
{
public:
    DeltaValueC() = default;
    DeltaValueC(bool bValid, double dValue) : m_bValid(bValid), m_dValue(bValid ? dValue : 0.0) {}

    bool IsValid() const { return m_bValid; }
    double GetValue() const { return m_dValue; }
    bool operator==(const DeltaValueC& oOther) const = default;

private:
    bool m_bValid = false;
    double m_dValue = 0.0;
};
} // namespace STO
