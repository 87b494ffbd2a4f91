#pragma once
#include <cstddef>

namespace MAT
{
// Count, mean and standard deviation of a series of values, taken as they come (Welford's
// running sums, so that long series keep their precision).
class StatAccumulatorC
{
public:
    void Add(double dValue);
    size_t GetCount() const { return m_nCount; }
    // 0 without values.
    double GetMean() const { return m_dMean; }
    // The sample standard deviation (over n - 1); 0 below two values.
    double GetStdDev() const;

private:
    size_t m_nCount = 0;
    double m_dMean = 0.0;
    double m_dSquares = 0.0;
};
} // namespace MAT
