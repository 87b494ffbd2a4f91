/*
 * Runs the start screen of the COGO tool, from which F1 leads to the job selection and Shift-F2 to
 * the point-id settings. F1 first shows warnings about the design and the set-out method, which
 * inform but do not block. Both child controllers are created on first use and reused afterwards.
 * A child closing with the stored code closes this controller as well; another code brings the
 * surveyor back here. Two factories offer the same controller under a road and a rail command.
 */
#include "CV_CogoRoadRailController.h"

#include "ABL/MessageBoxC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_CogoConfigController.h"
#include "CV_CogoJobSelectionController.h"
#include "CV_CogoRoadRailDlg.h"
#include "CV_CogoRoadRailModel.h"
#include "CV_CogoUtils.h"
#include "CV_ConfigContainer.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutMethod.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <memory>

namespace CV
{
namespace
{
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr unsigned long M_COGO_DESIGN_SHIFTED_TOK = 1037;
constexpr unsigned long M_COGO_METHOD_WARNING_TOK = 1059;
constexpr long MSG_KIND_INFO = 1;
constexpr long MSG_NUMBER_INFO = 6752;
// The job selection passes this same number up when results were stored, so the two constants have
// to change together.
constexpr long EXIT_STORED = 1000;
// Allows for rounding in the scale factor: 1.00000000005 differs from 1 by 5e-11 and counts as
// unscaled, while 1.000001 differs by 1e-6 and counts as scaled.
constexpr double SCALE_TOLERANCE = 1e-10;
constexpr long CTL_ID_SELECT_JOB = CogoJobSelectionControllerC::CTL_ID_COGO_ROAD_RAIL_SELECT_JOB;
constexpr long CTL_ID_CONFIG = CogoConfigControllerC::CTL_ID_COGO_ROAD_RAIL_CONFIG;

void ShowWarning(unsigned long ulTok)
{
    ABL::MessageBoxC(MSG_KIND_INFO, MSG_NUMBER_INFO, AT_Corvane, ulTok, GUI::MessageDialogC::BTN_Ok).Run();
}
} // namespace

CogoRoadRailControllerC::CogoRoadRailControllerC()
{
    if (!SetModel(new CogoRoadRailModelC()))
    {
        UTL_ASSERT_TEXT("SetModel(new CogoRoadRailModelC())");
    }
    AddDialog(CogoRoadRailDlgC::DLG_CogoRoadRail, new CogoRoadRailDlgC(), true);
    GUI::FKeyDef vFKey;
    if (!vFKey.strLable.LoadTxt(0, K_CONT_TOK))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(0, K_CONT_TOK)");
    }
    SetFunctionKey(GUI::FKEY_F1, vFKey);
    if (!vFKey.strLable.LoadTxt(0, K_CONF_TOK))
    {
        UTL_ASSERT_TEXT("vFKey.strLable.LoadTxt(0, K_CONF_TOK)");
    }
    SetFunctionKey(GUI::FKEY_SHIFT_F2, vFKey);
}

CogoRoadRailControllerC::~CogoRoadRailControllerC() = default;

bool CogoRoadRailControllerC::IsDesignShiftedOrScaled()
{
    const ObjectWizardModelC* poObjWizModel = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    // Without an active wizard model no shift can be asked for, and the scale factor alone
    // decides.
    if (poObjWizModel != nullptr && (poObjWizModel->GetApplyShiftHoriz() || poObjWizModel->GetApplyShiftVert()))
    {
        return true;
    }
    return (GetScaleFactor() - KRT::ValueC(1.0)).Abs() > KRT::ValueC(SCALE_TOLERANCE);
}

void CogoRoadRailControllerC::OnF1Pressed()
{
    const auto* poDialog = dynamic_cast<const CogoRoadRailDlgC*>(GetDialog(CogoRoadRailDlgC::DLG_CogoRoadRail));
    // Each link may be missing, so dialog, line and combo box are tested in turn before the
    // selection is read. F1 does nothing unless the alignment information entry is selected.
    const GUI::ComboLineCtrlC* poLine = poDialog == nullptr ? nullptr : poDialog->GetSelectLine();
    if (poLine == nullptr || poLine->GetComboBoxInputCtrl() == nullptr ||
        poLine->GetComboBoxInputCtrl()->GetSelectedId() != CogoRoadRailDlgC::ENTRY_ALIGNMENT_INFO)
    {
        return;
    }
    // The warning comes before the job selection opens, and the surveyor goes on after confirming
    // it. A shifted design and a method warning can both appear, one after the other.
    if (IsDesignShiftedOrScaled())
    {
        ShowWarning(M_COGO_DESIGN_SHIFTED_TOK);
    }
    if (SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod())
    {
        // CreateCogoUtils hands over a new object that the unique_ptr deletes at the end of this
        // block. A method may return null, which means no warning.
        const std::unique_ptr<CogoUtilsC> upUtils(poMethod->CreateCogoUtils());
        if (upUtils && upUtils->IsCogoWarningNeeded())
        {
            ShowWarning(M_COGO_METHOD_WARNING_TOK);
        }
    }
    // The && creates a job selection controller just when none is registered yet. Reusing the
    // existing one is what keeps the job chosen earlier after a step back.
    if (GetController(CTL_ID_SELECT_JOB) == nullptr &&
        !AddController(CTL_ID_SELECT_JOB, new CogoJobSelectionControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_COGO_ROAD_RAIL_SELECT_JOB, new CogoJobSelectionControllerC())");
        return;
    }
    if (!SetActiveController(CTL_ID_SELECT_JOB, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_COGO_ROAD_RAIL_SELECT_JOB, true)");
    }
}

void CogoRoadRailControllerC::OnShiftF2Pressed()
{
    // Same pattern as for the job selection: created once, then activated again on later presses.
    if (GetController(CTL_ID_CONFIG) == nullptr && !AddController(CTL_ID_CONFIG, new CogoConfigControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ID_COGO_ROAD_RAIL_CONFIG, new CogoConfigControllerC())");
        return;
    }
    if (!SetActiveController(CTL_ID_CONFIG, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_ID_COGO_ROAD_RAIL_CONFIG, true)");
    }
}

void CogoRoadRailControllerC::OnActiveControllerClosed(long, long lExitCode)
{
    // The settings screen closes with 1, so confirming it passes this test by and returns to the
    // start screen.
    if (lExitCode == EXIT_STORED)
    {
        Close(EXIT_STORED);
        return;
    }
    // Backed out of: the step stays for the next continue, with what was chosen in it.
    ResetActiveController();
    // Runs the activation handling again for this screen, but not when this controller is itself
    // no longer the active one.
    if (IsActive())
    {
        OnControllerActivated();
    }
}

// The road build's COGO road command and the rail command, both opening the frame.
class CogoRoadFactoryC : public ExtrasControllerFactoryC<CogoRoadRailControllerC, XC_CogoRoadRail>
{
};
// Differs from the road factory in the command id alone; both create a CogoRoadRailControllerC, so
// a change to that class affects both commands.
class CogoRailFactoryC : public ExtrasControllerFactoryC<CogoRoadRailControllerC, XC_CogoRail>
{
};

namespace
{
// Constructed during static initialisation, whose order between source files is not fixed, so the
// factories' constructors must not depend on static objects defined elsewhere.
CogoRoadFactoryC s_oCogoRoadFactory;
CogoRailFactoryC s_oCogoRailFactory;
} // namespace
} // namespace CV
