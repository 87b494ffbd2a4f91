/*
 * Runs the view-data screen: it fills one model from the view/edit data, shares it among the pages
 * and turns key presses into changes of that model. A change of chainage or a reset is followed by
 * IntersectLayer and, when the selected section has nodes, by Refresh, which rebuilds the line
 * list and updates title, dialogs and plot. F4 puts the segment view on top, and its closing
 * activates this controller again. The page index lives in a static variable, so a new controller
 * opens on the page last left.
 */
#include "CV_ViewDataTabbedController.h"

#include "ABL/SystemStateC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_RoadConfigModel.h"
#include "CV_ViewDataLineInfoController.h"
#include "CV_ViewDataLinesController.h"
#include "CV_ViewDataMap.h"
#include "CV_ViewDataModel.h"
#include "CV_ViewEditDataModel.h"
#include "CV_ViewSegDataController.h"
#include "GUI/BusyScopeC.h"
#include "GUI/FormatValue.h"
#include "GUI/MessageDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cstdint>

namespace CV
{
namespace
{
// Shared by every view-data controller for the whole run; one byte, as the page index.
std::uint8_t s_unRememberedPage = 0;

constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_STEP_BACK = 382;
constexpr unsigned long TOK_STEP_FORWARD = 863;
constexpr unsigned long TOK_RESET = 514;
constexpr unsigned long TOK_SEGMENT = 496;
constexpr unsigned long TOK_TITLE = 484;
constexpr unsigned long TT_CV_VD_LINE_INFO_TOK = 485;
constexpr unsigned long TT_CV_VD_LINES_TOK = 486;
constexpr unsigned long TT_CV_VD_PLOT_TOK = 487;
constexpr long DLG_Plot = 3;
constexpr unsigned long TOK_RANGE = 281;
constexpr long MSG_Range = 6603;
constexpr char TASK_EDIT_VIEW = '1';
constexpr long DLG_LineInfo = 1;
constexpr long DLG_Lines = 2;

// The chainage line of the selected layer, null when it has none.
GMP::RefCountPtrC<KRT::StringlineC> ChainageLineOf(const ViewDataModelC& oModel)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oModel.GetSelectedLayer(spLayer);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    return poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
}

// Without a chainage line the result is a default ChainageInfoC, so callers get an object in
// either case.
KRT::ChainageInfoC ChainageInfoOf(const ViewDataModelC& oModel)
{
    KRT::ChainageInfoC oInfo;
    if (const GMP::RefCountPtrC<KRT::StringlineC> spLine = ChainageLineOf(oModel))
    {
        spLine->GetChainageInfo(oInfo);
    }
    return oInfo;
}
} // namespace

ViewDataTabbedControllerC::ViewDataTabbedControllerC(ViewEditDataModelC* poViewEditModel)
    : m_poRoadJobDatabase(poViewEditModel == nullptr ? nullptr : poViewEditModel->GetDatabase())
{
    m_poViewDataModel = new ViewDataModelC();
    SetModel(m_poViewDataModel);
    // Without view/edit data the model keeps its defaults: no layers, layer index 0 and no
    // selected line.
    if (poViewEditModel == nullptr)
    {
        return;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poViewEditModel->GetSelectedLayer(spLayer))
    {
        if (auto* poLayer = dynamic_cast<RoadLayerC*>(spLayer.Get()))
        {
            // The selected layer is reset before the model takes over the layers, so the first
            // cross sections are computed after the reset.
            poLayer->ResetStringlines();
        }
    }
    m_poViewDataModel->TakeFrom(*poViewEditModel);
    const ABL::SystemStateC* poState = ABL::SystemStateC::Instance();
    const std::vector<ABL::PreselectedObjectS> vObjects = poState->GetStartedJobs();
    // A line chosen before the tool was started becomes the selected one, but only for this task
    // code. If several objects were chosen, the first counts.
    if (poState->GetPreselectedTaskCode() == TASK_EDIT_VIEW && !vObjects.empty())
    {
        m_poViewDataModel->SetSelectedLineId(static_cast<std::uint32_t>(vObjects.front().ulUniqueId));
    }
}

ViewDataTabbedControllerC::~ViewDataTabbedControllerC() = default;

ViewDataModelC* ViewDataTabbedControllerC::GetViewDataModel() const { return dynamic_cast<ViewDataModelC*>(GetModel()); }

// pszCall is just the text reported when the page cannot be added.
void ViewDataTabbedControllerC::AddTab(GUI::ControllerC* poController, unsigned long ulToken, const char* pszCall)
{
    if (!AddPage(poController, StringC(ODM::DbApplicationC::AT_Corvane, ulToken)))
    {
        UTL_ASSERT_TEXT(pszCall);
    }
}

