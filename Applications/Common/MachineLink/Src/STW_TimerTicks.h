#pragma once
#include "GUI/TimerC.h"

namespace STW
{
// The framework timer's ticks of a period in milliseconds.
inline unsigned long TimerTicks(double dMilliseconds)
{
    return static_cast<unsigned long>(dMilliseconds / GUI::TimerC::TickLength);
}
} // namespace STW
