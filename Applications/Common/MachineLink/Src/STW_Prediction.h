#pragma once
#include <cstdint>
#include <vector>

namespace STW
{
// A ring of timed values fitted by a polynomial in time and evaluated later: the
// horizontal distance to the machine while a measurement is late. Times are days; the
// history keeps whole milliseconds since its first sample.
class PredictionC
{
public:
    void SetSize(uint16_t unCount);
    void Reset();
    void AddValue(double dValue, double dTime);
    // Mean spacing of the samples in whole milliseconds; -1 until the history is full.
    int32_t GetAverageInterval() const;
    // Time of the newest sample; -1.0 until the history is full.
    double GetLastTime() const;
    // The fitted polynomial of lCoefficients terms at the time; false when the history
    // is not full or the system cannot be solved.
    bool Predict(double dTime, int32_t lCoefficients, double& dValue);

private:
    std::vector<double> Fit(int32_t lCoefficients) const;
    double Evaluate(double dTime) const;

    std::vector<double> m_vecValues;
    std::vector<double> m_vecTimes;
    uint16_t m_unCapacity = 0;
    uint16_t m_unNext = 0;
    bool m_bFull = false;
    bool m_bFitValid = false;
    std::vector<double> m_vecCoefficients;
    int32_t m_lCoefficientCount = 0;
    double m_dOrigin = 0.0;
};
} // namespace STW
