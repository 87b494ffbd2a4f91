/*
 * Shows the segments of the alignment being designed as a table and turns a confirmed row into an
 * F3 press. The constructor builds a row iterator over the horizontal or vertical alignment,
 * registers it in the model as m_poSegmentListIter and hands it to the table. The table reports
 * back through a callback to OnListNotification, and the destructor undoes both links.
 */
#include "CVE_ElementsPageDialog.h"

#include "CVE_AlignmentController.h"
#include "CVE_EditorModel.h"
#include "CVE_SegmentListCtrl.h"
#include "CVE_SegmentListIterator.h"
#include "GUI/AppManagerC.h"
#include "UTL/Report.h"

namespace CVE
{
ElementsPageDialogC::ElementsPageDialogC(CVEditorModelC* poModel)
{
    SetModel(poModel);
    // The model has room for one segment iterator, so a page built while another is registered
    // stops here with neither iterator nor table.
    if (poModel == nullptr || poModel->m_poSegmentListIter != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->m_pCenterLine == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pModel->m_pCenterLine");
        return;
    }
    if (poModel->m_eDesignState != DES_Horizontal && poModel->m_eDesignState != DES_Vertical)
    {
        UTL_ASSERT_TEXT("CVE::CVEditorModelC::DES_Vertical == pModel->m_eDesignState");
    }
    GTK::GtkReference2DC* poAlignment = poModel->m_eDesignState == DES_Horizontal
                                            ? static_cast<GTK::GtkReference2DC*>(poModel->m_pCenterLine.get())
                                            : poModel->m_pCenterLine->GetVerticalAlignment();
    m_poIterator = std::make_unique<SegmentListIteratorC>(poAlignment, poModel);
    poModel->m_poSegmentListIter = m_poIterator.get();
    m_pSegmentListCtrl = new SegmentListCtrlC(m_poIterator.get());
    SetTable(m_pSegmentListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([this](long lEvent) { OnListNotification(lEvent); });
    m_pSegmentListCtrl->SetEventCallback(m_poCallback.get());
}

ElementsPageDialogC::~ElementsPageDialogC()
{
    // The callback object goes with this class's members, so the table must let go of it first.
    if (m_pSegmentListCtrl != nullptr)
    {
        m_pSegmentListCtrl->SetEventCallback(nullptr);
    }
    CVEditorModelC* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    // A page that was refused in the constructor must not clear the iterator another page has
    // registered.
    if (poModel != nullptr && poModel->m_poSegmentListIter == m_poIterator.get())
    {
        poModel->m_poSegmentListIter = nullptr;
    }
}

bool ElementsPageDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}

void ElementsPageDialogC::OnListNotification(long lCode)
{
    if (lCode != GUI::EventCallbackC::EVT_Confirmed)
    {
        return;
    }
    // The edit is left to whichever alignment controller is deepest in the active application, so
    // a confirmed row does just what F3 does there.
    auto* poController = dynamic_cast<AlignmentControllerC*>(
        GUI::AppManagerC::GetDeepestController(GUI::AppManagerC::Instance().GetActiveApplication()));
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poController->OnF3Pressed();
}
} // namespace CVE
