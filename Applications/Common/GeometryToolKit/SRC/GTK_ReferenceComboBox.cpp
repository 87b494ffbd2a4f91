/*
 * Shows the model's references list in a combo box and runs the reference chooser from it. The
 * list is reached through a pointer in the model, so the box, the chooser's caller and other users
 * of the model share one current row. Opening the box makes sure the list exists and then starts
 * or reuses the chooser. When the chooser closes, the box drops it, fills itself again from the
 * list and passes a confirmed choice on to its line.
 */
#include "GTK_ReferenceComboBox.h"

#include "GTK_Model.h"
#include "GTK_ReferenceSelectionController.h"
#include "GTK_ReferencesListIterator.h"

#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace GTK
{
GtkReferenceComboBoxC::GtkReferenceComboBoxC(GtkModelC* poModel, bool bReadOnly) : m_bReadOnly(bReadOnly)
{
    GUI::ControllerC::SetModel(poModel);
}

GtkReferenceComboBoxC::~GtkReferenceComboBoxC()
{
    DeleteControllers();
    m_poSelectionController = nullptr;
}

GtkModelC* GtkReferenceComboBoxC::GetGtkModel() const
{
    auto* poGtkModel = dynamic_cast<GtkModelC*>(GUI::ControllerC::GetModel());
    UTL_VERIFY(0 != poGtkModel);
    return poGtkModel;
}

GUI::ListIteratorC* GtkReferenceComboBoxC::GetListIterator()
{
    GtkModelC* poGtkModel = GetGtkModel();
    if (poGtkModel == nullptr)
    {
        return nullptr;
    }
    // Only a box that finds no list makes one. It keeps the ownership and lends the model a plain
    // pointer, which later callers are given.
    if (poGtkModel->m_poReferencesListIter == nullptr)
    {
        m_poOwnedList = std::make_unique<GtkReferencesListIteratorC>(poGtkModel);
        poGtkModel->m_poReferencesListIter = m_poOwnedList.get();
    }
    UTL_VERIFY(0 != poGtkModel->m_poReferencesListIter);
    return poGtkModel->m_poReferencesListIter;
}

void GtkReferenceComboBoxC::SelectModelReference()
{
    const GtkModelC* poGtkModel = GetGtkModel();
    // Without a remembered name the list keeps the row it has, and the box just shows that.
    if (poGtkModel != nullptr && poGtkModel->m_poReferencesListIter != nullptr && !poGtkModel->m_strLineName.IsEmpty())
    {
        poGtkModel->m_poReferencesListIter->SearchName(poGtkModel->m_strLineName, false);
    }
    Refresh();
}

void GtkReferenceComboBoxC::Refresh()
{
    // Cast directly and not through GetGtkModel, so a refresh without a model empties the box and
    // reports nothing.
    const GtkModelC* poGtkModel = dynamic_cast<GtkModelC*>(GUI::ControllerC::GetModel());
    GtkReferencesListIteratorC* poList = poGtkModel == nullptr ? nullptr : poGtkModel->m_poReferencesListIter;
    RemoveAll();
    if (poList == nullptr)
    {
        return;
    }
    for (unsigned short i = 0; i < poList->GetItemCount(); ++i)
    {
        // The entry id is the row number, which is what lets the list's selected id pick the entry
        // below.
        AddItem(poList->GetRowDataAt(i)->m_strName, static_cast<short>(i));
    }
    if (poList->GetRowData() != nullptr)
    {
        SetSelectedId(static_cast<short>(poList->GetSelectedId()));
    }
}

bool GtkReferenceComboBoxC::AcceptText(const StringC& strText)
{
    const GtkModelC* poGtkModel = GetGtkModel();
    // The list is moved first, since the rest of the toolkit reads its current row; a name it does
    // not find is refused and the box text is not set.
    if (poGtkModel == nullptr || poGtkModel->m_poReferencesListIter == nullptr ||
        !poGtkModel->m_poReferencesListIter->SearchName(strText, false))
    {
        return false;
    }
    return SelectText(strText);
}

bool GtkReferenceComboBoxC::OpenList()
{
    // The list must be there before the chooser starts on the same model. The result is false when
    // the chooser could not be added.
    GetListIterator();
    ActivateAsHost();
    OpenSelection();
    return m_poSelectionController != nullptr;
}

void GtkReferenceComboBoxC::OpenSelection()
{
    if (m_poSelectionController == nullptr)
    {
        m_poSelectionController = new GtkReferenceSelectionControllerC(GetGtkModel(), true, m_bReadOnly);
        if (!AddController(CHOOSER_ID, m_poSelectionController))
        {
            UTL_ASSERT_TEXT("AddController(0, m_poSelectionController)");
            m_poSelectionController = nullptr;
            return;
        }
    }
    else
    {
        m_poSelectionController->SelectPage(GtkReferenceSelectionControllerC::PAGE_References);
    }
    SetActiveController(CHOOSER_ID, true);
}

void GtkReferenceComboBoxC::UpdateList(bool bReload)
{
    if (m_poSelectionController != nullptr)
    {
        m_poSelectionController->UpdateList(bReload);
    }
}

void GtkReferenceComboBoxC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    RemoveController(lCtrlId);
    m_poSelectionController = nullptr;
    // Refilled before the line is told, so that a listener already finds the box on the chosen
    // row.
    Refresh();
    if (lExitCode == GUI::EC_KEY_CONT && m_poLine != nullptr)
    {
        m_poLine->GetSubject().Notify(GUI::BaseCtrlC::EVT_ChoiceChanged, m_poLine->GetId());
    }
}
} // namespace GTK
