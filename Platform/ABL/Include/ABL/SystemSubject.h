#pragma once
#include "OBS/SubjectC.h"

namespace ABL
{
// The event of the system subject: a system-wide setting changed (the argument is the new
// value).
constexpr long EVT_SystemSettingsChanged = 116;

// The framework's notifications of system-wide setting changes: every change of the display
// settings (the coordinate order, the direction format) is announced here too, for the
// screens that show values in those settings.
OBS::SubjectC& GetSystemSubject();
} // namespace ABL
