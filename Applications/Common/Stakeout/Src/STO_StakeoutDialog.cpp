/*
 * Builds the tabbed stake-out dialog and keeps its pages in step with the settings. The
 * constructor adds the map page; when the dialog is created, InsertPages puts the other pages in
 * front of it, which gives the order stake, mask, map. UpdateDspMaskPage relies on that order and
 * swaps the page at index 1. One observer listens to both the stake-out configuration and the
 * application configuration, and it is attached only after the pages are in place. Quick codes are
 * active only between activation and deactivation.
 */
#include "STO_StakeoutDialog.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABL/DisplayMaskName.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SelectionInfoC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/ModelC.h"
#include "STO_ConfigModel.h"
#include "STO_StakePageDialog.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXT_MODULE = StakeoutControllerC::TEXT_MODULE;
constexpr long CHG_Refresh = 5005;
constexpr long MENU_Separator = -1;
// The common texts of the map commands.
constexpr unsigned long CM_TURN_TO_POINT_TOK = 10030;
constexpr unsigned long CM_CREATE_POINT_HERE_TOK = 10027;
constexpr unsigned long CM_EDIT_POINT_TOK = 10037;
constexpr unsigned long CM_DELETE_POINT_TOK = 10038;
} // namespace

StakeoutDialogC::StakeoutDialogC(StakeoutControllerC* poController, StakeoutModelC* poModel, bool bContextMenu)
    : m_poController(poController), m_poStakeModel(poModel), m_poMapPage(new ABL::MapDialogC()),
      m_oNotificationObserver(this, &StakeoutDialogC::OnDialogNotification)
{
    // The cast goes sideways to another base, so it succeeds only if the model object is also a
    // GUI::ModelC; a null model fails it too. Failures in this constructor are reported and do not
    // stop it, which is why later methods test the model again.
    auto* poGuiModel = dynamic_cast<GUI::ModelC*>(poModel);
    if (poGuiModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poGuiModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeController");
    }
    m_poMapPage->SetDialogNumber(PAGE_Map);
    if (bContextMenu)
    {
        AddContextMenu();
    }
    if (!AddPage(m_poMapPage, StringC(TEXT_MODULE, TT_SO_MAP_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poMapDlg, StringC(ODM::DbApplicationC::AT_Stakeout, TT_SO_MAP_TOK))");
    }
}

void StakeoutDialogC::AddContextMenu()
{
    struct EntryS
    {
        long lCommand;
        unsigned long ulText;
    };
    // The entries appear in this order. The separator gets an empty command and an empty text, so
    // its text number 0 is not looked up.
    static constexpr EntryS aEntries[] = {{ABL::CMD_TURN_TO_POINT, CM_TURN_TO_POINT_TOK},
                                          {ABL::CMD_CREATE_POINT_HERE, CM_CREATE_POINT_HERE_TOK},
                                          {MENU_Separator, 0},
                                          {ABL::CMD_EDIT_POINT, CM_EDIT_POINT_TOK},
                                          {ABL::CMD_DELETE_POINT, CM_DELETE_POINT_TOK}};
    // One selection object, bound to the map page, is shared by all the commands.
    const boost::shared_ptr<ABL::SelectionInfoI> spSelection(new ABL::SelectionInfoC(m_poMapPage));
    for (const EntryS& oEntry : aEntries)
    {
        const bool bSeparator = oEntry.lCommand == MENU_Separator;
        const boost::shared_ptr<UTL::CommandI> spCommand =
            bSeparator ? boost::shared_ptr<UTL::CommandI>()
                       : ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(oEntry.lCommand, spSelection);
        // An entry that cannot be added is reported and the loop goes on with the rest.
        if (!m_poMapPage->AddContextMenuItem(spCommand, bSeparator ? StringC() : StringC(0, oEntry.ulText), oEntry.lCommand))
        {
            UTL_ASSERT_TEXT("poMapDlg->AddContextMenuItem(spCommand, strText, lId)");
        }
    }
}

void StakeoutDialogC::OnPageChanged(short nIndex)
{
    // The map is recognised by its pointer because its index varies: 2 with a mask page, 1
    // without.
    if (m_poController != nullptr && GetPage(nIndex) == m_poMapPage)
    {
        if (!m_poController->IsManualStake())
        {
            m_poController->UpdateMapSelection();
        }
        m_poController->UpdateMap();
    }
    // The base class comes last, after the map's selection and content have been updated.
    TabbedDialogC::OnPageChanged(nIndex);
}

StakeoutModelC* StakeoutDialogC::GetStakeoutModel() const
{
    // Both are needed: the constructor keeps the stake-out pointer even when SetModel has failed.
    if (m_poStakeModel == nullptr || GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("ModelHandlerC::GetModel() != 0");
        return nullptr;
    }
    return m_poStakeModel;
}

ABL::SurveyModelC* StakeoutDialogC::GetSurveyModel() const
{
    StakeoutModelC* poModel = GetStakeoutModel();
    return poModel == nullptr ? nullptr : poModel->GetSurveyModel();
}

// The caller owns the returned page until an insert succeeds. When the settings use no mask,
// strTabName is left untouched.
GUI::BaseDialogC* StakeoutDialogC::CreateDspMaskPage(StringC& strTabName)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetConfigModel();
    if (poConfig == nullptr || poConfig->GetUseDisplayMask() == NO || poConfig->GetDisplayMask().IsEmpty())
    {
        return nullptr;
    }
    // Tries the mask numbers 0 to 3. Each try may overwrite strTabName, so after a match it holds
    // the tab's name, and after a failed search it has to be emptied.
    for (unsigned short usIndex = 0; usIndex < DSP_MASK_COUNT; ++usIndex)
    {
        if (ABL::GetDisplayMaskName(usIndex, 0, strTabName, TEXT_MODULE) && strTabName == poConfig->GetDisplayMask())
        {
            auto* poPage = new ABL::DisplayMaskDialogC(static_cast<short>(usIndex), GetSurveyModel());
            poPage->SetDialogNumber(PAGE_DspMask);
            return poPage;
        }
    }
    strTabName.Empty();
    return nullptr;
}

