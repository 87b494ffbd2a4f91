#pragma once

namespace ABL
{
// The framework's predefined line patterns by number, each a 32-bit on/off mask of the
// pen: 0 solid, 1 dashed, 2 dotted, 3 dash-dot, 4 the long dash and dot of centre lines.
// An unknown number is solid.
unsigned long GetLinePattern(unsigned int nNumber);
} // namespace ABL
