/*
 * Assembles the define screen as tabs and passes events between them. Setup adds the define page
 * first, then the hinge page for the manual-slope methods, then the map; the other methods rely on
 * the define page being at index 0. The hinge page and the map work on the selection model of the
 * define controller, whose page requests come back through m_oDefineObserver to OnDefineNotify.
 * The define and hinge pages are refreshed when they come to the front or are asked for while in
 * front. F1 is handed to the define controller once its page is the active one.
 */
#include "CV_RoadDefineTabbedController.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ControllerIds.h"
#include "CV_DefineDialog.h"
#include "CV_RoadDefineController.h"
#include "CV_RoadDefineDialog.h"
#include "CV_SelectElementMapController.h"
#include "CV_RoadDefineManualSlopeHingeOffController.h"
#include "CV_RoadDefineManualSlopeHingeOffDialog.h"
#include "CV_SelectElementModel.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TT_CV_PLOT_STRINGLINE_TOK = 21;
constexpr unsigned long TT_DEFINE_STRINGLINE_TOK = 964;
constexpr unsigned long TT_DEFINE_MANUAL_SLOPE_TOK = 572;
constexpr unsigned long NO_TOKEN = 65535;

// Manual slope is asked first, so a method that both tests accept gets the manual-slope title. For
// a method that neither accepts, the failure is reported and NO_TOKEN goes back, with which Setup
// still adds the page.
unsigned long DefinePageToken(long lMethodId)
{
    if (RoadDefineControllerC::IsManualSlopeMethod(lMethodId))
    {
        return TT_DEFINE_MANUAL_SLOPE_TOK;
    }
    if (RoadDefineControllerC::IsTabbedMethod(lMethodId))
    {
        return TT_DEFINE_STRINGLINE_TOK;
    }
    UTL_ASSERT_TEXT("false");
    return NO_TOKEN;
}
} // namespace

RoadDefineTabbedControllerC::RoadDefineTabbedControllerC()
    : m_oDefineObserver(this, &RoadDefineTabbedControllerC::OnDefineNotify)
{
    SetApplType(ODM::DbApplicationC::AT_Corvane);
}

RoadDefineTabbedControllerC::~RoadDefineTabbedControllerC() = default;

RoadDefineControllerC* RoadDefineTabbedControllerC::GetDefineController() const
{
    return dynamic_cast<RoadDefineControllerC*>(GetPageController(0));
}

void RoadDefineTabbedControllerC::Setup()
{
    SetTitle(GetPanelTitle(DLG_Define));
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        poTabs->SetTitle(GetTitle());
    }
    GUI::FKeyDef vFKey;
    if (!vFKey.strLable.LoadTxt(0, K_CONT_TOK))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(0, K_CONT_TOK)");
    }
    SetFunctionKey(GUI::FKEY_F1, vFKey);
    const unsigned long unTabToken = DefinePageToken(ConfigContainerC::Instance()->GetActiveSetoutMethodId());
    auto* pRoadDefineController = new RoadDefineControllerC();
    if (!AddPage(pRoadDefineController, StringC(ODM::DbApplicationC::AT_Corvane, unTabToken)))
    {
        UTL_ASSERT_TEXT("AddPage(pRoadDefineController, StringC(ODM::DbApplicationC::AT_Corvane, unTabToken))");
        return;
    }
    // From here on the define controller can ask for a page by its index; the request arrives in
    // OnDefineNotify.
    pRoadDefineController->GetSubject().Attach(&m_oDefineObserver);
    SelectElementModelC* poModel = pRoadDefineController->GetSelectionModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // With the hinge page the tabs are 0 define, 1 hinge, 2 map; without it the map is at 1. The
    // map therefore has to be recognised by the type of its controller and not by an index.
    if (RoadDefineControllerC::IsManualSlopeMethod(ConfigContainerC::Instance()->GetActiveSetoutMethodId()))
    {
        // The hinge page's line events reach the define controller as its own page's do.
        auto* poDialog = new RoadDefineManualSlopeHingeOffDialogC();
        pRoadDefineController->AttachDialogSubject(&poDialog->GetSubject());
        auto* poController = new RoadDefineManualSlopeHingeOffControllerC(poModel, poDialog);
        if (!AddPage(poController, StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_ROAD_DEF_HINGE_OFFSET_TOK)))
        {
            UTL_ASSERT_TEXT("AddPage(poController, StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_ROAD_DEF_HINGE_OFFSET_TOK))");
        }
    }
    // The lines picked on the map are the define page's: the map works on its model.
    AddPage(new SelectElementMapControllerC(poModel, true), StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_PLOT_STRINGLINE_TOK));
    // The base set-up comes after the pages are in place; the early returns above skip it.
    GUI::TabbedControllerC::Setup();
}

