#pragma once
#include "CVN_CheckJumboPosition.h"
#include "CVN_TunnelExtraMenuExecTester.h"
#include "ABL/FunctionCommandC.h"

namespace CVN
{
// The factory of the extras' jumbo position check (5080, caption 834), registered while the
// library is loaded.
class CheckJumboPositionFactoryC
    : public ABL::FunctionCommandFactoryC<&CheckJumboPosition, 5080, 65535, 834, 10040, TunnelExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override;
};
} // namespace CVN
