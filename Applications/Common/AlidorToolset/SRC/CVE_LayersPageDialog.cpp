/*
 * Puts the layer table on a page and publishes its list iterator in the editor model, where other
 * pages find the selected layer. Confirming a row calls the function given to the constructor. The
 * destructor takes back both the callback and the published iterator.
 */
#include "CVE_LayersPageDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_LayerList.h"
#include "CVE_LayerListCtrl.h"
#include "UTL/Report.h"

namespace CVE
{
LayersPageDialogC::LayersPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow)
{
    SetHelpId(400);
    SetModel(poModel);
    // The model holds one layer list at a time. A second page leaves the first one's list in place
    // and stays without a table.
    if (poModel == nullptr || poModel->m_poLayerListIter != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poIterator = std::make_unique<LayerListIteratorC>(poModel);
    poModel->m_poLayerListIter = m_poIterator.get();
    m_pListCtrl = new LayerListCtrlC(m_poIterator.get());
    SetTable(m_pListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([fnEditRow](long lEvent) {
        if (lEvent == GUI::EventCallbackC::EVT_Confirmed && fnEditRow)
        {
            fnEditRow();
        }
    });
    m_pListCtrl->SetEventCallback(m_poCallback.get());
}

LayersPageDialogC::~LayersPageDialogC()
{
    // The table outlives this class's members, so it must drop the callback before that is
    // destroyed.
    if (m_pListCtrl != nullptr)
    {
        m_pListCtrl->SetEventCallback(nullptr);
    }
    // Only the iterator this page published is withdrawn; a list registered by another page stays.
    if (auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
        poModel != nullptr && poModel->m_poLayerListIter == m_poIterator.get())
    {
        poModel->m_poLayerListIter = nullptr;
    }
    m_pListCtrl = nullptr;
}

bool LayersPageDialogC::SetModel(GUI::ModelC* poModel)
{
    // A model of another type is refused before the base class sees it, so the earlier one stays
    // set.
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}
} // namespace CVE
