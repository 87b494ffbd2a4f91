#pragma once

namespace STW
{
// The telescope's direction now, as the instrument measures it; false, the angles as they
// were, when it gives no valid horizontal or vertical angle.
bool MeasureCurrentAngles(double& rdHz, double& rdV);
} // namespace STW
