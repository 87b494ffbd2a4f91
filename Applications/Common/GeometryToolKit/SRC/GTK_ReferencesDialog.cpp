/*
 * Connects the references table with the chooser. The dialog makes sure the model has a references
 * list, builds the table on it and listens to the table's events. A confirmed row travels from the
 * observer through Execute to OnListEvent, which calls the chooser's OnF1Pressed.
 */
#include "GTK_ReferencesDialog.h"

#include "GTK_Model.h"
#include "GTK_ReferenceSelectionController.h"
#include "GTK_ReferencesListCtrl.h"
#include "GTK_ReferencesListIterator.h"

#include "GUI/ControllerC.h"
#include "UTL/Report.h"

namespace GTK
{
GtkReferencesDialogC::GtkReferencesDialogC(GtkModelC* poModel)
    : m_oCallbacks(BindCommand(&GtkReferencesDialogC::OnListEvent))
{
    // A null model fails the cast in SetModel as well, so poModel can be dereferenced below.
    if (!SetModel(poModel))
    {
        return;
    }
    // This must precede the table, whose constructor keeps the list pointer. A list that already
    // exists stays with its owner and outlives this dialog.
    if (poModel->m_poReferencesListIter == nullptr)
    {
        m_poOwnedList = std::make_unique<GtkReferencesListIteratorC>(poModel);
        poModel->m_poReferencesListIter = m_poOwnedList.get();
    }
    m_poListCtrl = new GtkReferencesListCtrlC(poModel);
    SetTable(m_poListCtrl);
    m_poListObserver = std::make_unique<GUI::EventCallbackC>([this](long lEvent) { Execute(lEvent, 0); });
    m_poListCtrl->SetEventCallback(m_poListObserver.get());
}

GtkReferencesDialogC::~GtkReferencesDialogC()
{
    if (m_poListCtrl != nullptr)
    {
        // The observer's lambda holds this dialog, so the table is cut off before the observer is
        // destroyed.
        m_poListCtrl->SetEventCallback(nullptr);
    }
    m_poListCtrl = nullptr;
}

bool GtkReferencesDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<GtkModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

void GtkReferencesDialogC::Execute(long lEventId, long lArgument)
{
    GTK::Execute(*this, m_oCallbacks, lEventId, lArgument, 0);
}

void GtkReferencesDialogC::OnListEvent(long lEvent)
{
    if (lEvent != GUI::EventCallbackC::EVT_Confirmed)
    {
        return;
    }
    // The page's controller shows this table; the chooser above it takes the row.
    const GUI::ControllerC* poPage = GetController();
    auto* poChooser = dynamic_cast<GtkReferenceSelectionControllerC*>(poPage == nullptr ? nullptr : poPage->GetParent());
    if (poChooser == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poChooser->OnF1Pressed();
}
} // namespace GTK
