#pragma once
#include "Common/StringC.h"
#include "OBS/SubjectC.h"

namespace ABL
{
// The name of the display mask of that index (0 first) that the framework offers the
// application; false and an empty name beyond the last. The flags are the framework's
// and have no meaning here.
bool GetDisplayMaskName(unsigned short usIndex, short nFlags, StringC& strName, long lApplType);

// Announces EVT_DisplayMasksChanged when the framework's display masks change.
constexpr long EVT_DisplayMasksChanged = 4000;
OBS::SubjectC& GetDisplayMaskNotifier();
} // namespace ABL
