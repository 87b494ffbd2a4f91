/*
 * Adapts a sensor's stake-out dialog to the reference line: it adds the info page, gives the stake
 * page its title and help, and puts the line's differences into the bull's-eye. Pages are found by
 * dialog number, not by index, so the functions work wherever the stake page stands.
 */
#include "REF_StakeDialogPages.h"

#include "REF_InfoDialog.h"
#include "REF_RefStakePageDialog.h"
#include "REF_RefStakeoutController.h"
#include "REF_StakeoutModel.h"

#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TT_RLCONFIG_INFO_TOK = 303;
constexpr unsigned long TOK_STAKE_PAGE = 265;
constexpr long PAGE_Stake = 1;
constexpr long PAGE_Info = 4;
constexpr long HELP_Info = 434;

ABL::BullsEyeDrawCtrlC::DifferenceS Difference(const OptionalDoubleC& oValue)
{
    // An invalid value is passed on as 0.0 with its flag false, so that no stale number travels
    // with it.
    return {oValue.m_bValid, oValue.m_bValid ? oValue.m_dValue : 0.0};
}
} // namespace

void AddInfoPage(GUI::TabbedDialogC& oDialog, RefStakeoutControllerC* poController, GUI::ModelC* poStakeoutModel)
{
    if (poController == nullptr || poStakeoutModel == nullptr)
    {
        UTL_ASSERT_TEXT(poController == nullptr ? "0 != poStakeController" : "0 != poStakeModel");
        return;
    }
    // The text is brought up to date before the page that is built on the controller's model.
    poController->UpdateStakePointText();
    auto* poInfo = new InfoDialogC(poController->GetRefLineModel(), poStakeoutModel);
    poInfo->SetPageId(PAGE_Info);
    poInfo->SetHelpId(HELP_Info);
    // With four pages the index is 3: the info page takes the last page's place and that page
    // moves to 4.
    if (!oDialog.InsertPage(static_cast<short>(oDialog.GetPageCount() - 1), poInfo,
                            StringC(REFLINE_TEXTS, TT_RLCONFIG_INFO_TOK)))
    {
        UTL_ASSERT_TEXT("InsertPage(GetPageCount()-1, poInfoDlg, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "TT_RLCONFIG_INFO_TOK))");
        // The dialog did not take the page, so it still belongs to this function.
        delete poInfo;
    }
}

void TitleStakePage(GUI::TabbedDialogC& oDialog, RefStakeoutControllerC* poController)
{
    for (short n = 0; n < oDialog.GetPageCount(); ++n)
    {
        if (oDialog.GetPage(n) != nullptr && oDialog.GetPage(n)->GetDialogNumber() == PAGE_Stake)
        {
            oDialog.SetPageTitle(n, StringC(REFLINE_TEXTS, TOK_STAKE_PAGE));
        }
    }
    if (poController != nullptr)
        poController->RebuildInfoPage();
}

void KeepStakePageHelp(GUI::TabbedDialogC& oDialog)
{
    for (short n = 0; n < oDialog.GetPageCount(); ++n)
    {
        if (oDialog.GetPage(n) != nullptr && oDialog.GetPage(n)->GetDialogNumber() == PAGE_Stake)
        {
            oDialog.GetPage(n)->SetHelpId(RefStakePageDialogC::HELP_Stake);
        }
    }
}

void ShowLineDifferences(ABL::BullsEyeDrawCtrlC& oBullsEye, const StakeoutModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (oBullsEye.GetOrientationMode() != ABL::BullsEyeDrawCtrlC::OM_Alignment)
        return;
    // The whole set is read, two entries are replaced and the set is written back, which keeps the
    // remaining differences as they were.
    ABL::BullsEyeDrawCtrlC::DifferencesT aDifferences = oBullsEye.GetDifferences();
    aDifferences[ABL::BullsEyeDrawCtrlC::DIF_InOut] = Difference(poModel->GetDeltaDistAlongLine());
    aDifferences[ABL::BullsEyeDrawCtrlC::DIF_LeftRight] = Difference(poModel->GetDeltaOffset());
    oBullsEye.SetDifferences(aDifferences);
}
} // namespace REF
