/*
 * Edits the station and the template of one assignment, checks them and writes them to the
 * template store. UpdateCtrls fills the lines from the current row of the assignment list, or
 * leaves the station empty for a new assignment. The template is read from the current row of the
 * model's template list, not from the combo line. CheckCtrls must pass before StoreCtrls is
 * called, since storing does not test again for an empty station or a taken chainage.
 */
#include "CVE_XSectionGeneralPage.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ChainageComboLine.h"
#include "CVE_EditorModel.h"
#include "CVE_TemplateComboBox.h"
#include "CVE_TemplateComboLine.h"
#include "CVE_TemplateList.h"
#include "CVE_XMLManager.h"
#include "CVE_XSectionList.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/InfoMessage.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr unsigned long TOK_Station = 16;
constexpr unsigned long TOK_Template = 231;
constexpr unsigned long TOK_NewAssignment = 298;
constexpr unsigned long TOK_Assignment = 299;
constexpr unsigned long TOK_LineNeeded = 5531;
constexpr long MSG_ChainageTaken = 6119;
constexpr unsigned long TOK_ChainageTaken = 241;
// Also returned for an empty station; the controller tests just for a value other than 0.
constexpr long CHECK_NoTemplate = 1;
constexpr long CHECK_ChainageTaken = 2;
} // namespace

XSectionGeneralPageC::XSectionGeneralPageC(CVEditorModelC* poModel) : ElementPageAbstractC(poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetHelpId(403);
    SetTitle(StringC(EDITOR_TEXTS, poModel->m_bNewAssignment ? TOK_NewAssignment : TOK_Assignment));
    m_pStartChainage = NewChainageLine(CTRL_Station, TOK_Station, nullptr);
    m_pTemplate = new TemplateComboLineC(CTRL_Template, poModel);
    m_pTemplate->SetLabel(EDITOR_TEXTS, TOK_Template);
    AdoptLine(m_pTemplate);
    PlaceLines({m_pStartChainage, NewEmptyLine(CTRL_Separator, 0), m_pTemplate});
}

