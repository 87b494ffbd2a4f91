/*
 * Runs one selection dialog, picked by m_lKind, and turns F1 into a result. Setup makes the
 * dialog, and activating the main-task kind puts the selection on the model's task. F1 then either
 * stores the selected task in the model and closes, or, for the two on-plane kinds, leaves the
 * model alone and answers by the exit code. SHIFT F2 opens the configuration as a child
 * controller.
 */
#include "REP_SelectTaskController.h"

#include "GUI/FunctionKeyI.h"
#include "REP_ConfigController.h"
#include "REP_RefPlaneModel.h"
#include "REP_SelectMeasToPlaneTaskDialog.h"
#include "REP_SelectRefPlaneTaskDialog.h"
#include "REP_SelectScanOnPlaneTaskDialog.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long EC_KEY_EDIT = 1004;
} // namespace

SelectTaskControllerC::SelectTaskControllerC(RefPlaneModelC* poModel, long lKind)
    : m_poModel(poModel),
      m_lKind(lKind)
{
    // A null model is reported but the object is still built, so the methods that use m_poModel
    // check it again.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

// Makes a new dialog at each call, which Setup passes to AddDialog. An unknown kind gives null,
// which Setup reports.
GUI::BaseDialogC* SelectTaskControllerC::CreateDialog() const
{
    switch (m_lKind)
    {
    case KIND_MainTask:
        return new SelectRefPlaneTaskDialogC(m_poModel);
    case KIND_MeasOnPlane:
        return new SelectMeasToPlaneTaskDialogC();
    case KIND_ScanOnPlane:
        return new SelectScanOnPlaneTaskDialogC();
    default:
        return nullptr;
    }
}

void SelectTaskControllerC::Setup()
{
    GUI::ControllerC::Setup();
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_OK_TOK));
    SetFunctionKey(GUI::FKEY_SHIFT_F2, GUI::TextKey(0, K_CONF_TOK));
    GUI::BaseDialogC* poDialog = CreateDialog();
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!AddDialog(DLG_SELECT_TASK, poDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_SELECT_TASK, poDialog, true)");
    }
}

void SelectTaskControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    if (m_lKind != KIND_MainTask)
    {
        return;
    }
    auto* poDlg = dynamic_cast<SelectRefPlaneTaskDialogC*>(GetDialog(DLG_SELECT_TASK));
    if (m_poModel == nullptr || poDlg == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The model's task may be one this list does not offer; measuring is then selected instead,
    // and the assertion comes when that is missing as well.
    if (!poDlg->SetSelectedId(m_poModel->GetTask()) && !poDlg->SetSelectedId(TSK_MeasOnPlane))
    {
        UTL_ASSERT_TEXT("poDlg->SetSelectedId(REP::TSK_MeasOnPlane)");
    }
}

void SelectTaskControllerC::CloseAsserted(long lExitCode, const char* pszAssertion)
{
    if (!Close(lExitCode))
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
}

void SelectTaskControllerC::OnF1Pressed()
{
    if (m_lKind == KIND_MainTask)
    {
        const auto* poDlg = dynamic_cast<const SelectRefPlaneTaskDialogC*>(GetDialog(DLG_SELECT_TASK));
        if (m_poModel == nullptr || poDlg == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // The task goes to the model first: the controller that follows already sees it.
        m_poModel->SetTask(poDlg->GetSelectedId());
        CloseAsserted(GUI::EC_KEY_CONT, "Close(EC_KEY_CONT)");
        return;
    }
    // The cast names the common base, not a concrete dialog, so one branch serves both on-plane
    // kinds.
    const auto* poDlg = dynamic_cast<const SelectOnPlaneTaskDialogC*>(GetDialog(DLG_SELECT_TASK));
    if (m_poModel == nullptr || poDlg == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The exit code is the whole answer: editing closes with 1004, the task itself with
    // EC_KEY_CONT, ending with EC_KEY_ESC.
    switch (poDlg->GetSelectedTask())
    {
    case SelectOnPlaneTaskDialogC::CHOICE_Edit:
        CloseAsserted(EC_KEY_EDIT, "Close(EC_KEY_EDIT)");
        break;
    case SelectOnPlaneTaskDialogC::CHOICE_Task:
        CloseAsserted(GUI::EC_KEY_CONT, "Close(EC_KEY_CONT)");
        break;
    case SelectOnPlaneTaskDialogC::CHOICE_End:
        CloseAsserted(GUI::EC_KEY_ESC, "Close(EC_KEY_ESC)");
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}

void SelectTaskControllerC::OnShiftF2Pressed()
{
    // The configuration controller is made at the first press and found again at later ones; a
    // second one under the same id is not created.
    if (GetController(CTL_Config) == nullptr && !AddController(CTL_Config, new ConfigControllerC()))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, new REP::ConfigControllerC)");
        return;
    }
    if (!SetActiveController(CTL_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Config, true)");
    }
}

void SelectTaskControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lCtrlId != CTL_Config)
    {
        GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
        return;
    }
    // The activation step runs again after the configuration closes. For the main task this puts
    // the selection back on the model's task, so a choice moved but not confirmed with F1 is
    // dropped.
    if (IsActive())
    {
        OnControllerActivated();
    }
}
} // namespace REP
