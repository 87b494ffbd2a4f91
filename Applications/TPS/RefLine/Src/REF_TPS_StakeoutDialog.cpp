/*
 * Builds the tabbed dialog for staking to the line by adding the reference-line page, title and
 * help to the total station's stake-out dialog. The hooks get their controller and model back from
 * the base class by dynamic_cast, so both must be the types the constructor takes.
 */
#include "REF_TPS_StakeoutDialog.h"

#include "REF_TPS_StakePageDialog.h"
#include "REF_TPS_StakeoutController.h"
#include "REF_TPS_StakeoutModel.h"

#include "REF_StakeDialogPages.h"

#include "STO_ConfigModel.h"

namespace REF::TPS
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
} // namespace

RefTpsStakeoutDialogC::RefTpsStakeoutDialogC(RefTpsStakeoutControllerC* poController, RefTpsStakeoutModelC* poModel)
    : STO::TPS::TpsStakeoutDialogC(poController, poModel, false)
{
}

void RefTpsStakeoutDialogC::OnDialogNotification(long lId, long lValue)
{
    auto* poModel = dynamic_cast<RefTpsStakeoutModelC*>(GetStakeoutModel());
    const bool bGrid = poModel != nullptr && poModel->IsGridStake();
    // Notifications not named here stop in this method and do not reach the base class. A
    // stake-mode change is passed on only when no grid is staked; a model that fails the cast
    // counts as not a grid.
    if (lId == 4000 || lId == STO::ConfigModelC::CHG_DisplayMask)
        UpdateDspMaskPage();
    else if (lId == STO::ConfigModelC::CHG_StakeMode && !bGrid)
        STO::TPS::TpsStakeoutDialogC::OnDialogNotification(lId, lValue);
}

STO::StakePageDialogC* RefTpsStakeoutDialogC::CreateStakePage()
{
    return new RefTpsStakePageDialogC(REFLINE_TEXTS, dynamic_cast<RefTpsStakeoutControllerC*>(GetStakeoutController()),
                                      dynamic_cast<RefTpsStakeoutModelC*>(GetStakeoutModel()));
}

void RefTpsStakeoutDialogC::OnDialogCreated()
{
    STO::TPS::TpsStakeoutDialogC::OnDialogCreated();
    REF::AddInfoPage(*this, dynamic_cast<RefTpsStakeoutControllerC*>(GetStakeoutController()),
                     dynamic_cast<RefTpsStakeoutModelC*>(GetStakeoutModel()));
}

void RefTpsStakeoutDialogC::OnDialogActivated()
{
    REF::TitleStakePage(*this, dynamic_cast<RefTpsStakeoutControllerC*>(GetStakeoutController()));
    STO::TPS::TpsStakeoutDialogC::OnDialogActivated();
    REF::KeepStakePageHelp(*this);
}
} // namespace REF::TPS
