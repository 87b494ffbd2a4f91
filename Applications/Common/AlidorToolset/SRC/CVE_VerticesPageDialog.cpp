/*
 * Sets up the vertex table with its iterator and makes that iterator known to the model for as
 * long as the page lives. The destructor undoes this and keeps the chosen column set in the
 * configuration.
 */
#include "CVE_VerticesPageDialog.h"

#include "CVE_ConfigModel.h"
#include "CVE_EditorModel.h"
#include "CVE_VertexList.h"
#include "CVE_VertexListCtrl.h"
#include "UTL/Report.h"

namespace CVE
{
VerticesPageDialogC::VerticesPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow)
{
    SetHelpId(400);
    SetModel(poModel);
    // One list per model: while another page has its list registered, this one stays without a
    // table.
    if (poModel == nullptr || poModel->m_poVertexListIter != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_poIterator = std::make_unique<VertexListIteratorC>(poModel);
    poModel->m_poVertexListIter = m_poIterator.get();
    m_pListCtrl = new VertexListCtrlC(m_poIterator.get());
    SetTable(m_pListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([fnEditRow](long lEvent) {
        if (lEvent == GUI::EventCallbackC::EVT_Confirmed && fnEditRow)
        {
            fnEditRow();
        }
    });
    m_pListCtrl->SetEventCallback(m_poCallback.get());
}

VerticesPageDialogC::~VerticesPageDialogC()
{
    // The table belongs to the base class and outlives m_poCallback, so it must let go of the
    // callback here.
    if (m_pListCtrl != nullptr)
    {
        m_pListCtrl->SetEventCallback(nullptr);
    }
    auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
    if (poModel != nullptr && m_pListCtrl != nullptr && poModel->GetConfigModel() != nullptr)
    {
        poModel->GetConfigModel()->m_nLayerChoice = static_cast<unsigned short>(m_pListCtrl->GetConfig());
    }
    // A page that was refused in the constructor must not clear the list of the page that is
    // registered.
    if (poModel != nullptr && poModel->m_poVertexListIter == m_poIterator.get())
    {
        poModel->m_poVertexListIter = nullptr;
    }
    m_pListCtrl = nullptr;
}

bool VerticesPageDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}
} // namespace CVE
