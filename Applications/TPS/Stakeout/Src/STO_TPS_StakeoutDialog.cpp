/*
 * Plugs the total station's own stake page into the shared stake-out dialog; the constructor just
 * forwards its arguments.
 */
#include "STO_TPS_StakeoutDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "STO_TPS_StakePageDialog.h"

namespace STO::TPS
{
TpsStakeoutDialogC::TpsStakeoutDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel, bool bContextMenu)
    : StakeoutDialogC(poController, poModel, bContextMenu)
{
}

StakePageDialogC* TpsStakeoutDialogC::CreateStakePage()
{
    // The page works on the data job's database (JM_DataJob), not the measurement job's.
    return new TpsStakePageDialogC(GetStakeoutController(), GetStakeoutModel(),
                                   ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
}
} // namespace STO::TPS
