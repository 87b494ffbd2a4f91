/*
 * Takes in the back and ahead stations of one equation, checks them and writes them to the
 * equation list. SetNew has to be called before activation, as the flag selects the title, the
 * initial field contents, and whether storing inserts or replaces. ValidateEquation must succeed
 * before StoreCtrls is called. When editing, the equation is found through the selected row of the
 * model's m_poEquationListIter. Saving the design is left to the caller.
 */
#include "CVE_EquationEditorDialog.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_EditorModel.h"
#include "CVE_EquationListIterator.h"
#include "CVE_XMLManager.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Back = 188;
constexpr unsigned long TOK_Ahead = 189;
constexpr unsigned long TOK_NewTitle = 354;
constexpr unsigned long TOK_EditTitle = 353;
constexpr long HELP_ID = 405;
constexpr long MSG_NoJump = 6113;
constexpr unsigned long TOK_NoJump = 190;
constexpr long MSG_Overlap = 6114;
constexpr unsigned long TOK_Overlap = 191;
// Used with both signs as the bounds of a query meant to return every equation.
constexpr double ALL_STATIONS = 9999999999.0;
constexpr unsigned short LINE_SPACE = 16;

void Refuse(long lMessage, unsigned long ulToken)
{
    ABL::MessageBoxC(1, lMessage, EDITOR_TEXTS, ulToken, GUI::MessageDialogC::BTN_Ok).Run();
}

// The station ranges from back to ahead of two equations touch or overlap.
bool Conflicts(double dBack, double dAhead, const StationEquationS& oOther)
{
    const double dOtherBack = oOther.m_dStaBack;
    // Bounds count as conflicts: 100 to 150 against 150 to 200 meets the third test, as 150 is not
    // below 100 and not above 150. Against 50 to 100 it meets the second. Equal back stations need
    // their own test for backward jumps: 200 to 100 and 200 to 50 meet neither range test.
    return CTT::IsEqual(dBack, dOtherBack) ||
           (CTT::IsLessEqual(dOtherBack, dBack) && CTT::IsLessEqual(dBack, oOther.m_dStaAhead)) ||
           (CTT::IsGreaterEqual(dOtherBack, dBack) && CTT::IsLessEqual(dOtherBack, dAhead));
}
} // namespace

EquationEditorDialogC::EquationEditorDialogC(CVEditorModelC* poModel)
{
    GUI::ModelHandlerC::SetModel(poModel);
    InsertEmptyLine(LINE_SPACE);
    m_pChainageBack = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, CTRL_Back);
    m_pChainageBack->SetLabel(EDITOR_TEXTS, TOK_Back);
    AddCtrl(m_pChainageBack);
    m_pChainageAhead = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, CTRL_Ahead);
    m_pChainageAhead->SetLabel(EDITOR_TEXTS, TOK_Ahead);
    AddCtrl(m_pChainageAhead);
}

bool EquationEditorDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

CVEditorModelC* EquationEditorDialogC::GetCVEModel() const
{
    return CVEditorModelC::Of(GetModel());
}

void EquationEditorDialogC::OnDialogActivated()
{
    // The dialog is reused for new and existing equations, so the title is chosen at each
    // activation.
    SetTitle(StringC(EDITOR_TEXTS, m_bNew ? TOK_NewTitle : TOK_EditTitle));
    SetHelpId(HELP_ID);
    GUI::StandardDialogC::OnDialogActivated();
    SetFocus(CTRL_Back);
}

void EquationEditorDialogC::UpdateCtrls()
{
    // Both fields are emptied first, so a new equation starts blank and no values of the previous
    // one remain.
    m_pChainageBack->GetDistanceInputCtrl()->SetEmpty();
    m_pChainageAhead->GetDistanceInputCtrl()->SetEmpty();
    const CVEditorModelC* poModel = GetCVEModel();
    if (!m_bNew && poModel != nullptr)
    {
        const EquationRowDataC* poRow =
            poModel->m_poEquationListIter != nullptr ? poModel->m_poEquationListIter->GetRowData() : nullptr;
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("0!=GetCVEModel()->m_poEquationListIter->GetRowData()");
        }
        else
        {
            m_pChainageBack->GetDistanceInputCtrl()->SetValue(poRow->m_dBack);
            m_pChainageAhead->GetDistanceInputCtrl()->SetValue(poRow->m_dAhead);
        }
    }
    GUI::StandardDialogC::UpdateCtrls();
}

// Tests run from cheap to costly and stop at the first failure: empty fields, equal stations, then
// conflicts with the other equations.
bool EquationEditorDialogC::ValidateEquation()
{
    // Back is tested before ahead, so with both empty the focus goes to the back station.
    for (GUI::ComboLineCtrlC* poLine : {m_pChainageBack, m_pChainageAhead})
    {
        if (poLine->GetDistanceInputCtrl()->IsEmpty())
        {
            SetFocus(poLine->GetId());
            GUI::ShowInfoMessage(EDITOR_TEXTS, poLine == m_pChainageBack ? TOK_Back : TOK_Ahead);
            return false;
        }
    }
    const double dBack = m_pChainageBack->GetDistanceInputCtrl()->GetValue();
    const double dAhead = m_pChainageAhead->GetDistanceInputCtrl()->GetValue();
    if (CTT::IsEqual(dBack, dAhead))
    {
        Refuse(MSG_NoJump, TOK_NoJump);
        return false;
    }
    const StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(false);
    // Without a list there are no other equations to conflict with.
    if (poList == nullptr)
    {
        return true;
    }
    const CVEditorModelC* poModel = GetCVEModel();
    // An edited equation must not conflict with its own stored version. For a new one, -1 matches
    // no index, so every entry is compared.
    const long lEdited = !m_bNew && poModel != nullptr && poModel->m_poEquationListIter != nullptr
                             ? poModel->m_poEquationListIter->GetSelectedId()
                             : -1;
    const std::vector<StationEquationS> vecEquations =
        poList->GetEquationsInRange(-ALL_STATIONS, ALL_STATIONS).GetEntries();
    for (std::uint16_t k = 0; k < vecEquations.size(); ++k)
    {
        // The selected id is compared with the position in the queried entries, so the iterator's
        // ids must count the equations in the same order.
        if (k != lEdited && Conflicts(dBack, dAhead, vecEquations[k]))
        {
            Refuse(MSG_Overlap, TOK_Overlap);
            return false;
        }
    }
    return true;
}

void EquationEditorDialogC::StoreCtrls()
{
    const CVEditorModelC* poModel = GetCVEModel();
    StationEquationListC* poList = XMLManagerC::Instance()->GetStationEquationList(true);
    // A missing list is an error here, whereas ValidateEquation takes it to mean that no equations
    // exist.
    if (poModel == nullptr || poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const double dBack = m_pChainageBack->GetDistanceInputCtrl()->GetValue();
    const double dAhead = m_pChainageAhead->GetDistanceInputCtrl()->GetValue();
    if (m_bNew || poModel->m_poEquationListIter == nullptr)
    {
        poList->InsertEquation(dBack, dAhead);
    }
    else
    {
        // The row selected in the list must still be the one the fields were filled from, since
        // its id decides which equation is replaced.
        poList->ReplaceEquation(poModel->m_poEquationListIter->GetSelectedId(), dBack, dAhead);
    }
    GUI::StandardDialogC::StoreCtrls();
}
} // namespace CVE
