#pragma once
#include "CVN_ProfilesEditor.h"
#include "CVN_TunnelExtraMenuExecTester.h"
#include "ABL/FunctionCommandC.h"

namespace CVN
{
// The factory of the extras' profiles editor (5082, caption 869), registered while the
// library is loaded. A function command: the editor runs as an application under the id of
// the one that opens it, as the editor opens its point editor; when it ends the measuring
// screen below hears that the data changed and redraws the points, and no end of a command
// reaches its extras handling, which the editor leaves as it found it.
class ProfilesEditorFactoryC
    : public ABL::FunctionCommandFactoryC<&OpenProfilesEditor, 5082, 65535, 869, 10040, TunnelExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override;
};
} // namespace CVN
