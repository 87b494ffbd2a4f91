/*
 * Creates the one static factory object, whose availability is whatever IsAutomaticFaceAvailable
 * answers when asked.
 */
#include "CVN_StakeFaceAutoFactory.h"

#include "CVN_TunnelExtraMenuAvailability.h"

namespace CVN
{
namespace
{
StakeFaceAutoFactoryC s_oStakeFaceAutoFactory;
} // namespace

bool StakeFaceAutoFactoryC::IsAvailable()
{
    return IsAutomaticFaceAvailable();
}
} // namespace CVN
