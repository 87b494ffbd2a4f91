#include "REF_TPS_StakeoutDialog.h"

#include "REF_TPS_StakePageDialog.h"
#include "REF_TPS_StakeoutController.h"
#include "REF_TPS_StakeoutModel.h"

#include "REF_ConfigModel.h"
#include "REF_InfoDialog.h"
#include "REF_RefLineModel.h"

#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace REF::TPS
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TT_RLCONFIG_INFO_TOK = 303;
constexpr unsigned long TOK_STAKE_PAGE = 265;
} // namespace

RefTpsStakeoutDialogC::RefTpsStakeoutDialogC(RefTpsStakeoutControllerC* poController, RefTpsStakeoutModelC* poModel)
    : STO::TPS::TpsStakeoutDialogC(poController, poModel, false)
{
}

void RefTpsStakeoutDialogC::OnDialogNotification(long lId, long lValue)
{
    auto* poModel = dynamic_cast<RefTpsStakeoutModelC*>(GetStakeoutModel());
    const bool bGrid = poModel != nullptr && poModel->IsGridStake();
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
    auto* poController = dynamic_cast<RefTpsStakeoutControllerC*>(GetStakeoutController());
    auto* poModel = dynamic_cast<RefTpsStakeoutModelC*>(GetStakeoutModel());
    if (poController == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT(poController == nullptr ? "0 != poStakeController" : "0 != poStakeModel");
        return;
    }
    poController->UpdateStakePointText();
    auto* poInfo = new InfoDialogC(poModel->GetRefLineModel(), poModel);
    poInfo->SetPageId(PAGE_Info);
    poInfo->SetHelpId(HELP_Info);
    if (!InsertPage(static_cast<short>(GetPageCount() - 1), poInfo, StringC(REFLINE_TEXTS, TT_RLCONFIG_INFO_TOK)))
    {
        UTL_ASSERT_TEXT("InsertPage(GetPageCount()-1, poInfoDlg, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "TT_RLCONFIG_INFO_TOK))");
        delete poInfo;
    }
}

void RefTpsStakeoutDialogC::OnDialogActivated()
{
    for (short n = 0; n < GetPageCount(); ++n)
    {
        if (GetPage(n) != nullptr && GetPage(n)->GetDialogNumber() == PAGE_Stake)
        {
            SetPageTitle(n, StringC(REFLINE_TEXTS, TOK_STAKE_PAGE));
            GetPage(n)->SetHelpId(HELP_Stake);
        }
    }
    if (auto* poController = dynamic_cast<RefTpsStakeoutControllerC*>(GetStakeoutController()))
        poController->RebuildInfoPage();
    STO::TPS::TpsStakeoutDialogC::OnDialogActivated();
}
} // namespace REF::TPS
