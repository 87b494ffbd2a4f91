#include "CVI_StringsTableDialog.h"
#include "CVI_LayerHandler.h"

#include "UTL/Report.h"

namespace CVI
{
StringsTableDialog::~StringsTableDialog() { m_pListCtrl = nullptr; }

LayerHandler* StringsTableDialog::GetLayerHandler() const
{
    auto* pModel = dynamic_cast<LayerHandler*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    return pModel;
}

void StringsTableDialog::OnDialogCreated()
{
    LayerHandler* pModel = GetLayerHandler();
    if (pModel != nullptr)
    {
        m_pListIter = std::make_unique<StringsListIteratorC>();
        m_pListIter->Bind(pModel->GetListed());
        m_pListCtrl = CreateList(m_pListIter.get());
        m_pListCtrl->SetLayer(pModel->GetLayer());
        SetTable(m_pListCtrl);
        SetupKeys();
    }
    GUI::TableDialogC::OnDialogCreated();
}

void StringsTableDialog::UpdateCtrls()
{
    if (m_pListCtrl != nullptr)
    {
        m_pListCtrl->Refresh(true);
    }
    GUI::TableDialogC::UpdateCtrls();
}

int StringsTableDialog::GetCurrentIndex() const
{
    return m_pListIter && !m_pListIter->IsEmpty() ? m_pListIter->GetIndex() : -1;
}

void StringsTableDialog::SetKey(unsigned short unIndex, long lModule, unsigned long ulToken)
{
    GUI::FKeyDef oKey = GUI::TextKey(lModule, ulToken);
    oKey.poReceiver = this;
    SetFunctionKey(unIndex, oKey);
}

void StringsTableDialog::ForCurrentRow(void (LayerHandler::*pfnAction)(int))
{
    const int nIndex = GetCurrentIndex();
    LayerHandler* pModel = GetLayerHandler();
    if (nIndex < 0 || pModel == nullptr)
    {
        UTL_ASSERT_TEXT("id >= 0");
        return;
    }
    (pModel->*pfnAction)(nIndex);
    UpdateCtrls();
}
} // namespace CVI
