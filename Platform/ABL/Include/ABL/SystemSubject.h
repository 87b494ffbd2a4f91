#pragma once
#include "OBS/SubjectC.h"

namespace ABL
{
// The events of the framework's change source: a system-wide display setting changed (the
// argument is the new value), and the distance unit changed (the argument is the new unit).
constexpr long EVT_SystemSettingsChanged = 116;
constexpr long EVT_DistanceUnitChanged = 1000;

// The framework's notifications of system-wide setting changes: every change of the display
// settings (the coordinate order, the direction format) and of the distance unit is
// announced here too, for the screens that show values in those settings.
OBS::SubjectC& GetChangeNotifier();
} // namespace ABL
