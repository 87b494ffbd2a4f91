/*
 * Lets the surveyor choose what follows the measured sets and carries the choice out on F1. Setup
 * joins the dialog and the choice model through the base class, and each activation brings the
 * number of sets in the dialog up to date. The results and the point computation run as child
 * controllers on the same sets model, after angles and distances have been calculated. When a
 * child closes, it is removed, the next step is preselected and the page is refreshed.
 */
#include "SOA_CalculationSelectionControllerC.h"

#include "GUI/ApplicationC.h"
#include "SOA_CalculationSelectionDialogC.h"
#include "SOA_CalculationSelectionModelC.h"
#include "SOA_ComputePointsControllerC.h"
#include "SOA_ManageResultsControllerC.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
namespace
{
// In this calculation mode the information line counts complete sets only.
constexpr unsigned long CALC_ModeWithoutIncompleteSets = 3;
} // namespace

// The base class keeps the dialog under its general type. The static cast is valid because the
// object passed to the base is created right here as a CalculationSelectionDialogC.
CalculationSelectionControllerC::CalculationSelectionControllerC(SetsModelC* poSetsModel)
    : ChoiceControllerC(poSetsModel, new CalculationSelectionDialogC()),
      m_pCalcSelectDlg(static_cast<CalculationSelectionDialogC*>(m_poDialog))
{
}

void CalculationSelectionControllerC::Setup()
{
    // The dialog builds its title from this suffix in OnDialogCreated, so it is set before
    // SetupChoice registers the dialog.
    if (m_pSetsModel != nullptr)
    {
        m_pCalcSelectDlg->SetTitleSuffix(m_pSetsModel->GetPointGroupName());
    }
    SetupChoice(new CalculationSelectionModelC(), "AddDialog(DLG_CalculationSelection, m_pCalcSelectDlg, true)",
                "SetModel(new CalculationSelectionModelC)");
    ChoiceControllerC::Setup();
}

void CalculationSelectionControllerC::OnControllerActivated()
{
    ChoiceControllerC::OnControllerActivated();
    UpdateSetCount();
}

// With four sets of which three are complete, mode 3 shows 3 and the other modes show 4. The
// number reaches the title and the information line through Refresh, so setting it alone changes
// nothing on the screen.
void CalculationSelectionControllerC::UpdateSetCount()
{
    if (m_pSetsModel == nullptr)
    {
        return;
    }
    m_pCalcSelectDlg->SetSetCount(m_pSetsModel->GetCalcMode() == CALC_ModeWithoutIncompleteSets
                                      ? m_pSetsModel->GetCompleteSetCount()
                                      : m_pSetsModel->GetSetCount(SK_All));
    m_pCalcSelectDlg->Refresh();
}

// Needs a sets model; OnF1Pressed has checked for one before it calls this. A failed angle
// calculation is reported and does not keep the distances from being calculated.
void CalculationSelectionControllerC::Calculate()
{
    if (!m_pSetsModel->Calculate(CALC_Angle))
    {
        UTL_ASSERT_TEXT("m_pSetsModel->Calculate(CALC_Angle)");
    }
    if (!m_pSetsModel->Calculate(CALC_Distance))
    {
        UTL_ASSERT_TEXT("m_pSetsModel->Calculate(CALC_Distance)");
    }
}

// The child is registered under its id before it can be activated by that id.
// OnActiveControllerClosed removes it again, which leaves the id free for the next run.
void CalculationSelectionControllerC::RunChild(long lId, GUI::ControllerC* poChild)
{
    if (!AddController(lId, poChild))
    {
        UTL_ASSERT_TEXT("AddController(lId, poChild)");
    }
    if (!SetActiveController(lId, true))
    {
        UTL_ASSERT_TEXT(lId == CTL_ManageResults ? "SetActiveController(CTL_ManageResults, true)"
                                                 : "SetActiveController(CTL_ComputePoints, true)");
    }
}

void CalculationSelectionControllerC::OnF1Pressed()
{
    if (GetGModel() == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    const short nSelectedItem = GetChoice();
    if (nSelectedItem <= 0 || nSelectedItem > CalculationSelectionDialogC::DS_Exit)
    {
        UTL_ASSERT_TEXT("(0 < nSelectedItem) && (nSelectedItem <= CalculationSelectionDialogC::DS_Exit)");
    }
    // Results and point computation work on measured sets, so F1 does nothing for them while there
    // are none. Measuring more sets and leaving remain possible without sets.
    const bool bNeedsSets =
        nSelectedItem != CalculationSelectionDialogC::DS_MeasureMoreSets && nSelectedItem != CalculationSelectionDialogC::DS_Exit;
    if (bNeedsSets && (m_pSetsModel == nullptr || m_pSetsModel->GetSetCount(SK_All) == 0))
    {
        return;
    }
    switch (nSelectedItem)
    {
    case CalculationSelectionDialogC::DS_MeasureMoreSets:
        // Ends this controller with its own exit code, 100, by which the parent can tell that more
        // sets are wanted.
        Close(EC_MeasureMoreSets);
        break;
    case CalculationSelectionDialogC::DS_ViewManageResults:
        // The results are calculated and the use flags saved before the child is made, so it
        // starts from a model that is up to date.
        Calculate();
        m_pSetsModel->SaveUseFlags();
        RunChild(CTL_ManageResults, new ManageResultsControllerC(m_pSetsModel));
        break;
    case CalculationSelectionDialogC::DS_ComputePoints:
        Calculate();
        RunChild(CTL_ComputePoints, new ComputePointsControllerC(m_pSetsModel));
        break;
    case CalculationSelectionDialogC::DS_Exit:
        // Leaving closes the whole application where there is one, and this controller in either
        // case, both with the same exit code.
        if (GUI::ApplicationC* poApplication = GetApplication(); poApplication != nullptr)
        {
            poApplication->Close(GUI::EC_KEY_QUIT);
        }
        Close(GUI::EC_KEY_QUIT);
        break;
    default:
        UTL_ASSERT_TEXT("!\"Wrong dialog state\"");
        break;
    }
}

// Leads the surveyor through the usual order: choice 3, computing points, is preselected after the
// results, and choice 4, the exit, after the points.
void CalculationSelectionControllerC::OnActiveControllerClosed(long lCtrlId, long)
{
    if (lCtrlId == CTL_ManageResults)
    {
        RemoveController(CTL_ManageResults);
        SetChoice(CalculationSelectionDialogC::DS_ComputePoints,
                  "pModel->SetItemVal(CalculationSelectionModelC::ID_CALCULATION_SELECTION_METHOD, "
                  "static_cast<short>(CalculationSelectionDialogC::DS_ComputePoints))");
    }
    else if (lCtrlId == CTL_ComputePoints)
    {
        RemoveController(CTL_ComputePoints);
        SetChoice(CalculationSelectionDialogC::DS_Exit,
                  "pModel->SetItemVal(CalculationSelectionModelC::ID_CALCULATION_SELECTION_METHOD, "
                  "static_cast<short>(CalculationSelectionDialogC::DS_Exit))");
    }
    else
    {
        UTL_ASSERT_TEXT("!\"Unexpected controller id\"");
    }
    // Runs the activation again so that the set count is renewed, as the child worked on the same
    // sets model.
    if (IsActive())
    {
        OnControllerActivated();
    }
}
} // namespace SOA
