/*
 * Runs the equation list in two modes, told apart by the model's design state. In DES_Equations
 * the keys F2 to F4 add, edit and delete, and each change is saved and the list refilled; in other
 * states the list only offers station ranges, and the current one goes to the model's waiting
 * combo line on leaving. The list dialog and the editor controller are created at first use and
 * then kept. The current row is shared through the model's m_poEquationListIter, which the list
 * dialog registers.
 */
#include "CVE_EquationController.h"

#include "ABL/MessageBoxC.h"
#include "ABL/SystemSubject.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_EquationDialog.h"
#include "CVE_EquationEditorController.h"
#include "CVE_EquationEditorDialog.h"
#include "CVE_EquationListCtrl.h"
#include "CVE_EquationListIterator.h"
#include "CVE_XMLManager.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long K_CONT_TOK = 5459;
constexpr unsigned long TOK_New = 5538;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_Delete = 5648;
constexpr unsigned long K_HELP_TOK = 5458;
constexpr long MSG_DeleteAsk = 6147;
constexpr unsigned long TOK_DeleteAsk = 193;
constexpr long BUTTONS_YesNo = 12;
// The one result of the question that lets the deletion go on; every other result keeps the
// equation.
constexpr long ANSWER_Yes = 4;
} // namespace

EquationControllerC::EquationControllerC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    if (poModel != nullptr && poModel->GetConfigModel() != nullptr)
    {
        poModel->GetConfigModel()->GetSubject().Attach(this);
    }
    // System settings are watched even when the model has no configuration to attach to.
    ABL::GetChangeNotifier().Attach(this);
}

EquationControllerC::~EquationControllerC()
{
    DetachAll();
}

// The event id alone decides, whichever subject sent it. A notification may arrive before the
// first activation, when there is no dialog yet; RefreshList then does nothing.
void EquationControllerC::OnNotify(OBS::SubjectC*, long lEventId, long)
{
    if (lEventId == ABL::EVT_SystemSettingsChanged || lEventId == EVT_ConfigChanged)
    {
        RefreshList();
    }
}

bool EquationControllerC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ControllerC::SetModel(poModel);
}

CVEditorModelC* EquationControllerC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void EquationControllerC::OnControllerActivated()
{
    // The keys depend on the design state, so those of an earlier activation are dropped first.
    // While a range is being chosen only F1 is set.
    ClearFunctionKeys();
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_CONT_TOK));
    if (IsManagingEquations())
    {
        SetFunctionKey(GUI::FKEY_F2, GUI::TextKey(COMMON_TEXTS, TOK_New));
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(COMMON_TEXTS, TOK_Edit));
        SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(COMMON_TEXTS, TOK_Delete));
        SetFunctionKey(GUI::FKEY_SHIFT_F1, GUI::TextKey(COMMON_TEXTS, K_HELP_TOK));
    }
    else if (poModel->m_pChainageComboLine == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pCVEModel->m_pChainageComboLine");
    }
    // This method runs again each time the editor closes, so an existing dialog is reused and only
    // its rows are read anew.
    if (m_pEquationDialog != nullptr)
    {
        RefreshList();
    }
    else
    {
        m_pEquationDialog = new EquationDialogC(poModel, this);
        if (!AddDialog(DLG_Equation, m_pEquationDialog, false))
        {
            UTL_ASSERT_TEXT("AddDialog( DLG_Equation, m_pEquationDialog, false )");
        }
    }
    if (!SetActiveDialog(DLG_Equation, IsActive()))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(DLG_Equation, IsActive())");
    }
    GUI::ControllerC::OnControllerActivated();
}

bool EquationControllerC::IsManagingEquations() const
{
    const CVEditorModelC* poModel = GetCVEModel();
    return poModel != nullptr && poModel->m_eDesignState == DES_Equations;
}

