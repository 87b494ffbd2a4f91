#pragma once

namespace CVN
{
// How far the connected instrument's telescope may be turned for a target: the largest
// zenith angle (the first limit) and the smallest (the second), radians.
class ScanPhysicalLimitsC
{
public:
    ScanPhysicalLimitsC();

    double GetFirstLimit() const { return m_dFirstLimit; }
    double GetSecondLimit() const { return m_dSecondLimit; }

private:
    double m_dFirstLimit;
    double m_dSecondLimit;
};
} // namespace CVN
