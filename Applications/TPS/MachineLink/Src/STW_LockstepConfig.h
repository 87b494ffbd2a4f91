#pragma once
#include "TPI/InstrumentSetupC.h"

namespace STW
{
// Sets the measurement configuration for following a prism: infrared distances in the
// lockstep mode, the target locked. A setting the instrument refuses is reported; the
// others are made all the same.
void SetLockstepTracking(TPI::MeasConfigC& oMeasConfig);
// Whether the framework's measurement state is tracking: running in the lockstep mode.
bool IsTracking(int nMeasState);
} // namespace STW
