#pragma once

namespace CVL
{
// Seconds since midnight of the controller's clock, to the hundredth.
double GetTimeOfDaySeconds();
} // namespace CVL
