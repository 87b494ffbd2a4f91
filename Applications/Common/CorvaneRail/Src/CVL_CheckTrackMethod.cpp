#include "CVL_CheckTrackMethod.h"

#include "CVL_CheckTrackModel.h"
#include "CVL_CheckTrackExtraMenuConfig.h"
#include "CV_InfoPageConfig.h"

namespace CVL
{
CheckTrackMethodC::CheckTrackMethodC()
{
    SetInfoPageConfig(new CV::InfoPageConfigC(601, 664));
    SetExtrasMenuConfig(new CheckTrackExtraMenuConfigC());
    SetModel(new CheckTrackModelC());
}
} // namespace CVL
