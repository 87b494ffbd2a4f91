#include "STO_TPS_StakeoutDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "STO_ConfigModel.h"
#include "STO_TPS_StakePageDialog.h"

namespace STO::TPS
{
TpsStakeoutDialogC::TpsStakeoutDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel, bool bContextMenu)
    : StakeoutDialogC(poController, poModel, bContextMenu)
{
}

void TpsStakeoutDialogC::OnDialogNotification(long lId, long)
{
    if (lId == ConfigModelC::CHG_StakeMode || lId == ConfigModelC::CHG_DtmUse)
        SetupPages();
    else if (lId == ConfigModelC::CHG_DisplayMask)
        UpdateDspMaskPage();
}

StakePageDialogC* TpsStakeoutDialogC::CreateStakePage()
{
    return new TpsStakePageDialogC(GetStakeoutController(), GetStakeoutModel(),
                                   ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
}

void TpsStakeoutDialogC::SetupPages()
{
    SetTitleBySettings();
}
} // namespace STO::TPS
