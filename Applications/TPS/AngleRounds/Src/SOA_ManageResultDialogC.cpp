/*
 * Builds the tabbed result dialog and keeps the controller's function keys in step with the page
 * shown. The constructor hands the sets model to the angles and distances pages and adds the map
 * page when it is given one. On activation and on a page change, the number of the page goes to
 * the controller's UpdateFunctionKeys, which chooses the keys by it.
 */
#include "SOA_ManageResultDialogC.h"

#include "SOA_Defs.h"
#include "SOA_ManageResultsControllerC.h"
#include "SOA_ResultPageDialogC.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
constexpr unsigned long V_GSCAN_ANGLE_BASED_TOK = 9843;
constexpr unsigned long V_GSCAN_DIST_BASED_TOK = 9844;
} // namespace

// A null controller, a refused model or a refused page is reported and construction goes on, so
// the methods below test the controller and the page before using them.
ManageResultDialogC::ManageResultDialogC(SetsModelC* poSetsModel, ManageResultsControllerC* poController,
                                         GUI::BaseDialogC* poMapDialog)
    : m_poController(poController)
{
    SetTitle(StringC(APPL_TYPE, ResultTexts::TXT_ManageTitle));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poController");
    }
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ManageResultDialogC::SetModel(poSetsModel)");
    }
    auto* poHzPageDlg = new AnglesPageDialogC(poSetsModel);
    // The controller recognises the page by this number, not by its tab index.
    poHzPageDlg->SetDialogNumber(PAGE_Angles);
    if (!AddPage(poHzPageDlg, StringC(0, V_GSCAN_ANGLE_BASED_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poHzPageDlg, StringC(0, V_GSCAN_ANGLE_BASED_TOK))");
    }
    auto* poVPageDlg = new DistPageDialogC(poSetsModel);
    poVPageDlg->SetDialogNumber(PAGE_Distances);
    if (!AddPage(poVPageDlg, StringC(0, V_GSCAN_DIST_BASED_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(poVPageDlg, StringC(0, V_GSCAN_DIST_BASED_TOK))");
    }
    if (poMapDialog != nullptr && !AddPage(poMapDialog, StringC(APPL_TYPE, ResultTexts::TT_SOA_PLOT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pMapDlg, StringC(ODM::DbApplicationC::AT_AngleRounds, TT_SOA_PLOT_TOK))");
    }
}

void ManageResultDialogC::OnDialogActivated()
{
    if (const auto* poModel = dynamic_cast<SetsModelC*>(GetModel()); poModel != nullptr)
    {
        const bool bFaceOne = poModel->GetMeasMethod() == MM_A1B1C1D1;
        SetMessageLine(StringC(APPL_TYPE, bFaceOne ? ResultTexts::TXT_AngleSetsInfo : ResultTexts::TXT_AnglesInfo));
    }
    GUI::TabbedDialogC::OnDialogActivated();
    if (m_poController != nullptr && GetActivePage() != nullptr)
    {
        m_poController->UpdateFunctionKeys(GetActivePage()->GetDialogNumber());
    }
}

void ManageResultDialogC::OnPageChanged(short nIndex)
{
    // The page is taken from nIndex and not from GetActivePage, because the base class handles the
    // change only afterwards.
    if (m_poController != nullptr && GetPage(nIndex) != nullptr)
    {
        m_poController->UpdateFunctionKeys(GetPage(nIndex)->GetDialogNumber());
    }
    GUI::TabbedDialogC::OnPageChanged(nIndex);
}
} // namespace SOA
