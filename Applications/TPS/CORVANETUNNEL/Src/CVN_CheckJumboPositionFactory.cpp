/*
 * Creates the factory object at static initialisation and leaves its availability to
 * IsCheckJumboPositionAvailable.
 */
#include "CVN_CheckJumboPositionFactory.h"

#include "CVN_TunnelExtraMenuAvailability.h"

namespace CVN
{
namespace
{
CheckJumboPositionFactoryC s_oCheckJumboPositionFactory;
} // namespace

bool CheckJumboPositionFactoryC::IsAvailable()
{
    return IsCheckJumboPositionAvailable();
}
} // namespace CVN
