/*
 * Builds the assignments table around a row iterator that the page owns and lends to the model
 * through m_poXSectionListIter. The constructor sets that pointer and the destructor clears it, so
 * a pointer already set means another list is registered and this page stays without a table. A
 * confirmed row reaches the caller's function through the event callback.
 */
#include "CVE_AssignmentsPageDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_XSectionList.h"
#include "CVE_XSectionListCtrl.h"
#include "UTL/Report.h"

namespace CVE
{
AssignmentsPageDialogC::AssignmentsPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow)
{
    SetHelpId(402);
    SetModel(poModel);
    if (poModel == nullptr || poModel->m_poXSectionListIter != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poIterator = std::make_unique<XSectionListIteratorC>(poModel);
    poModel->m_poXSectionListIter = m_poIterator.get();
    m_pListCtrl = new XSectionListCtrlC(m_poIterator.get());
    SetTable(m_pListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([fnEditRow](long lEvent) {
        if (lEvent == GUI::EventCallbackC::EVT_Confirmed && fnEditRow)
        {
            fnEditRow();
        }
    });
    m_pListCtrl->SetEventCallback(m_poCallback.get());
}

AssignmentsPageDialogC::~AssignmentsPageDialogC()
{
    if (m_pListCtrl != nullptr)
    {
        // Members are destroyed before the base dialog that owns the control, so the control must
        // let go of m_poCallback here.
        m_pListCtrl->SetEventCallback(nullptr);
    }
    if (auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
        poModel != nullptr && poModel->m_poXSectionListIter == m_poIterator.get())
    {
        poModel->m_poXSectionListIter = nullptr;
    }
    m_pListCtrl = nullptr;
}

bool AssignmentsPageDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}
} // namespace CVE
