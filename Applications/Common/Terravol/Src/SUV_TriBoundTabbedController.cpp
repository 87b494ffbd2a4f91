/*
 * Holds the points page and the map page of a surface's boundary and ends them with a
 * triangulation. Both pages work on the same model, so the page being shown is refreshed to pick
 * up changes made on the other. F1 checks the boundary, triangulates, reports the counts, stores
 * the settings with the result and closes; a failed check or triangulation leaves the pages open.
 */
#include "SUV_TriBoundTabbedController.h"

#include "ABL/ConfigModelC.h"
#include "ABL/JobHelperC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "SUV_ConfigModel.h"
#include "SUV_Map.h"
#include "SUV_Model.h"
#include "SUV_TriBoundPointsController.h"
#include "UTL/Report.h"

#include <string>

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_Title = 31;
constexpr unsigned long TT_SUV_POINTS_TOK = 25;
constexpr unsigned long TT_SUV_MAP_TOK = 26;
constexpr unsigned long TOK_Triangulate = 5457;
constexpr short PAGE_Points = 0;
constexpr short PAGE_Map = 1;
constexpr long MSG_TooFewPoints = 6418;
constexpr unsigned long TOK_TooFewPoints = 103;
constexpr long MSG_Crossing = 6417;
constexpr unsigned long TOK_Crossing = 95;
constexpr long MSG_Coincident = 6415;
constexpr unsigned long TOK_Coincident = 93;
constexpr long MSG_Outside = 6416;
constexpr unsigned long TOK_Outside = 94;
constexpr long BOUNDARY_MIN_POINTS = 3;

// A count of zero shows no box, so a triangulation without coincident or removed points goes
// through without messages.
void ReportCount(long lNumber, unsigned long ulToken, int nCount)
{
    if (nCount == 0)
    {
        return;
    }
    ABL::MessageBoxC oBox(1, lNumber, APPL_TYPE, ulToken);
    oBox.AddArgument(StringC(std::to_wstring(nCount)));
    oBox.Run();
}
} // namespace

TriBoundTabbedControllerC::TriBoundTabbedControllerC(SurVolModelC* poModel)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("TabbedControllerC::SetModel(pModel)");
    }
    SetTitle(StringC(APPL_TYPE, TOK_Title));
    GetTabbedDialog()->SetTitle(GetTitle());
    m_pTriBoundPointsCtrl = new TriBoundPointsControllerC(poModel);
    // The order of the AddPage calls has to match PAGE_Points (0) and PAGE_Map (1), by which
    // OnPageSelected tells the pages apart.
    if (!AddPage(m_pTriBoundPointsCtrl, StringC(APPL_TYPE, TT_SUV_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT(
            "AddPage(m_pTriBoundPointsCtrl, StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, TT_SUV_POINTS_TOK))");
        // A page that was not added is forgotten, and the null tests in OnPageSelected then skip
        // its refresh.
        m_pTriBoundPointsCtrl = nullptr;
    }
    m_pTriBoundMapCtrl = new SuvMapControllerC(true);
    m_pTriBoundMapCtrl->SetModel(poModel);
    if (!AddPage(m_pTriBoundMapCtrl, StringC(APPL_TYPE, TT_SUV_MAP_TOK)))
    {
        UTL_ASSERT_TEXT(
            "AddPage(m_pTriBoundMapCtrl, StringC(ODM::DbApplicationC::AT_SV_Surfaces_Volumes, TT_SUV_MAP_TOK))");
        m_pTriBoundMapCtrl = nullptr;
    }
    SetFunctionKey(GUI::FKEY_F1, {StringC(0, TOK_Triangulate), 0xFFFF, true, this});
}

void TriBoundTabbedControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    // Only quit is passed on; a page closing with another code leaves the tabbed controller open.
    if (lExitCode == GUI::EC_KEY_QUIT)
    {
        Close(GUI::EC_KEY_QUIT);
    }
}

void TriBoundTabbedControllerC::OnPageSelected(short nPageIndex, long lValue)
{
    if (nPageIndex == PAGE_Points && m_pTriBoundPointsCtrl != nullptr)
    {
        m_pTriBoundPointsCtrl->UpdateList();
    }
    else if (nPageIndex == PAGE_Map && m_pTriBoundMapCtrl != nullptr)
    {
        m_pTriBoundMapCtrl->OnMapPageShown();
    }
    GUI::TabbedControllerC::OnPageSelected(nPageIndex, lValue);
}

// The checks run from cheap to costly, and each one that fails returns before the model has been
// touched.
void TriBoundTabbedControllerC::OnF1Pressed()
{
    GUI::BusyIndicatorC oBusy;
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
        return;
    }
    SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return;
    }
    // No boundary at all triangulates the whole surface; a boundary needs a polygon.
    const long lBoundaryPoints = poSurface->GetNoBoundaryPoints();
    // 0 points pass, 1 or 2 stop here with a message, and 3 or more go on.
    if (lBoundaryPoints > 0 && lBoundaryPoints < BOUNDARY_MIN_POINTS)
    {
        ABL::MessageBoxC(1, MSG_TooFewPoints, APPL_TYPE, TOK_TooFewPoints).Run();
        return;
    }
    // This also runs for a boundary without points, so triangulating the whole surface relies on
    // IsSimplePolygon accepting an empty one.
    if (!poSurface->GetBoundary().IsSimplePolygon())
    {
        ABL::MessageBoxC(0, MSG_Crossing, APPL_TYPE, TOK_Crossing).Run();
        return;
    }
    // Set before the triangulation, so it stays set when that fails.
    poModel->m_bFitMap = true;
    int nCoincident = 0;
    int nRemoved = 0;
    if (!poModel->m_oTrigEngine.Triangulate(*poSurface, nCoincident, nRemoved))
    {
        return;
    }
    // Both counts are filled by Triangulate and mean something only after it has succeeded.
    ReportCount(MSG_Coincident, TOK_Coincident, nCoincident);
    ReportCount(MSG_Outside, TOK_Outside, nRemoved);
    // The settings are stored in the measurement job under the surface's result reference, which
    // is read after the triangulation. Without a configuration model this step is left out and the
    // pages still close.
    if (SurVolConfigModelC* poConfigModel = poModel->GetConfigModel())
    {
        ABL::JobHelperC oJob;
        oJob.Open(ABL::JobHelperC::JUT_MeasJob);
        ABL::ConfigModelC::StoreWithResult(poConfigModel, oJob.GetDatabase(), poSurface->GetResultRef());
    }
    Close(GUI::EC_KEY_CONT);
}
} // namespace SUV
