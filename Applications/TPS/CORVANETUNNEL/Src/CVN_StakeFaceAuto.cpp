/*
 * Runs the set-up of the automatic face stake-out as three tabbed pages over one shared stake
 * model. The constructor reads the pattern's holes first, so that the pages made later in Setup
 * find them. F1 only checks that the run can start and then closes with the CONT code.
 * OnControllerDeactivated turns the exit code into the run flag and, for CONT alone, saves the
 * page index and the settings of the pages not shown.
 */
#include "CVN_StakeFaceAuto.h"

#include "CVN_StakeFaceAutoGeneralCtrl.h"
#include "CVN_StakeFaceAutoGeneralDlg.h"
#include "CVN_StakeFaceAutoMap.h"
#include "CVN_StakeFaceAutoPointsTableCtrl.h"
#include "CVN_StakeFaceAutoPointsTableDlg.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Title = 1050;
constexpr unsigned long TOK_NoHole = 1051;
constexpr unsigned long TOK_NoControlPoint = 1052;
constexpr unsigned long TT_CV_GENERAL_TOK = 112;
constexpr unsigned long TT_CVN_POINTS_TOK = 871;
constexpr unsigned long TT_CV_VD_PLOT_TOK = 487;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long CFG_VERSION = 0;

// Null when no set-out model is active or the active one is of another type, so each caller here
// tests the result before using it.
StakeModelC* ActiveStakeModel()
{
    return dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

void ShowRefusal(unsigned long ulToken)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, 0);
    oBox.SetText(StringC(TEXTS, ulToken));
    oBox.SetButtons(GUI::MessageDialogC::BTN_Ok);
    oBox.Run();
}
} // namespace

StakeFaceAutoTabbedControllerC::StakeFaceAutoTabbedControllerC()
{
    const StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto spPattern = poModel->GetShotDiagram();
    if (!spPattern)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // A failed read is shown by the pattern, which is then empty.
    spPattern->ReadPointsFromJbx();
}

void StakeFaceAutoTabbedControllerC::Setup()
{
    SetTitle(StringC(TEXTS, TOK_Title));
    AddPages();
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::TabbedControllerC::Setup();
}

void StakeFaceAutoTabbedControllerC::AddPages()
{
    if (ActiveStakeModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The order of these calls gives the page indexes: the general page must come first and the
    // points table second, as StorePagesBehind finds them by PAGE_General and PAGE_Points.
    if (!AddPage(new StakeFaceAutoGeneralCtrlC(), StringC(TEXTS, TT_CV_GENERAL_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new StakeFaceAutoGeneralCtrlC(),StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_GENERAL_TOK)))");
    }
    if (!AddPage(new StakeFaceAutoPointsTableCtrlC(), StringC(TEXTS, TT_CVN_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new StakeFaceAutoPointsTableCtrlC(),StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CVN_POINTS_TOK)))");
    }
    if (!AddPage(new StakeFaceAutoMapControllerC(), StringC(TEXTS, TT_CV_VD_PLOT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pMapController,StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_PLOT_TOK)))");
    }
    // Needs the pages in place, as it selects one of them by index.
    RestoreActivePage();
}

bool StakeFaceAutoTabbedControllerC::RestoreActivePage()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_ActivePage);
    // Starts at a number other than CFG_VERSION, so a version that was not filled in cannot pass
    // as 0.
    unsigned long ulVersion = 1;
    unsigned char ucPage = 0;
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION ||
        !oArchive.ReadUChar(ucPage))
    {
        return false;
    }
    return SelectPage(static_cast<short>(ucPage));
}

bool StakeFaceAutoTabbedControllerC::StoreActivePage()
{
    const GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (poTabs == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_ActivePage, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION);
    // The index is kept in one byte, as RestoreActivePage reads it back; Store runs only if the
    // byte was written.
    return oArchive.WriteUChar(static_cast<unsigned char>(poTabs->GetActivePageIndex() & 0xFF)) && oArchive.Store();
}

void StakeFaceAutoTabbedControllerC::OnF1Pressed()
{
    const StakeModelC* poModel = ActiveStakeModel();
    // Without a model the pattern pointer stays empty, so the test below covers both cases and
    // poModel is not null further down.
    const auto spPattern = poModel == nullptr ? GMP::RefCountPtrC<ShotDiagramContainerC>() : poModel->GetShotDiagram();
    if (!spPattern)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!spPattern->HasSelectedPoints())
    {
        ShowRefusal(TOK_NoHole);
        return;
    }
    // With the check off, a selected hole is enough. With it on, the control point must also have
    // a height: a point with east and north only is refused with TOK_NoControlPoint.
    if (!poModel->GetBool(StakeFaceAutoGeneralDlgC::ITEM_Check) || HasOrientationPoint())
    {
        Close(GUI::EC_KEY_CONT);
        return;
    }
    ShowRefusal(TOK_NoControlPoint);
}

bool StakeFaceAutoTabbedControllerC::HasOrientationPoint()
{
    const StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (!poModel->GetBool(StakeFaceAutoGeneralDlgC::ITEM_Check))
    {
        return false;
    }
    const GMP::Point3DC oPoint = poModel->GetPoint(StakeFaceAutoGeneralDlgC::ITEM_ControlPoint);
    return !oPoint.IsEmpty() && !GMP::IsUndefined(oPoint.GetZ());
}

// Closing with a code other than CONT clears the run flag, so a run switched on by an earlier
// visit does not stay on. The base class is told in every case, even without a model.
void StakeFaceAutoTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (lExitCode == GUI::EC_KEY_CONT)
    {
        poModel->SetBool(ITEM_RunOn, true);
        StoreActivePage();
        StorePagesBehind();
    }
    else
    {
        poModel->SetBool(ITEM_RunOn, false);
    }
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void StakeFaceAutoTabbedControllerC::StorePagesBehind()
{
    const GUI::ControllerC* poShown = GetActiveController();
    const GUI::ControllerC* poGeneral = GetPageController(PAGE_General);
    // The page shown saves for itself when it is deactivated, so it is left out here.
    // StoreSettings is static and writes from the model, so the general page's controls are not
    // needed.
    if (poGeneral != nullptr && poGeneral != poShown && !StakeFaceAutoGeneralCtrlC::StoreSettings())
    {
        UTL_ASSERT_TEXT("StoreSettings()");
    }
    const GUI::ControllerC* poPoints = GetPageController(PAGE_Points);
    auto* poTable = poPoints == nullptr ? nullptr
                                        : dynamic_cast<StakeFaceAutoPointsTableDlgC*>(
                                              poPoints->GetDialog(StakeFaceAutoPointsTableCtrlC::DLG_Points));
    // The table's columns can be stored only through its dialog; if the page or the dialog is
    // missing, they are passed over.
    if (poTable != nullptr && poPoints != poShown && !poTable->StoreCfgSetData())
    {
        UTL_ASSERT_TEXT("StoreCfgSetData()");
    }
}

void StakeFaceAutoTabbedControllerC::OnPageSelected(short nPageIndex, long lValue)
{
    // The pages show the pattern as the others left it.
    if (const GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        if (GUI::BaseDialogC* poPage = poTabs->GetPage(nPageIndex))
        {
            poPage->UpdateCtrls();
        }
    }
    GUI::TabbedControllerC::OnPageSelected(nPageIndex, lValue);
}
} // namespace CVN
