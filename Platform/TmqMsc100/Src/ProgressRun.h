#pragma once
#include "MscKernel/Thermometer.h"

#include <cstddef>

namespace MscKernel::General
{
// One long operation's walk over a thermometer (which may be null): Step is cheap and
// reports only every so many units of work, Finish lands on the range end.
class ProgressRun
{
public:
    ProgressRun(Thermometer* poThermometer, std::size_t nTotal)
        : m_poThermometer(poThermometer), m_dStart(poThermometer ? poThermometer->GetPosition() : 0.0),
          m_nTotal(nTotal == 0 ? 1 : nTotal)
    {
        Report(0);
    }
    void Step(std::size_t nDone)
    {
        if (m_poThermometer != nullptr && nDone >= m_nNext)
        {
            Report(nDone);
        }
    }
    void Finish() { Report(m_nTotal); }

private:
    static constexpr std::size_t INTERVAL = 16384;
    void Report(std::size_t nDone)
    {
        if (m_poThermometer == nullptr)
        {
            return;
        }
        m_nNext = nDone + INTERVAL;
        m_poThermometer->Advance(m_dStart, nDone >= m_nTotal ? 1.0 : static_cast<double>(nDone) / m_nTotal);
    }
    Thermometer* m_poThermometer;
    double m_dStart;
    std::size_t m_nTotal;
    std::size_t m_nNext = 0;
};
} // namespace MscKernel::General
