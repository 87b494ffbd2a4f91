/*
 * Edits a template's name, its reference height and whether that height is used, directly in the
 * model's template copy. One observer is attached to all three lines, and OnLineChanged sorts the
 * changes by line id and writes them as they happen. Listeners set by the controller are then told
 * of name and height changes. CheckCtrls compares the name with the template list before the
 * editor may close.
 */
#include "CVE_TemplateGeneralPage.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_TemplateList.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/ComboLineStringInputC.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr long EDITOR_TEXTS = 10120;
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_Name = 231;
constexpr unsigned long TOK_RefHeight = 300;
constexpr unsigned long TOK_UseRefHeight = 303;
constexpr long MSG_NameTaken = 65;
constexpr long MSG_RefHeightChanged = 6154;
constexpr unsigned long TOK_RefHeightChanged = 301;
constexpr unsigned long K_ALL_TOK = 5728;
constexpr unsigned long K_ABORT_TOK = 5528;
constexpr unsigned long TOK_KeepHeights = 276;
constexpr unsigned short LINE_WIDTH = 320;
constexpr long CHECK_Refused = 2;
constexpr unsigned short LINE_SPACE = 16;
// The reference-height display modes of a template without and with a reference height.
constexpr short WITHOUT_REF_HEIGHT = 1;
constexpr short WITH_REF_HEIGHT = 2;
} // namespace

TemplateGeneralPageC::TemplateGeneralPageC(CVEditorModelC* poModel)
    : m_oLineObserver(this, &TemplateGeneralPageC::OnLineChanged)
{
    SetHelpId(399);
    SetModel(poModel);
    m_pName = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, CTRL_Name);
    m_pName->SetLabel(EDITOR_TEXTS, TOK_Name);
    m_pUseRefHeight = new GUI::CheckBoxCtrlC(CTRL_UseRefHeight, LINE_WIDTH, StringC(EDITOR_TEXTS, TOK_UseRefHeight));
    m_pRefHeight = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, CTRL_RefHeight);
    m_pRefHeight->SetLabel(EDITOR_TEXTS, TOK_RefHeight);
    AddCtrl(m_pName);
    InsertEmptyLine(LINE_SPACE);
    AddCtrl(m_pUseRefHeight);
    AddCtrl(m_pRefHeight);
    for (GUI::BaseCtrlC* poLine : std::initializer_list<GUI::BaseCtrlC*>{m_pName, m_pUseRefHeight, m_pRefHeight})
    {
        // All three lines report to the same observer, so their control ids are what tells them
        // apart in OnLineChanged.
        poLine->GetSubject().Attach(&m_oLineObserver);
    }
}

TemplateGeneralPageC::~TemplateGeneralPageC()
{
    // Detached before the members are destroyed, so no line keeps a pointer to an observer that is
    // gone.
    m_oLineObserver.DetachAll();
}

CVEditorModelC* TemplateGeneralPageC::GetCVEModel() const
{
    return dynamic_cast<CVEditorModelC*>(GetModel());
}

StringC TemplateGeneralPageC::GetNameText() const
{
    // A name line without a string input reads as an empty name, so callers need no check of their
    // own.
    return m_pName->GetStringInputCtrl() != nullptr ? m_pName->GetStringInputCtrl()->GetString() : StringC();
}

// Keeps three things in step: the flag in the template copy, the display mode in the configuration
// and the state of the height line. With bUsed true the mode becomes 2 and the line can be edited;
// with false it is 1 and the line is disabled. The model and its template copy must exist, which
// both callers check.
void TemplateGeneralPageC::ShowRefHeightUse(bool bUsed)
{
    CVEditorModelC* poModel = GetCVEModel();
    poModel->m_pTemplateCopy->m_bUseRefHeight = bUsed;
    poModel->GetConfigModel()->m_nTemplateChoice = bUsed ? WITH_REF_HEIGHT : WITHOUT_REF_HEIGHT;
    // No height is typed for a template that has none.
    m_pRefHeight->SetCtrlState(bUsed ? GUI::BaseCtrlC::CS_ReadWrite : GUI::BaseCtrlC::CS_Disabled);
}

void TemplateGeneralPageC::UpdateCtrls()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pTemplateCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        GUI::StandardDialogC::UpdateCtrls();
        return;
    }
    const XSecTemplateC& oCopy = *poModel->m_pTemplateCopy;
    // For a new template the name line is left as it is and not filled from the copy.
    if (!poModel->m_bNewTemplate && m_pName->GetStringInputCtrl() != nullptr)
    {
        m_pName->GetStringInputCtrl()->SetString(oCopy.m_strName);
    }
    m_pUseRefHeight->SetChecked(oCopy.m_bUseRefHeight);
    ShowRefHeightUse(oCopy.m_bUseRefHeight);
    m_pRefHeight->GetDistanceInputCtrl()->SetValue(oCopy.m_dRefHeight);
    GUI::StandardDialogC::UpdateCtrls();
}

