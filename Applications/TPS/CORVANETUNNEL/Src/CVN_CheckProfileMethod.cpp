/*
 * Equips the profile check with its info page configuration and its set-out model.
 */
#include "CVN_CheckProfileMethod.h"

#include "CVN_CheckModel.h"
#include "CVN_TunnelInfoLineConfig.h"

namespace CVN
{
CheckProfileMethodC::CheckProfileMethodC()
{
    SetInfoPageConfig(new CheckProfileInfoLineConfigC());
    SetModel(new CheckModelC());
}
} // namespace CVN
