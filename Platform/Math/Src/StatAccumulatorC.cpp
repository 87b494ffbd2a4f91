/*
 * Updates mean and squared deviations per value without storing values: 2 and 4 on a fresh
 * accumulator give mean 3, squares 2, deviation 1.414.
 */
#include "MAT/StatAccumulatorC.h"

#include <cmath>

namespace MAT
{
void StatAccumulatorC::Add(double dValue)
{
    ++m_nCount;
    const double dDelta = dValue - m_dMean;
    m_dMean += dDelta / static_cast<double>(m_nCount);
    m_dSquares += dDelta * (dValue - m_dMean);
}

double StatAccumulatorC::GetStdDev() const
{
    return m_nCount < 2 ? 0.0 : std::sqrt(m_dSquares / static_cast<double>(m_nCount - 1));
}
} // namespace MAT
