/*
 * Equips method 101 with its info lines, extras menu and model at construction; all other
 * behaviour comes from RailSetoutMethodI.
 */
#include "CVL_StakeTrackMethod.h"

#include "CVL_StakeTrackModel.h"
#include "CVL_StakeTrackExtraMenuConfig.h"
#include "CVL_RailInfoLineConfig.h"

namespace CVL
{
StakeTrackMethodC::StakeTrackMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(101));
    SetExtrasMenuConfig(new StakeTrackExtraMenuConfigC());
    SetModel(new StakeTrackModelC());
}
} // namespace CVL
