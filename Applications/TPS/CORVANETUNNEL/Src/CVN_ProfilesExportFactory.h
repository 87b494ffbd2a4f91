#pragma once
#include "CVN_TunnelExtraMenuExecTester.h"
#include "ABL/FunctionCommandC.h"

namespace CVN
{
// The profiles' DXF export; until the job's profiles can be written it says so.
void ExportProfiles();

// The factory of the extras' profiles export (5084, caption 886), registered while the
// library is loaded.
class ProfilesExportFactoryC
    : public ABL::FunctionCommandFactoryC<&ExportProfiles, 5084, 65535, 886, 10040, TunnelExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override;
};
} // namespace CVN