void ViewDataTabbedControllerC::Setup()
{
    ViewDataModelC* poModel = GetViewDataModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Must come before UpdateLineList, which reads the section computed here. The result can be
    // ignored: without a section the list is simply empty.
    poModel->IntersectLayer();
    // A page shown before the first refresh settles the selected line on the lines at the
    // chainage: without them the line the tool was opened on would be lost.
    poModel->UpdateLineList();
    AddTab(new ViewDataLineInfoControllerC(poModel), TT_CV_VD_LINE_INFO_TOK,
           "AddPage(poController,StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_LINE_INFO_TOK)))");
    // This page is optional, so the plot is the third page with it and the second without it. Code
    // that looks for a page should not rely on a fixed index.
    if (poModel->IsLinesPageShown())
    {
        AddTab(new ViewDataLinesControllerC(poModel), TT_CV_VD_LINES_TOK,
               "AddPage(poController,StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_LINES_TOK)))");
    }
    // The pointer is kept because Refresh calls the plot directly; until it is set, Refresh leaves
    // the plot out.
    m_poMapController = new ViewDataMapControllerC(poModel, DLG_Plot, m_poRoadJobDatabase, this);
    AddTab(m_poMapController, TT_CV_VD_PLOT_TOK,
           "AddPage(m_poMapController,StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_PLOT_TOK)))");
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_STEP_BACK));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_STEP_FORWARD));
    SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_SEGMENT));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, GUI::TextKey(ODM::DbApplicationC::AT_Corvane, TOK_RESET));
    GUI::TabbedControllerC::Setup();
}

// Runs when the screen opens and again when the segment view closes. The remembered page is set
// before the refresh, and the plot is centred. The cross sections are not computed here; they are
// those of the last IntersectLayer.
void ViewDataTabbedControllerC::OnControllerActivated()
{
    if (GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
    {
        poTabbed->SetActivePage(static_cast<short>(s_unRememberedPage));
    }
    UpdateTitle();
    Refresh(true);
    GUI::TabbedControllerC::OnControllerActivated();
}

void ViewDataTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    RememberActivePage();
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

// Called on deactivation and also by F4, because activation goes back to the stored page. If page
// 0 were stored and F4 pressed on page 2, closing the segment view would otherwise lead to page 0.
void ViewDataTabbedControllerC::RememberActivePage() const
{
    if (const GUI::TabbedDialogC* poTabbed = GetTabbedDialog())
    {
        s_unRememberedPage = static_cast<std::uint8_t>(poTabbed->GetActivePageIndex() & 0xFF);
    }
}

void ViewDataTabbedControllerC::OnActiveControllerClosed(long lCtrlId, long)
{
    // Only the segment view is this controller's to remove; nothing else is handled.
    if (lCtrlId == CTL_ID_VIEW_DATA_SEG)
    {
        RemoveController(CTL_ID_VIEW_DATA_SEG);
        // An inactive controller is not activated from here; when active, it gets its page, title,
        // list and plot brought up to date.
        if (IsActive())
        {
            OnControllerActivated();
        }
    }
}

// The result is true even when there is no such page, in which case nothing is updated.
bool ViewDataTabbedControllerC::UpdatePage(short nPageIndex)
{
    const GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    if (GUI::BaseDialogC* poPage = poTabbed == nullptr ? nullptr : poTabbed->GetPage(nPageIndex))
    {
        poPage->UpdateCtrls();
    }
    return true;
}

// Brings everything shown into line with the model but does not compute cross sections, so after a
// change of chainage IntersectLayer has to run first. bCentre matters only to the plot.
void ViewDataTabbedControllerC::Refresh(bool bCentre)
{
    ViewDataModelC* poModel = GetViewDataModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BusyScopeC oBusy(1);
    // The list is rebuilt before any dialog is updated, so that pages reading it do not get the
    // lines of the previous chainage.
    poModel->UpdateLineList();
    UpdateTitle();
    const GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    for (short i = 0; poTabbed != nullptr && i < poTabbed->GetPageCount(); ++i)
    {
        const GUI::ControllerC* poPage = poTabbed->GetPageController(i);
        // Each page is asked for both dialogs, as its index does not tell which one it holds. The
        // plot's dialog is left out because the map controller refreshes it below.
        for (long lId : {DLG_LineInfo, DLG_Lines})
        {
            if (GUI::BaseDialogC* poDialog = poPage == nullptr ? nullptr : poPage->GetDialog(lId))
            {
                poDialog->UpdateCtrls();
            }
        }
    }
    if (m_poMapController != nullptr)
    {
        m_poMapController->Refresh(bCentre);
    }
}

void ViewDataTabbedControllerC::UpdateTitle()
{
    ViewDataModelC* poModel = GetViewDataModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poModel->GetSelectedLayer(spLayer);
    if (!spLayer)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spLine = ChainageLineOf(*poModel);
    GUI::TabbedDialogC* poTabbed = GetTabbedDialog();
    // A layer without a chainage line is accepted silently and the old title stays, whereas a
    // missing layer is reported.
    if (!spLine || poTabbed == nullptr)
    {
        return;
    }
    const KRT::ChainageInfoC oInfo = spLine->GetChainageInfo();
    // The chainage goes through UnscaleChainage with the line's start chainage, as the end does in
    // ShowRangeMessage, so the title and the range message give comparable figures.
    const KRT::ValueC oShown = UnscaleChainage(poModel->GetChainage().GetValue(), oInfo.GetStartChainage());
    StringC strTitle(ODM::DbApplicationC::AT_Corvane, TOK_TITLE);
    strTitle += StringC(L" ");
    strTitle += GUI::FormatChainage(oShown.GetDbl(), 0);
    poTabbed->SetTitle(strTitle);
}

void ViewDataTabbedControllerC::ShowRangeMessage(const ViewDataModelC& oModel)
{
    const KRT::ChainageInfoC oInfo = ChainageInfoOf(oModel);
    // The start is shown as it is, being the reference by which the end is converted.
    const KRT::ValueC oStart = oInfo.GetStartChainage();
    const KRT::ValueC oEnd = UnscaleChainage(oInfo.GetEndChainage(), oStart);
    ShowMessageWithArgs(MSG_Range, TOK_RANGE, GUI::FormatChainage(oStart.GetDbl(), 1),
                        GUI::FormatChainage(oEnd.GetDbl(), 1), GUI::MessageDialogC::BTN_Ok, 0);
}

// F2 and F3 differ only in the model method passed in. When it returns false the chainage has not
// moved, so the valid range is shown and nothing is computed again. A step that is not valid ends
// here too.
void ViewDataTabbedControllerC::StepChainage(bool (ViewDataModelC::*pfnStep)())
{
    ViewDataModelC* poModel = GetViewDataModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!(poModel->*pfnStep)())
    {
        ShowRangeMessage(*poModel);
        return;
    }
    // A step onto a chainage where the selected cross section is empty leaves the pages.
    if (poModel->IntersectLayer())
    {
        // The plot is redrawn without being asked to centre, unlike after a reset.
        Refresh(false);
    }
}

