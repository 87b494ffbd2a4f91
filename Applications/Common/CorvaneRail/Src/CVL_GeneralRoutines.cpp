#include "CVL_GeneralRoutines.h"

#include "GUI/ClockC.h"

#include <cmath>

namespace CVL
{
double GetTimeOfDaySeconds()
{
    // The clock's fields: hour, minute, second and hundredths.
    const long lHundredths = static_cast<long>(std::floor(GUI::ClockC::Instance().GetTimeOfDay() * 100.0 + 1e-6));
    const long lHour = lHundredths / 360000;
    const long lMinute = lHundredths / 6000 % 60;
    const long lSecond = lHundredths / 100 % 60;
    return lHour * 3600 + lMinute * 60.0 + lSecond + (lHundredths % 100) / 100.0;
}
} // namespace CVL
