#pragma once
#include <cstdint>

namespace ABL
{
// The date of an application's version as a file time (seconds since 1970, universal time);
// 0 for an application the framework does not know.
int64_t AppDate(long lApplType);
} // namespace ABL
