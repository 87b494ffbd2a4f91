/*
 * Joins the general, points and map pages of the current surface into one tabbed screen and lets
 * F1 finish it. The pages are built in Setup and not in the constructor, because they need a
 * current surface whose points have been read. The pages share the model, so the page being opened
 * is refreshed at each page change to show what was altered on another. F1 closes with continue
 * only when the general page has been taken over and the points are ready.
 */
#include "SUV_TriSurfTabbedController.h"

#include "ABL/MessageBoxC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Map.h"
#include "SUV_Model.h"
#include "SUV_TriSurfGeneralController.h"
#include "SUV_TriSurfGeneralDialog.h"
#include "SUV_TriSurfPointsController.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Title = 172;
constexpr unsigned long TT_SUV_GENERAL_TOK = 24;
constexpr unsigned long TT_SUV_POINTS_TOK = 25;
constexpr unsigned long TT_SUV_MAP_TOK = 26;
constexpr unsigned long TOK_Continue = 5459;
// These indexes rest on the order in which Setup adds the pages: general, points, map.
constexpr short PAGE_General = 0;
constexpr short PAGE_Points = 1;
constexpr short PAGE_Map = 2;
constexpr long MSG_NotLoaded = 6407;
constexpr unsigned long TOK_NotLoaded = 86;

// The surface's points are read from the job once; false, with the message, when they
// cannot be.
bool PreparePoints(SurfaceC& oSurface)
{
    // CheckPoints runs only when the points are not marked as checked, so the repeated call on F1
    // does not read them again after a successful check.
    if (oSurface.ArePointsChecked() || oSurface.CheckPoints())
    {
        return true;
    }
    ABL::MessageBoxC(0, MSG_NotLoaded, APPL_TYPE, TOK_NotLoaded).Run();
    return false;
}
} // namespace

TriSurfTabbedControllerC::TriSurfTabbedControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    GetTabbedDialog()->SetTitle(GetTitle());
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Continue), 0xFFFF, true, this});
}

SurVolModelC* TriSurfTabbedControllerC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

void TriSurfTabbedControllerC::Setup()
{
    SurVolModelC* poModel = GetSurVolModel();
    SurfaceC* poSurface = poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    // Leaving here adds no page and skips the base class's Setup. The page pointers then stay
    // null, which is why the page change and F1 test them.
    if (poSurface == nullptr || !PreparePoints(*poSurface))
    {
        return;
    }
    m_pTriSurfGeneralCtrl = new TriSurfGeneralControllerC(poModel);
    if (!AddPage(m_pTriSurfGeneralCtrl, StringC(APPL_TYPE, TT_SUV_GENERAL_TOK)))
    {
        UTL_ASSERT_TEXT(
            "AddPage(m_pTriSurfGeneralCtrl, StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, TT_SUV_GENERAL_TOK))");
        // A refused page is set back to null so that later calls pass it over.
        m_pTriSurfGeneralCtrl = nullptr;
    }
    m_pTriSurfPointsCtrl = new TriSurfPointsControllerC(poModel);
    if (!AddPage(m_pTriSurfPointsCtrl, StringC(APPL_TYPE, TT_SUV_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT(
            "AddPage(m_pTriSurfPointsCtrl, StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, TT_SUV_POINTS_TOK))");
        m_pTriSurfPointsCtrl = nullptr;
    }
    m_pTriSurfMapCtrl = new SuvMapControllerC(true);
    m_pTriSurfMapCtrl->SetModel(poModel);
    if (!AddPage(m_pTriSurfMapCtrl, StringC(APPL_TYPE, TT_SUV_MAP_TOK)))
    {
        UTL_ASSERT_TEXT(
            "AddPage(m_pTriSurfMapCtrl, StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, TT_SUV_MAP_TOK))");
        m_pTriSurfMapCtrl = nullptr;
    }
    // The base class's Setup runs last, when the pages have been added.
    GUI::TabbedControllerC::Setup();
}

void TriSurfTabbedControllerC::OnControllerActivated()
{
    SurVolModelC* poModel = GetSurVolModel();
    // m_bOpenPointsPage lets other code ask for the points page; without the request, or without a
    // model, the general page opens.
    SelectPage(poModel != nullptr && poModel->m_bOpenPointsPage ? PAGE_Points : PAGE_General);
    GUI::TabbedControllerC::OnControllerActivated();
}

void TriSurfTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    if (SurVolModelC* poModel = GetSurVolModel(); poModel != nullptr)
    {
        // The request holds for one activation only: once the screen is left, the next activation
        // opens the general page unless the flag is set again.
        poModel->m_bOpenPointsPage = false;
    }
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void TriSurfTabbedControllerC::OnPageSelected(short nPageIndex, long lValue)
{
    // Points added or removed on the points page change the counts on the general page, so its
    // lines are filled again whenever it is opened.
    if (nPageIndex == PAGE_General && m_pTriSurfGeneralCtrl != nullptr &&
        m_pTriSurfGeneralCtrl->GetGeneralDialog() != nullptr)
    {
        m_pTriSurfGeneralCtrl->GetGeneralDialog()->UpdateCtrls();
    }
    else if (nPageIndex == PAGE_Points && m_pTriSurfPointsCtrl != nullptr)
    {
        m_pTriSurfPointsCtrl->UpdateList();
    }
    else if (nPageIndex == PAGE_Map && m_pTriSurfMapCtrl != nullptr)
    {
        m_pTriSurfMapCtrl->OnMapPageShown();
    }
    GUI::TabbedControllerC::OnPageSelected(nPageIndex, lValue);
}

void TriSurfTabbedControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
    }
}

void TriSurfTabbedControllerC::OnF1Pressed()
{
    GUI::BusyIndicatorC oBusy;
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_pTriSurfGeneralCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // F1 can be pressed on any page, so after a refusal the general page is brought forward, where
    // the name can be corrected.
    if (!m_pTriSurfGeneralCtrl->ApplyGeneralPage())
    {
        SelectPage(PAGE_General);
        return;
    }
    // Fetched only after the general page was applied, because that step sets the current surface
    // by name.
    SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // If the points cannot be read the message has been shown and the screen stays open.
    if (PreparePoints(*poSurface))
    {
        Close(GUI::EC_KEY_CONT);
    }
}
} // namespace SUV
