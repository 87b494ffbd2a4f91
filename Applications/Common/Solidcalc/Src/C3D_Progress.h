#pragma once
#include "C3D/ProgressStateC.h"

namespace C3D
{
// The kit's thermometer of a progress object that may be null.
inline MscKernel::General::Thermometer* ThermometerOf(ProgressStateC* poProgress)
{
    return poProgress != nullptr ? poProgress->GetThermometer() : nullptr;
}
} // namespace C3D
