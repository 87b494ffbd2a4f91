#include "CVL_CheckTrackMethod.h"

#include "CVL_CheckTrackModel.h"
#include "CVL_CheckTrackExtraMenuConfig.h"
#include "CVL_RailInfoLineConfig.h"

namespace CVL
{
CheckTrackMethodC::CheckTrackMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(601));
    SetExtrasMenuConfig(new CheckTrackExtraMenuConfigC());
    SetModel(new CheckTrackModelC());
}
} // namespace CVL
