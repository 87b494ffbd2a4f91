/*
 * Offers the model's template list as a combo box and runs the templates page as a sub-controller
 * to choose or edit entries. Refresh copies the list into the box and CommitSelection carries the
 * box's choice back to the list, both by row number. The list is reached through the model, so
 * other users of the model see the same current row. Around the templates page the choice is
 * followed by name instead, because rows can move there.
 */
#include "CVE_TemplateComboBox.h"

#include "CVE_EditorModel.h"
#include "CVE_TemplateList.h"
#include "CVE_TemplatesController.h"
#include "CVE_TemplatesDialog.h"
#include "CVE_XSectionList.h"
#include "GUI/TableDialogC.h"
#include "UTL/Report.h"

namespace CVE
{
TemplateComboBoxC::TemplateComboBoxC(CVEditorModelC* poModel)
{
    GUI::ControllerC::SetModel(poModel);
}

TemplateComboBoxC::~TemplateComboBoxC()
{
    // The sub-controllers go first, while m_poOwnList still exists; members are destroyed only
    // after this body has run.
    DeleteControllers();
    m_pTemplatesController = nullptr;
}

CVEditorModelC* TemplateComboBoxC::GetCVEModel() const
{
    return CVEditorModelC::Of(GUI::ControllerC::GetModel());
}

GUI::ListIteratorC* TemplateComboBoxC::GetListIterator()
{
    CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr)
    {
        return nullptr;
    }
    if (poModel->m_poTemplateListIter == nullptr)
    {
        // The box owns the list and the model only points to it. That pointer has to be set before
        // Refresh, which finds the list through the model and would otherwise return at once.
        m_poOwnList = std::make_unique<TemplateListIteratorC>(poModel);
        poModel->m_poTemplateListIter = m_poOwnList.get();
        Refresh();
    }
    return poModel->m_poTemplateListIter;
}

void TemplateComboBoxC::Refresh()
{
    const CVEditorModelC* poModel = GetCVEModel();
    const TemplateListIteratorC* poList = poModel != nullptr ? poModel->m_poTemplateListIter : nullptr;
    if (poList == nullptr)
    {
        return;
    }
    RemoveAll();
    for (unsigned short i = 0; i < poList->GetItemCount(); ++i)
    {
        // The entry's id is the row number, so the third template gets id 2. SetSelectedId below
        // and CommitSelection rely on this match, so the box must be refilled whenever rows move.
        AddItem(poList->GetRowDataAt(i)->m_strName, static_cast<short>(i));
    }
    SetSelectedId(static_cast<short>(poList->GetSelectedId()));
}

void TemplateComboBoxC::SyncSelection()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel == nullptr || poModel->m_poTemplateListIter == nullptr || poModel->m_poXSectionListIter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a current assignment the template list keeps its current row, and the box is still
    // refilled from it.
    if (const XSectionRowDataC* poRow = poModel->m_poXSectionListIter->GetRowData())
    {
        poModel->m_poTemplateListIter->SearchName(poRow->m_strTemplateName, false);
    }
    Refresh();
}

bool TemplateComboBoxC::CommitSelection()
{
    const CVEditorModelC* poModel = GetCVEModel();
    if (poModel != nullptr && poModel->m_poTemplateListIter != nullptr && HasSelection())
    {
        poModel->m_poTemplateListIter->SetSelectedId(static_cast<unsigned short>(GetSelectedId()));
    }
    return true;
}

GUI::TableDialogC* TemplateComboBoxC::GetListDialog()
{
    // Committing first makes the box's entry the list's current row before the templates page
    // opens.
    CommitSelection();
    m_strChoiceBefore = GetSelectedText();
    if (m_pTemplatesController == nullptr)
    {
        m_pTemplatesController = new TemplatesControllerC(GetCVEModel(), true);
        if (!AddController(CTL_Templates, m_pTemplatesController, false))
        {
            UTL_ASSERT_TEXT("AddController(0, m_pTemplatesController)");
            // Cleared so that the next opening tries to make the controller again.
            m_pTemplatesController = nullptr;
            return nullptr;
        }
    }
    if (!SetActiveController(CTL_Templates, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(0, true)");
    }
    const auto* poTabs = dynamic_cast<const TemplatesDialogC*>(m_pTemplatesController->GetActiveDialog());
    return poTabs != nullptr ? dynamic_cast<GUI::TableDialogC*>(poTabs->GetPage(0)) : nullptr;
}

void TemplateComboBoxC::OnActiveControllerClosed(long, long lExitCode)
{
    if (m_pTemplatesController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The templates page may have made, renamed or deleted templates: the box lists them
    // again with the one chosen there, or after Back the one it showed before.
    if (const CVEditorModelC* poModel = GetCVEModel(); poModel != nullptr && poModel->m_poTemplateListIter != nullptr)
    {
        // The name is taken before the rows are read again, since row numbers may not survive
        // that. If row 0 was deleted, a template that stood at row 2 is now at row 1, and the name
        // still finds it.
        const StringC strName =
            lExitCode == GUI::EC_KEY_CONT ? poModel->m_poTemplateListIter->GetElementStr() : m_strChoiceBefore;
        poModel->m_poTemplateListIter->Refresh(true);
        poModel->m_poTemplateListIter->SearchName(strName, false);
    }
    Refresh();
}
} // namespace CVE
