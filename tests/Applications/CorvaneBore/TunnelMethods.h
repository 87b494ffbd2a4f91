#pragma once
// The tunnel configuration's methods 51, 52, 551 and 552, so that a test can make one of
// them the active method.
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutMethodContainer.h"

namespace TunnelMethods
{
inline CV::SetoutMethodContainerC* Container()
{
    return CV::ConfigContainerC::Instance()->FindConfig(CVN::CVN_DbAppl)->GetSetoutMethodContainer();
}

// True when the method is active afterwards.
inline bool Activate(long lId) { return Container()->SetActiveSetoutMethod(lId); }
} // namespace TunnelMethods
