#pragma once
#include "CVN_StakeFaceAuto.h"
#include "CVN_TunnelExtraMenuExecTester.h"
#include "ABL/ControllerCommandC.h"

namespace CVN
{
// The factory of the extras' automatic face stake-out (5083, caption 1053), registered
// while the library is loaded.
class StakeFaceAutoFactoryC
    : public ABL::ControllerCommandFactoryC<StakeFaceAutoTabbedControllerC, 5083, 1, 65535, 1053, 10040,
                                            TunnelExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override;
};
} // namespace CVN
