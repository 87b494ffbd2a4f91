/*
 * Fills a combo box with the names of the job's templates and keeps it in step with a list cursor.
 * The cursor is created on first request and shared with the template list dialog, so a move in
 * the dialog is a move of the box's own selection. Refresh rebuilds the entries from the cursor,
 * and SelectTemplate moves the cursor first and then refreshes. When the dialog closes, the
 * selection is kept or put back, and the line is told.
 */
#include "SXS_TemplateComboBox.h"

#include "GUI/BaseCtrlC.h"
#include "GUI/TableDialogC.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateListIterator.h"
#include "SXS_TemplateManagement.h"
#include "UTL/Report.h"

namespace SXS
{
TemplateComboBoxC::TemplateComboBoxC(TemplateHelperC* poTemplateHelper) : m_poTemplateHelper(poTemplateHelper)
{
    if (m_poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateHelper");
    }
    else if (m_poTemplateHelper->GetTemplateCollection() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateHelper && 0!=m_poTemplateHelper->GetTemplateCollection()");
    }
}

TemplateComboBoxC::~TemplateComboBoxC()
{
    // The management controller was given the cursor's pointer, so the controllers go before the
    // cursor is deleted.
    DeleteControllers();
    delete m_poTemplateListIterator;
}

GUI::ListIteratorC* TemplateComboBoxC::GetListIterator()
{
    if (m_poTemplateListIterator == nullptr && m_poTemplateHelper != nullptr)
    {
        m_poTemplateListIterator = new TemplateListIteratorC(m_poTemplateHelper->GetTemplateCollection());
        // This must follow the assignment, since Refresh returns at once while there is no cursor.
        Refresh();
    }
    return m_poTemplateListIterator;
}

void TemplateComboBoxC::Refresh()
{
    if (m_poTemplateListIterator == nullptr)
    {
        return;
    }
    // The name is taken from the cursor before the entries are removed, and selects the same
    // template again after the rebuild.
    const StringC strCurrent = m_poTemplateListIterator->GetElementStr();
    RemoveAll();
    // The walk uses a copy, so that filling the box does not move the shared cursor off the
    // current template.
    TemplateListIteratorC oRows(*m_poTemplateListIterator);
    oRows.GoToEnd(false);
    for (unsigned short n = 0; n < oRows.GetItemCount(); ++n)
    {
        // The id is the place in the list, 0 for the first row. TemplateCtrlC::OnSelect relies on
        // this when it turns an id back into a name.
        AddItem(oRows.GetElementStr(), static_cast<short>(n));
        oRows.Next();
    }
    SelectText(strCurrent);
}

bool TemplateComboBoxC::SelectTemplate(const StringC& strName)
{
    if (m_poTemplateListIterator == nullptr || !m_poTemplateListIterator->SearchName(strName, false))
    {
        return false;
    }
    Refresh();
    return true;
}

GUI::TableDialogC* TemplateComboBoxC::GetListDialog()
{
    if (m_poTemplateListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    // Remembered because the dialog moves the same cursor; OnActiveControllerClosed needs the name
    // to undo a cancelled choice.
    m_strSelectionBeforeList = m_poTemplateListIterator->GetElementStr();
    auto* poTemplatesManagementCtrl =
        dynamic_cast<TemplatesManagementControllerC*>(GetController(CTL_TemplateManagementController));
    if (poTemplatesManagementCtrl == nullptr)
    {
        poTemplatesManagementCtrl = new TemplatesManagementControllerC(m_poTemplateListIterator);
        if (!poTemplatesManagementCtrl->SetModel(GetModel()))
        {
            UTL_ASSERT_TEXT("poTemplatesManagementCtrl->SetModel( GetModel() )");
        }
        if (!AddController(CTL_TemplateManagementController, poTemplatesManagementCtrl))
        {
            UTL_ASSERT_TEXT("AddController( CTL_TemplateManagementController, poTemplatesManagementCtrl )");
            return nullptr;
        }
    }
    else
    {
        // The controller is kept from one opening to the next, so its list is brought up to date
        // when it is used again.
        poTemplatesManagementCtrl->RefreshList();
    }
    if (!SetActiveController(CTL_TemplateManagementController, true))
    {
        UTL_ASSERT_TEXT("SetActiveController( CTL_TemplateManagementController, true )");
    }
    return dynamic_cast<GUI::TableDialogC*>(poTemplatesManagementCtrl->GetActiveDialog());
}

void TemplateComboBoxC::OnActiveControllerClosed(long, long lExitCode)
{
    if (lExitCode == GUI::EC_KEY_ESC || lExitCode == GUI::EC_KEY_QUIT)
    {
        // The result is not needed: if the dialog deleted or renamed that template, the search
        // finds nothing and the refresh below still runs.
        SelectTemplate(m_strSelectionBeforeList);
    }
    // The list may have made, renamed or deleted templates: the entries follow it.
    Refresh();
    if (m_poLine != nullptr)
    {
        // The line is notified after a cancel too, as the list itself may have changed.
        m_poLine->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, m_poLine->GetId());
    }
}

void TemplateComboBoxC::GetTemplateName(StringC& strName) const
{
    if (m_poTemplateListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0!=m_poTemplateListIterator");
        strName.Empty();
        return;
    }
    // An empty collection is answered without asking the cursor for an element.
    strName = m_poTemplateListIterator->GetItemCount() == 0 ? StringC() : m_poTemplateListIterator->GetElementStr();
}
} // namespace SXS
