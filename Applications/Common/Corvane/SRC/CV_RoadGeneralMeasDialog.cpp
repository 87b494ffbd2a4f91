#include "CV_RoadGeneralMeasDialog.h"

#include "GUI/ClockC.h"

#include <cmath>

namespace CV
{
namespace
{
constexpr double SECONDS_PER_DAY = 86400.0;
}

double GetCurrentTimeSeconds()
{
    return std::floor(GUI::ClockC::Instance().GetTimeOfDay() * 100.0) / 100.0;
}

double GetElapsedSeconds(double dLater, double dEarlier)
{
    const double dElapsed = dLater - dEarlier;
    return dElapsed < 0.0 ? dElapsed + SECONDS_PER_DAY : dElapsed;
}
} // namespace CV
