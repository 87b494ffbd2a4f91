/*
 * Defines the one static factory object and passes the availability question to the extras menu's
 * rule.
 */
#include "CVN_ProfilesEditorFactory.h"

#include "CVN_TunnelExtraMenuAvailability.h"

namespace CVN
{
namespace
{
ProfilesEditorFactoryC s_oProfilesEditorFactory;
} // namespace

bool ProfilesEditorFactoryC::IsAvailable()
{
    return IsProfilesCommandAvailable();
}
} // namespace CVN
