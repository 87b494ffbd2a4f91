/*
 * Sets up method 601 on construction: info page and extras menu configurations first, then the
 * check-track model; a false result from SetModel is reported by an assertion.
 */
#include "CVL_CheckTrackMethod.h"

#include "CVL_CheckTrackModel.h"
#include "CVL_CheckTrackExtraMenuConfig.h"
#include "CVL_RailInfoLineConfig.h"
#include "UTL/Report.h"

namespace CVL
{
CheckTrackMethodC::CheckTrackMethodC()
{
    SetInfoPageConfig(new RailInfoLineConfigC(601));
    SetExtrasMenuConfig(new CheckTrackExtraMenuConfigC());
    if (!SetModel(new CheckTrackModelC()))
    {
        UTL_ASSERT_TEXT("CheckTrackMethodC::SetModel( new CVL::CheckTrackModelC() )");
    }
}
} // namespace CVL