// Hands over the chosen range. The exit code is not consulted, so however the list is left, the
// current row counts as the choice.
void EquationControllerC::OnControllerDeactivated(long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && !IsManagingEquations())
    {
        if (poModel->m_pChainageComboLine == nullptr)
        {
            UTL_ASSERT_TEXT("0!=pCVEModel->m_pChainageComboLine");
        }
        else if (poModel->m_poEquationListIter != nullptr)
        {
            ChainageComboLineC* poLine = poModel->m_pChainageComboLine;
            // The waiting line is cleared before the call, so whatever SelectEquation sets off
            // already finds the choice finished; poLine keeps the pointer for the call itself.
            poModel->m_pChainageComboLine = nullptr;
            poLine->SelectEquation(static_cast<unsigned short>(poModel->m_poEquationListIter->GetSelectedId()));
        }
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

// F2, F3 and F4 test the mode themselves, so they have no effect while a range is being chosen.
void EquationControllerC::OnF2Pressed()
{
    if (IsManagingEquations())
    {
        NewEquation();
    }
}

void EquationControllerC::OnF3Pressed()
{
    if (IsManagingEquations())
    {
        EditEquation();
    }
}

void EquationControllerC::OnF4Pressed()
{
    if (IsManagingEquations())
    {
        DeleteEquation();
    }
}

void EquationControllerC::RefreshList()
{
    if (m_pEquationDialog != nullptr && m_pEquationDialog->GetListCtrl() != nullptr)
    {
        m_pEquationDialog->GetListCtrl()->RefreshList();
    }
}

void EquationControllerC::OnF1Pressed()
{
    Close(GUI::EC_KEY_CONT);
}

void EquationControllerC::OpenEditor(bool bNew)
{
    if (m_pEditorController == nullptr)
    {
        m_pEditorController = new EquationEditorControllerC(GetCVEModel());
        if (!AddController(CTL_Editor, m_pEditorController, false))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Editor, m_pEditorController)");
            // With the pointer back at null, the next call tries to create and register the editor
            // again.
            m_pEditorController = nullptr;
            return;
        }
    }
    // The flag must be set before the editor is activated, because its dialog picks the title and
    // fills the fields by it.
    m_pEditorController->GetEditorDialog()->SetNew(bNew);
    if (!SetActiveController(CTL_Editor, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Editor, true)");
    }
}

void EquationControllerC::NewEquation()
{
    OpenEditor(true);
}

void EquationControllerC::EditEquation()
{
    const CVEditorModelC* poModel = GetCVEModel();
    // Without a current row there is nothing to load into the fields, so the editor stays closed.
    // The list dialog also calls this directly for a confirmed row.
    if (poModel != nullptr && poModel->m_poEquationListIter != nullptr &&
        poModel->m_poEquationListIter->GetRowData() != nullptr)
    {
        OpenEditor(false);
    }
}

void EquationControllerC::DeleteEquation()
{
    CVEditorModelC* poModel = GetCVEModel();
    const EquationRowDataC* poRow = poModel != nullptr && poModel->m_poEquationListIter != nullptr
                                        ? poModel->m_poEquationListIter->GetRowData()
                                        : nullptr;
    if (poRow == nullptr)
    {
        return;
    }
    // The question names the equation by the same two station texts that the list shows.
    ABL::MessageBoxC oAsk(2, MSG_DeleteAsk, EDITOR_TEXTS, TOK_DeleteAsk, BUTTONS_YesNo);
    oAsk.AddArgument(poRow->m_strBack);
    oAsk.AddArgument(poRow->m_strAhead);
    if (oAsk.Run() != ANSWER_Yes)
    {
        return;
    }
    StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The selected id must be read before the list is refilled, and the deletion must precede
    // saving so that the design is written without the equation.
    poList->DeleteEquation(poModel->m_poEquationListIter->GetSelectedId());
    poModel->SaveDesign();
    RefreshList();
}

// On EC_KEY_CONT the editor has already checked the equation and stored it in the list, so only
// saving and refilling remain. Any other exit code leaves design and list as they are.
void EquationControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (lCtrlId == CTL_Editor && lExitCode == GUI::EC_KEY_CONT && poModel != nullptr)
    {
        poModel->m_bNewDesign = false;
        poModel->SaveDesign();
        RefreshList();
    }
    // The editor stays registered for the next equation.
    ResetActiveController();
    if (IsActive())
    {
        // Sets this screen's own function keys again and brings the list dialog back.
        OnControllerActivated();
    }
}
} // namespace CVE
