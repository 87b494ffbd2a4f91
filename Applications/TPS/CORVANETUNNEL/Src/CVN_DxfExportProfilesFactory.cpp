/*
 * Creates the factory's one object at load time and answers its availability as the profiles
 * command does.
 */
#include "CVN_DxfExportProfilesFactory.h"

#include "CVN_TunnelExtraMenuAvailability.h"

namespace CVN
{
namespace
{
DxfExportProfilesFactoryC s_oDxfExportProfilesFactory;
} // namespace

bool DxfExportProfilesFactoryC::IsAvailable()
{
    return IsProfilesCommandAvailable();
}
} // namespace CVN
