#include "REF_GPS_StakeoutDialog.h"

#include "REF_GPS_Models.h"
#include "REF_GPS_StakePageDialog.h"
#include "REF_GPS_StakeoutController.h"

#include "REF_InfoDialog.h"
#include "REF_RefLineModel.h"

#include "STO_ConfigModel.h"
#include "UTL/Report.h"

namespace REF::GPS
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TT_RLCONFIG_INFO_TOK = 303;
constexpr unsigned long TOK_STAKE_PAGE = 265;
} // namespace

RefGpsStakeoutDialogC::RefGpsStakeoutDialogC(RefGpsStakeoutControllerC* poController, RefGpsStakeoutModelC* poModel)
    : STO::GPS::GpsStakeoutDialogC(poController, poModel), m_poRefController(poController), m_poRefModel(poModel)
{
}

void RefGpsStakeoutDialogC::OnDialogNotification(long lId, long lValue)
{
    const bool bGrid = m_poRefModel != nullptr && m_poRefModel->IsGridStake();
    if (lId == 4000 || lId == STO::ConfigModelC::CHG_DisplayMask)
        UpdateDspMaskPage();
    else if (lId == STO::ConfigModelC::CHG_StakeMode && !bGrid)
        STO::GPS::GpsStakeoutDialogC::OnDialogNotification(lId, lValue);
}

STO::StakePageDialogC* RefGpsStakeoutDialogC::CreateStakePage()
{
    return new RefGpsStakePageDialogC(REFLINE_TEXTS, m_poRefController, m_poRefModel);
}

void RefGpsStakeoutDialogC::OnDialogCreated()
{
    STO::GPS::GpsStakeoutDialogC::OnDialogCreated();
    if (m_poRefController == nullptr || m_poRefModel == nullptr)
    {
        UTL_ASSERT_TEXT(m_poRefController == nullptr ? "0 != poStakeController" : "0 != poStakeModel");
        return;
    }
    m_poRefController->UpdateStakePointText();
    auto* poInfo = new InfoDialogC(m_poRefModel->GetRefLineModel(), m_poRefModel);
    poInfo->SetPageId(PAGE_Info);
    poInfo->SetHelpId(HELP_Info);
    if (!InsertPage(static_cast<short>(GetPageCount() - 1), poInfo, StringC(REFLINE_TEXTS, TT_RLCONFIG_INFO_TOK)))
    {
        UTL_ASSERT_TEXT("InsertPage(GetPageCount()-1, poInfoDlg, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "TT_RLCONFIG_INFO_TOK))");
        delete poInfo;
    }
}

void RefGpsStakeoutDialogC::OnDialogActivated()
{
    for (short n = 0; n < GetPageCount(); ++n)
    {
        if (GetPage(n) != nullptr && GetPage(n)->GetDialogNumber() == PAGE_Stake)
        {
            SetPageTitle(n, StringC(REFLINE_TEXTS, TOK_STAKE_PAGE));
            GetPage(n)->SetHelpId(HELP_Stake);
        }
    }
    if (m_poRefController != nullptr)
        m_poRefController->RebuildInfoPage();
    STO::GPS::GpsStakeoutDialogC::OnDialogActivated();
}
} // namespace REF::GPS
