#include "CVL_StakeTrackMethod.h"

#include "CVL_StakeTrackModel.h"
#include "CVL_StakeTrackExtraMenuConfig.h"
#include "CV_InfoPageConfig.h"

namespace CVL
{
StakeTrackMethodC::StakeTrackMethodC()
{
    SetInfoPageConfig(new CV::InfoPageConfigC(101, 663));
    SetExtrasMenuConfig(new StakeTrackExtraMenuConfigC());
    SetModel(new StakeTrackModelC());
}
} // namespace CVL
