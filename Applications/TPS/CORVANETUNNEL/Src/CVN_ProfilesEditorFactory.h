#pragma once
#include "CVN_ProfilesEditor.h"
#include "CVN_TunnelExtraMenuExecTester.h"
#include "ABL/FunctionCommandC.h"

namespace CVN
{
// The factory of the extras' profiles editor (5082, caption 869), registered while the
// library is loaded.
class ProfilesEditorFactoryC
    : public ABL::FunctionCommandFactoryC<&OpenProfilesEditor, 5082, 65535, 869, 10040, TunnelExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override;
};
} // namespace CVN
