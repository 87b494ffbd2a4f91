#pragma once
#include "Common/StringC.h"

namespace SOA
{
// Settings that aim at a prism without target aiming, on an instrument that aims: the
// surveyor is asked whether to aim (message 5917). True when the answer switches it on.
bool AskToSwitchAimingOn(const StringC& strReflector, unsigned short unTargetAiming);
} // namespace SOA
