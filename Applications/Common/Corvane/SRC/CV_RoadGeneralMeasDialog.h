#pragma once

namespace CV
{
// The local time of day in seconds, to the hundredth, from the platform clock.
double GetCurrentTimeSeconds();
// Later minus earlier in seconds of the day; one crossing of midnight is allowed for.
double GetElapsedSeconds(double dLater, double dEarlier);
} // namespace CV
