#pragma once
#include "Common/StringC.h"
#include <cstdint>

namespace GUI
{
// The framework's current date and time: milliseconds of the host clock (under a key
// script the virtual clock, so that logs repeat).
int64_t CurrentDateTime();
// The time of day of such a value: "hh:mm:ss" with flag 1, else "hh:mm".
StringC FormatTime(int64_t llDateTime, int nFlags);
} // namespace GUI
