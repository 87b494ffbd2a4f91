#include "CVE_TemplatesPageDialog.h"

#include "CVE_EditorModel.h"
#include "CVE_TemplateList.h"
#include "CVE_TemplateListCtrl.h"
#include "UTL/Report.h"

namespace CVE
{
TemplatesPageDialogC::TemplatesPageDialogC(CVEditorModelC* poModel, std::function<void()> fnEditRow)
{
    SetHelpId(398);
    SetModel(poModel);
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=pModel->m_poTemplateListIter");
        return;
    }
    if (poModel->m_poTemplateListIter == nullptr)
    {
        m_poIterator = std::make_unique<TemplateListIteratorC>(poModel);
        poModel->m_poTemplateListIter = m_poIterator.get();
    }
    m_pListCtrl = new TemplateListCtrlC(poModel);
    SetTable(m_pListCtrl);
    m_poCallback = std::make_unique<GUI::EventCallbackC>([fnEditRow](long lEvent) {
        if (lEvent == GUI::EventCallbackC::EVT_Confirmed && fnEditRow)
        {
            fnEditRow();
        }
    });
    m_pListCtrl->SetEventCallback(m_poCallback.get());
}

TemplatesPageDialogC::~TemplatesPageDialogC()
{
    if (m_pListCtrl != nullptr)
    {
        m_pListCtrl->SetEventCallback(nullptr);
    }
    if (auto* poModel = dynamic_cast<CVEditorModelC*>(GetModel());
        poModel != nullptr && m_poIterator != nullptr && poModel->m_poTemplateListIter == m_poIterator.get())
    {
        poModel->m_poTemplateListIter = nullptr;
    }
    m_pListCtrl = nullptr;
}

TemplateListIteratorC* TemplatesPageDialogC::GetIterator() const
{
    const auto* poModel = dynamic_cast<const CVEditorModelC*>(GetModel());
    return poModel != nullptr ? poModel->m_poTemplateListIter : nullptr;
}

bool TemplatesPageDialogC::SetModel(GUI::ModelC* poModel)
{
    if (dynamic_cast<CVEditorModelC*>(poModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return GUI::ModelHandlerC::SetModel(poModel);
}
} // namespace CVE