// Each page goes in at index 0 and pushes the others back, so the mask page must be inserted
// before the stake page: map, then mask and map, then stake, mask and map.
void StakeoutDialogC::InsertPages()
{
    StringC strTabName;
    if (GUI::BaseDialogC* poPage = CreateDspMaskPage(strTabName); poPage != nullptr &&
                                                                  !InsertPage(0, poPage, strTabName))
    {
        UTL_ASSERT_TEXT("InsertPage(0, poDlg, strTabName)");
        // A page that was refused still belongs to this method.
        delete poPage;
    }
    if (StakePageDialogC* poPage = CreateStakePage())
    {
        poPage->SetDialogNumber(PAGE_Stake);
        if (!InsertPage(0, poPage, StringC(TEXT_MODULE, TT_SO_STAKE_TOK)))
        {
            UTL_ASSERT_TEXT("InsertPage(0, poDlg, StringC(ODM::DbApplicationC::AT_Stakeout, TT_SO_STAKE_TOK))");
            delete poPage;
        }
    }
    // If there is no stake page, index 0 is the mask page or the map.
    SetActivePage(0);
}

void StakeoutDialogC::UpdateDspMaskPage()
{
    // Index 1 holds either the mask page or, without one, the map; the type tells them apart.
    const bool bOld = dynamic_cast<ABL::DisplayMaskDialogC*>(GetPage(1)) != nullptr;
    StringC strTabName;
    GUI::BaseDialogC* poNew = CreateDspMaskPage(strTabName);
    if (poNew == nullptr && !bOld)
    {
        return;
    }
    // Read before the insert below, which shifts the page indices.
    const bool bMaskShown = bOld && GetActivePageIndex() == 1;
    SuspendRedraw(true);
    // A failed insert is treated like having no new mask, so the old page is still removed.
    if (poNew != nullptr && !InsertPage(1, poNew, strTabName))
    {
        UTL_ASSERT_TEXT("InsertPage(1, poDlg, strTabName)");
        delete poNew;
        poNew = nullptr;
    }
    if (bOld)
    {
        // A shown mask page hands the screen to its successor, or without one to the stake
        // page before it, and not to the map that would move into its place.
        if (bMaskShown)
        {
            SetActivePage(poNew != nullptr ? 1 : 0);
        }
        // A successful insert at index 1 has moved the old mask page to 2; otherwise it is still
        // at 1.
        RemovePage(poNew != nullptr ? 2 : 1);
    }
    SuspendRedraw(false);
}

