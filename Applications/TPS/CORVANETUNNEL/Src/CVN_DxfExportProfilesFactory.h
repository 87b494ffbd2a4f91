#pragma once
#include "CVN_DxfController.h"
#include "CVN_TunnelExtraMenuExecTester.h"
#include "ABL/ControllerCommandC.h"

namespace CVN
{
// The factory of the extras' profiles DXF export (5084, caption 1073), registered while
// the library is loaded; offered while the profiles are scanned.
class DxfExportProfilesFactoryC
    : public ABL::ControllerCommandFactoryC<DxfControllerC, 5084, 1, 65535, 1073, 10040, TunnelExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override;
};
} // namespace CVN