void XSectionGeneralPageC::UpdateCtrls()
{
    CVEditorModelC* poModel = GetCVEModel();
    // Cleared on filling, so an assignment whose station is left alone skips the duplicate search
    // in CheckCtrls.
    m_bStationChanged = false;
    // A new assignment starts without a station: none is taken that was not typed.
    m_pStartChainage->Reset();
    Clear(m_pStartChainage);
    const XSectionListIteratorC* poList = poModel != nullptr ? poModel->m_poXSectionListIter : nullptr;
    if (poList == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetCVEModel()->m_poXSectionListIter");
        ElementPageAbstractC::UpdateCtrls();
        return;
    }
    // Set again although the constructor did so, because the same page serves new and existing
    // assignments in turn.
    SetTitle(StringC(EDITOR_TEXTS, poModel->m_bNewAssignment ? TOK_NewAssignment : TOK_Assignment));
    const XSectionRowDataC* poRow = poList->GetRowData();
    if (!poModel->m_bNewAssignment)
    {
        if (poRow == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
        else
        {
            m_pStartChainage->SetChainage(poRow->m_dChainage);
        }
    }
    // The template line starts at the template of the assignment current in the list.
    if (TemplateComboBoxC* poBox = m_pTemplate->GetTemplateBox())
    {
        poBox->GetListIterator();
        poBox->SyncSelection();
    }
    SetFocus(CTRL_Station);
    ElementPageAbstractC::UpdateCtrls();
}

void XSectionGeneralPageC::OnInputChanged(long lEventId, long lLineId)
{
    if (lLineId == CTRL_Station)
    {
        m_bStationChanged = true;
    }
    if (lLineId == CTRL_Template && m_pTemplate->GetTemplateBox() != nullptr)
    {
        // Committed at once, because CheckCtrls and StoreCtrls take the template from the model's
        // list.
        m_pTemplate->GetTemplateBox()->CommitSelection();
    }
    ElementPageAbstractC::OnInputChanged(lEventId, lLineId);
}

void XSectionGeneralPageC::SetStationChainage(double dChainage)
{
    m_pStartChainage->Reset();
    m_pStartChainage->SetChainage(dChainage);
    // The duplicate test runs as for a typed station.
    m_bStationChanged = true;
}

// The tests run in order: station present, template chosen, chainage free. The first failure shows
// its message and ends the check. poFocus is written on failure alone, so the caller sets it to
// null beforehand.
long XSectionGeneralPageC::CheckCtrls(GUI::BaseCtrlC*& poFocus)
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return 0;
    }
    if (IsEmpty(m_pStartChainage))
    {
        GUI::ShowInfoMessage(0, TOK_LineNeeded);
        poFocus = m_pStartChainage;
        return CHECK_NoTemplate;
    }
    const TemplateListIteratorC* poTemplates = poModel->m_poTemplateListIter;
    if (poTemplates == nullptr || poTemplates->GetRowData() == nullptr)
    {
        GUI::ShowInfoMessage(0, TOK_LineNeeded);
        poFocus = m_pTemplate;
        return CHECK_NoTemplate;
    }
    const XSectionListIteratorC* poList = poModel->m_poXSectionListIter;
    // An untouched station needs no search: an existing assignment still has its own chainage, and
    // a new one would be empty and was refused above.
    if (!m_bStationChanged || poList == nullptr)
    {
        return 0;
    }
    const double dChainage = m_pStartChainage->GetChainage();
    // The stored chainages are compared, not the stations shown. Example: with rows at 0, 50 and
    // 100 and row 1 being edited, 50 passes because row 1 is skipped, while 100 is refused at row
    // 2. For a new assignment 50 is refused too.
    for (unsigned short i = 0; i < poList->GetItemCount(); ++i)
    {
        // The assignment edited may keep its own chainage.
        if ((poModel->m_bNewAssignment || i != poList->GetSelectedId()) &&
            CTT::IsEqual(poList->GetRowDataAt(i)->m_dChainage, dChainage))
        {
            ABL::MessageBoxC oTaken(1, MSG_ChainageTaken, EDITOR_TEXTS, TOK_ChainageTaken, GUI::MessageDialogC::BTN_Ok);
            oTaken.AddArgument(poList->GetRowDataAt(i)->m_strChainage);
            oTaken.Run();
            poFocus = m_pStartChainage;
            return CHECK_ChainageTaken;
        }
    }
    return 0;
}

void XSectionGeneralPageC::StoreCtrls()
{
    CVEditorModelC* poModel = GetCVEModel();
    const TemplateListIteratorC* poTemplates = poModel != nullptr ? poModel->m_poTemplateListIter : nullptr;
    const TemplateRowDataC* poTemplate = poTemplates != nullptr ? poTemplates->GetRowData() : nullptr;
    XSectionListIteratorC* poList = poModel != nullptr ? poModel->m_poXSectionListIter : nullptr;
    if (poTemplate == nullptr || poTemplate->m_poTemplate == nullptr || poList == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    XSectTableC& oStore = XMLManagerC::Instance()->GetTemplateStore();
    const double dChainage = m_pStartChainage->GetChainage();
    // Assignments stand in station order, so a new station can move one to another row: changing
    // 50 to 150 among 0, 50 and 100 takes it from row 1 to row 2. The index returned is kept for
    // the assignments page, which selects it after rebuilding its rows.
    poList->m_nSelectAfterStore =
        poModel->m_bNewAssignment ? oStore.AssignTemplate(dChainage, poTemplate->m_poTemplate)
                                  : oStore.ReplaceAssignment(poList->GetSelectedId(), dChainage, poTemplate->m_poTemplate);
    ElementPageAbstractC::StoreCtrls();
}

void XSectionGeneralPageC::OnActiveLineChanged(long lLineId)
{
    // The listener is optional, and calling an empty std::function would throw.
    if (m_fnStationFocus)
    {
        m_fnStationFocus(lLineId == CTRL_Station);
    }
}
} // namespace CVE
