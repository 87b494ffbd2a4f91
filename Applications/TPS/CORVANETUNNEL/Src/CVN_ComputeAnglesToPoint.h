#pragma once
#include "KRT/ValueC.h"

namespace CVN
{
// The horizontal circle reading and the zenith angle at which the telescope of the current
// set-up sees a point (its reflector, at the reflector height above it); without a height
// the line of sight is level. False, the outputs untouched, without plan coordinates, a
// station, or when the point is the station's own position.
bool ComputeAnglesToPoint(double& dHz, double& dV, const KRT::ValueC& oEast, const KRT::ValueC& oNorth,
                          const KRT::ValueC& oHeight);
} // namespace CVN