void StakeoutDialogC::OnDialogCreated()
{
    InsertPages();
    SetupPages();
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    StringC strTitle;
    // Comes after SetupPages so that the application's title replaces the one by the settings. A
    // later change of stake mode or DTM use sets the title by the settings again.
    if (poModel->GetValue(StringC(L"MainTitle"), strTitle))
    {
        SetTitle(strTitle);
    }
    if (void* pProvider = poModel->GetPointer(StringC(L"StnInfoProvider")))
    {
        // The void pointer carries no type, so it must have been stored as a StationInfoProviderI
        // pointer; the cast cannot check this.
        m_poMapPage->SetStationInfoProvider(static_cast<ABL::StationInfoProviderI*>(pProvider));
    }
    long lHelpId = 0;
    if (poModel->GetValue(StringC(L"HelpID"), lHelpId))
    {
        SetHelpId(lHelpId);
    }
    TabbedDialogC::OnDialogCreated();
    if (ConfigModelC* poConfig = poModel->GetConfigModel())
    {
        poConfig->GetNotifier().Attach(&m_oNotificationObserver);
    }
    ABL::AppConfigModelC::GetConfigNotifier().Attach(&m_oNotificationObserver);
}

void StakeoutDialogC::OnDialogActivated()
{
    TabbedDialogC::OnDialogActivated();
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        poModel->GetConfigModel()->GetNotifier().Notify(CHG_Refresh);
    }
    // Looked up by its number, since CreateStakePage may have returned no page.
    if (GUI::BaseDialogC* poStakePage = FindPage(PAGE_Stake))
    {
        poStakePage->SetHelpId(HELP_StakePage);
    }
    m_oEventSource.Activate(true);
}

void StakeoutDialogC::OnDialogDeactivated()
{
    // Reverses the order of the activation: the quick codes stop before the base class
    // deactivates.
    m_oEventSource.Activate(false);
    TabbedDialogC::OnDialogDeactivated();
}

// Serves both notifiers; other ids are ignored.
void StakeoutDialogC::OnDialogNotification(long lId, long)
{
    if (lId == ConfigModelC::CHG_StakeMode || lId == ConfigModelC::CHG_DtmUse)
        SetupPages();
    else if (lId == ConfigModelC::CHG_DisplayMask)
        UpdateDspMaskPage();
}

void StakeoutDialogC::SetupPages()
{
    SetTitleBySettings();
}

void StakeoutDialogC::SetTitleBySettings()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    // The value 1 is staking to the DTM only. Design points with DTM heights use 2 and get their
    // title from the stake mode.
    if (poConfig->GetDtmUse() == 1)
    {
        SetTitle(StringC(TEXT_MODULE, TOK_TitleDtm));
        return;
    }
    switch (poConfig->GetStakeMode())
    {
    case 0: SetTitle(StringC(TEXT_MODULE, TOK_TitlePolar)); break;
    case 1: SetTitle(StringC(TEXT_MODULE, TOK_TitleOrthogonal)); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}
} // namespace STO