void ViewDataTabbedControllerC::OnF1Pressed()
{
    if (!Close(EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}

void ViewDataTabbedControllerC::OnF2Pressed() { StepChainage(&ViewDataModelC::StepBackward); }

void ViewDataTabbedControllerC::OnF3Pressed() { StepChainage(&ViewDataModelC::StepForward); }

void ViewDataTabbedControllerC::OnF4Pressed()
{
    ViewDataModelC* poModel = GetViewDataModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The tool stays active beneath the segment view, which takes the screen: coming back
    // activates the tool again on the page it was left on.
    RememberActivePage();
    // The id used here is the one OnActiveControllerClosed waits for to remove the segment view.
    // If adding fails, there is nothing to activate.
    if (!AddController(CTL_ID_VIEW_DATA_SEG, new ViewSegDataControllerC(poModel), false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_ID_VIEW_DATA_SEG, pViewSegDataController )");
        return;
    }
    if (!SetActiveController(CTL_ID_VIEW_DATA_SEG, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_ID_VIEW_DATA_SEG, true)");
    }
}

// Resets the lines of the layers in use, then computes the sections again and centres the plot.
void ViewDataTabbedControllerC::OnShiftF5Pressed()
{
    const RoadConfigModelC* poRoadConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ViewDataModelC* poModel = GetViewDataModel();
    if (poModel == nullptr)
    {
        return;
    }
    for (size_t i = 0; i < poModel->GetLayerCount(); ++i)
    {
        // Without the all-layers setting only the selected layer is reset: with three layers and
        // index 1 selected, 0 and 2 are skipped. This matches the layers IntersectLayer cuts.
        if (static_cast<int>(i) != poModel->GetSelectedLayerIndex() && !poRoadConfig->GetAllLayers())
        {
            continue;
        }
        GMP::RefCountPtrC<KRT::LayerC> spLayer;
        poModel->GetLayer(i, spLayer);
        if (auto* poLayer = dynamic_cast<RoadLayerC*>(spLayer.Get()))
        {
            poLayer->ResetStringlines();
        }
    }
    // The sections still date from before the reset, so they are computed again before the pages
    // are updated. If the selected one is empty, the pages stay as they were.
    if (poModel->IntersectLayer())
    {
        Refresh(true);
    }
}
} // namespace CV