void TemplateGeneralPageC::StoreCtrls()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_pTemplateCopy != nullptr)
    {
        // Only the name is written here. The reference height and its use reach the copy as soon
        // as their lines change.
        poModel->m_pTemplateCopy->m_strName = GetNameText();
    }
    GUI::StandardDialogC::StoreCtrls();
}

long TemplateGeneralPageC::CheckCtrls(GUI::BaseCtrlC*& poFocus)
{
    const CVEditorModelC* poModel = GetCVEModel();
    const TemplateListIteratorC* poList = poModel != nullptr ? poModel->m_poTemplateListIter : nullptr;
    if (poList == nullptr)
    {
        // Without a template list there is nothing to compare with, and the name is accepted.
        return 0;
    }
    // The last argument of HasKey is the row to leave out, with -1 for none. Editing the template
    // at row 2 and keeping its name skips that row and passes; giving a new template the same name
    // is refused.
    const StringC strName = GetNameText();
    // The template edited may keep its own name.
    if (!poList->HasKey(&TemplateRowDataC::m_strName, strName, poModel->m_bNewTemplate ? -1 : poList->GetSelectedId()))
    {
        return 0;
    }
    ABL::MessageBoxC oTaken(1, MSG_NameTaken, COMMON_TEXTS, MSG_NameTaken, GUI::MessageDialogC::BTN_Ok);
    oTaken.AddArgument(strName);
    oTaken.Run();
    // Set only on refusal. ValidateAndStore reads it to decide which line gets the focus.
    poFocus = m_pName;
    return CHECK_Refused;
}

void TemplateGeneralPageC::OnLineChanged(long, long lLineId)
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_pTemplateCopy == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (lLineId)
    {
    case CTRL_Name:
        // The copy gets the name before the listeners run, because the name listener rebuilds the
        // dialog's title from the copy.
        poModel->m_pTemplateCopy->m_strName = GetNameText();
        if (m_fnChangeListener)
        {
            m_fnChangeListener();
        }
        if (m_fnNameListener)
        {
            m_fnNameListener();
        }
        break;
    case CTRL_UseRefHeight: ShowRefHeightUse(m_pUseRefHeight->IsChecked()); break;
    case CTRL_RefHeight: OnRefHeightChanged(); break;
    default: break;
    }
}

void TemplateGeneralPageC::OnRefHeightChanged()
{
    // OnLineChanged has already checked the model and the template copy, so they are used here
    // without another test.
    XSecTemplateC& oCopy = *GetCVEModel()->m_pTemplateCopy;
    const double dNew = m_pRefHeight->GetDistanceInputCtrl()->GetValue();
    // An unchanged height ends here without a question. This also stops a second round if putting
    // the old value back after F6 is itself reported as a change.
    if (CTT::IsEqual(dNew, oCopy.m_dRefHeight))
    {
        return;
    }
    // With no layers there is nothing the new height could affect, so it is taken over without
    // asking.
    if (oCopy.m_vecLayers.empty())
    {
        oCopy.m_dRefHeight = dNew;
    }
    else
    {
        ABL::MessageBoxC oAsk(2, MSG_RefHeightChanged, EDITOR_TEXTS, TOK_RefHeightChanged);
        oAsk.SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(COMMON_TEXTS, K_ALL_TOK));
        oAsk.SetFunctionKey(GUI::FKEY_F4, GUI::TextKey(EDITOR_TEXTS, TOK_KeepHeights));
        oAsk.SetFunctionKey(GUI::FKEY_F6, GUI::TextKey(COMMON_TEXTS, K_ABORT_TOK));
        switch (oAsk.Run())
        {
        // F1 and F4 both pass the new height on and differ only in the flag: true belongs to the
        // key labelled with TOK_KeepHeights.
        case GUI::FKEY_F1: oCopy.SetRefHeight(dNew, false); break;
        case GUI::FKEY_F4: oCopy.SetRefHeight(dNew, true); break;
        case GUI::FKEY_F6:
            // The height as it was, and nothing changed.
            m_pRefHeight->GetDistanceInputCtrl()->SetValue(oCopy.m_dRefHeight);
            // Leaving here skips the change listener below, so an aborted entry does not count as
            // an edit.
            return;
        default: UTL_ASSERT_TEXT("false"); return;
        }
    }
    // Reached only after a new height was taken, with or without the question.
    if (m_fnChangeListener)
    {
        m_fnChangeListener();
    }
}
} // namespace CVE
