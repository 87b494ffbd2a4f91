/*
 * Keeps the latest timed values in a ring and extrapolates them with a least-squares polynomial.
 * SetSize comes first, since without a capacity samples are ignored; AddValue then fills the ring,
 * and the queries answer once it is full. Predict fits on demand through the QR decomposition and
 * keeps the coefficients until a sample, a reset or another term count makes them stale.
 */
#include "STW_Prediction.h"

#include "STW_QrDecomposition.h"
#include "UTL/Report.h"

#include <cmath>

namespace STW
{
namespace
{
constexpr double dMS_PER_DAY = 8.64e7;
// Far above what days near today lose to rounding (a third of a microsecond), far below a
// millisecond.
constexpr double dDAYS_ROUNDING_MS = 1e-3;
} // namespace

void PredictionC::SetSize(uint16_t unCount)
{
    // An unchanged size keeps the collected history; only a new one clears it.
    if (unCount == m_unCapacity)
    {
        return;
    }
    m_vecValues.assign(unCount, 0.0);
    m_vecTimes.assign(unCount, 0.0);
    m_vecCoefficients.clear();
    m_unCapacity = unCount;
    Reset();
}

void PredictionC::Reset()
{
    m_unNext = 0;
    m_bFull = false;
    m_bFitValid = false;
}

void PredictionC::AddValue(double dValue, double dTime)
{
    if (m_unCapacity == 0)
    {
        return;
    }
    // The first sample fixes the origin until the next reset, even after the ring has overwritten
    // that sample.
    if (m_unNext == 0 && !m_bFull)
    {
        m_dOrigin = dTime;
    }
    m_vecValues[m_unNext] = dValue;
    // A time of a whole millisecond comes back from days a fraction of a microsecond short
    // of it; truncated as it is, it would lose that millisecond.
    m_vecTimes[m_unNext] =
        static_cast<double>(static_cast<int32_t>((dTime - m_dOrigin) * dMS_PER_DAY + dDAYS_ROUNDING_MS));
    m_bFitValid = false;
    // Once the ring is full, the next slot to write is also the oldest sample.
    if (++m_unNext >= m_unCapacity)
    {
        m_bFull = true;
        m_unNext = 0;
    }
}

int32_t PredictionC::GetAverageInterval() const
{
    if (!m_bFull || m_unCapacity < 2)
    {
        return -1;
    }
    const int nCount = m_unCapacity;
    double dSum = 0.0;
    for (int i = m_unNext; i <= m_unNext + nCount - 2; ++i)
    {
        // Walks from oldest to newest: with four slots and next at 1, the order is 1, 2, 3, 0.
        // Times 1000, 2000, 3000, 4000 sum to 3000, and 3000 / 3 gives 1000.
        dSum += m_vecTimes[(i + 1) % nCount] - m_vecTimes[i % nCount];
    }
    return static_cast<int32_t>(dSum) / (nCount - 1);
}

double PredictionC::GetLastTime() const
{
    if (!m_bFull || m_unCapacity == 0)
    {
        return -1.0;
    }
    // Adding the capacity before the modulo wraps next 0 to the last slot.
    return m_vecTimes[(m_unNext + m_unCapacity - 1) % m_unCapacity] / dMS_PER_DAY + m_dOrigin;
}

bool PredictionC::Predict(double dTime, int32_t lCoefficients, double& dValue)
{
    if (!m_bFull || lCoefficients < 1)
    {
        return false;
    }
    if (lCoefficients != m_lCoefficientCount)
    {
        m_bFitValid = false;
    }
    if (!m_bFitValid || m_vecCoefficients.empty())
    {
        m_vecCoefficients = Fit(lCoefficients);
        if (m_vecCoefficients.empty())
        {
            return false;
        }
        m_bFitValid = true;
        m_lCoefficientCount = lCoefficients;
    }
    dValue = Evaluate(dTime);
    return true;
}

double PredictionC::Evaluate(double dTime) const
{
    // Must use the unit and origin of the stored times, or the coefficients would not apply.
    const double x = (dTime - m_dOrigin) * dMS_PER_DAY;
    double dSum = 0.0;
    for (size_t j = 0; j < m_vecCoefficients.size(); ++j)
    {
        dSum += m_vecCoefficients[j] * std::pow(x, static_cast<double>(j));
    }
    return dSum;
}

std::vector<double> PredictionC::Fit(int32_t lCoefficients) const
{
    const auto unColumns = static_cast<uint16_t>(lCoefficients);
    if (m_unCapacity == unColumns)
    {
        // A square system passes through every sample and says nothing of the trend.
        UTL_ASSERT_TEXT("false");
        return {};
    }
    MatrixC oA(m_unCapacity, unColumns);
    MatrixC oB(m_unCapacity, 1);
    for (uint16_t i = 0; i < m_unCapacity; ++i)
    {
        for (uint16_t j = 0; j < unColumns; ++j)
        {
            // Powers rise from zero: time 2000 with three terms gives the row 1, 2000, 4000000.
            oA.At(i, j) = std::pow(m_vecTimes[i], static_cast<double>(j));
        }
        oB.At(i, 0) = m_vecValues[i];
    }
    const std::optional<MatrixC> oX = QrDecompositionC(oA).Solve(oB);
    return oX ? oX->GetRowPackedCopy() : std::vector<double>();
}
} // namespace STW
