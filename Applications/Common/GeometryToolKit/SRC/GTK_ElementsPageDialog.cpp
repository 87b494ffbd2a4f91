/*
 * Builds the element table around one list iterator, which the page owns and lends to the model as
 * m_poSegmentListIter. Confirming a row travels from the table through the callback to the
 * reference controller's F3 action. The destructor undoes the lending, so the model does not keep
 * a pointer to the destroyed list.
 */
#include "GTK_ElementsPageDialog.h"

#include "GTK_Model.h"
#include "GTK_ReferenceController.h"
#include "GTK_SegmentListCtrl.h"
#include "GTK_SegmentListIterator.h"

#include "UTL/Report.h"

namespace GTK
{
GtkElementsPageDialogC::GtkElementsPageDialogC(GtkModelC* poModel)
{
    // Only one list can be published at a time, so an earlier one must be set aside first. After
    // an early return the list, table and callback stay null, which the destructor allows for.
    if (poModel == nullptr || poModel->m_poSegmentListIter != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetModel(poModel);
    GtkReference2DC* poAlignment = poModel->GetReference2D();
    if (poAlignment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poIterator = std::make_unique<GtkSegmentListIteratorC>(poAlignment, poModel);
    poModel->m_poSegmentListIter = m_poIterator.get();
    m_poListCtrl = new GtkSegmentListCtrlC(m_poIterator.get());
    SetTable(m_poListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([this](long lEvent) { OnListEvent(lEvent); });
    m_poListCtrl->SetEventCallback(m_poCallback.get());
}

GtkElementsPageDialogC::~GtkElementsPageDialogC()
{
    if (m_poListCtrl != nullptr)
    {
        // Members are destroyed before the base class that owns the table, so the table outlives
        // m_poCallback and must let go of it here.
        m_poListCtrl->SetEventCallback(nullptr);
    }
    GtkModelC* poModel = dynamic_cast<GtkModelC*>(GetModel());
    // The model is touched only while it still points at this page's list; a list published by
    // someone else stays.
    if (poModel != nullptr && m_poIterator != nullptr && poModel->m_poSegmentListIter == m_poIterator.get())
    {
        // A profile's page gives the plan's list back, and with it the plan's editing.
        if (poModel->m_poSavedSegmentListIter != nullptr)
        {
            poModel->m_poSegmentListIter = poModel->m_poSavedSegmentListIter;
            poModel->m_poSavedSegmentListIter = nullptr;
            poModel->m_eDesignState = DES_Horizontal;
        }
        else
        {
            poModel->m_poSegmentListIter = nullptr;
        }
    }
}

bool GtkElementsPageDialogC::SetModel(GUI::ModelC* poModel)
{
    return GtkModelC::Cast(poModel) != nullptr && GUI::ModelHandlerC::SetModel(poModel);
}

GtkModelC* GtkElementsPageDialogC::GetGtkModel() const
{
    auto* pModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != pModel);
    return pModel;
}

void GtkElementsPageDialogC::OnListEvent(long lEvent)
{
    if (lEvent != GUI::EventCallbackC::EVT_Confirmed)
    {
        return;
    }
    auto* poController = dynamic_cast<GtkReferenceControllerC*>(GetController());
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poController->OnF3Pressed();
}
} // namespace GTK