void RoadDefineTabbedControllerC::OnDefineNotify(long lPageIndex, long)
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (poTabs == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto nPage = static_cast<short>(lPageIndex);
    // A page that is not in front is only brought there; refreshing it on the change of page is
    // the work of OnActivePageChanged. Asking for page 1 while page 0 is shown therefore ends
    // here, and asking for it again refreshes it.
    if (poTabs->GetActivePageIndex() != nPage)
    {
        poTabs->SetActivePage(nPage);
        return;
    }
    GUI::BaseDialogC* poPage = poTabs->GetPage(nPage);
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poPage->GetDialogNumber() == DLG_Define || poPage->GetDialogNumber() == DLG_DefineManualSlopeHingeOff)
    {
        poPage->UpdateCtrls();
    }
}

void RoadDefineTabbedControllerC::OnActivePageChanged(short nNewPage, short nPreviousPage)
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    const RoadDefineControllerC* poDefine = GetDefineController();
    if (poTabs == nullptr || poDefine == nullptr || poDefine->GetSelectionModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BaseDialogC* poPage = poTabs->GetPage(nNewPage);
    if (poPage != nullptr &&
        (poPage->GetDialogNumber() == DLG_Define || poPage->GetDialogNumber() == DLG_DefineManualSlopeHingeOff))
    {
        poPage->UpdateCtrls();
    }
    // The cast gives null for a page other than the map, which skips the block below. Page 0 is
    // asked for the current line because the define page holds it, although that page is no longer
    // in front.
    auto* poMap = dynamic_cast<SelectElementMapControllerC*>(poTabs->GetPageController(nNewPage));
    const auto* poDefineDialog = dynamic_cast<const DefineDialogC*>(poTabs->GetPage(0));
    if (poMap != nullptr && poDefineDialog != nullptr && poDefineDialog->GetDialogNumber() == DLG_Define)
    {
        // The map picks the line the surveyor was working on: the second line from its own
        // line, else the stringline.
        poMap->UpdateLineFilter();
        poDefine->GetSelectionModel()->SetActiveSelectionType(
            poDefineDialog->GetCurrentLine() == RoadDefineDialogC::LINE_2ndLine ? SELTYPE_2ndLine : SELTYPE_Stringline);
        poMap->ShowNextLineHint();
    }
    GUI::TabbedControllerC::OnActivePageChanged(nNewPage, nPreviousPage);
}

void RoadDefineTabbedControllerC::OnF1Pressed()
{
    RoadDefineControllerC* poDefine = GetDefineController();
    if (poDefine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The active page is tested before SelectPage, because afterwards the map would no longer be
    // in front and the define page would not be updated from it. If page 0 cannot be shown,
    // measuring does not start.
    if (GUI::TabbedDialogC* poTabs = GetTabbedDialog(); poTabs != nullptr)
    {
        // A line picked on the map reaches the define page before measuring starts.
        if (dynamic_cast<SelectElementMapControllerC*>(poTabs->GetPageController(poTabs->GetActivePageIndex())) != nullptr)
        {
            poDefine->UpdateDialog();
        }
        // Measuring belongs to the define page: from another page it would open behind the
        // page shown, and CONT would seem to do nothing.
        if (poTabs->GetActivePageIndex() != 0 && !SelectPage(0))
        {
            UTL_ASSERT_TEXT("SelectPage(0)");
            return;
        }
    }
    poDefine->OnF1Pressed();
}
} // namespace CV
