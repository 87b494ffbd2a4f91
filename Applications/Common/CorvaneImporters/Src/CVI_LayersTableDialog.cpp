#include "CVI_LayersTableDialog.h"
#include "CVI_ImporterModel.h"

#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long K_USE_TOK = 6701;
constexpr unsigned long TOK_USE_ALL = 27;
constexpr unsigned long TOK_USE_NONE = 28;
constexpr long HELP_ID = 557;
constexpr int CHECK_NoModel = 2;
constexpr int CHECK_NothingImported = 1;

GUI::FKeyDef Key(long lModule, unsigned long ulToken, GUI::FunctionKeyEventI* pReceiver)
{
    GUI::FKeyDef oKey = GUI::TextKey(lModule, ulToken);
    oKey.poReceiver = pReceiver;
    return oKey;
}
} // namespace

LayersTableDialogC::LayersTableDialogC(ImporterModelC* pModel)
{
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    else if (!SetModel(pModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
    }
}

LayersTableDialogC::~LayersTableDialogC() { m_pListCtrl = nullptr; }

ImporterModelC* LayersTableDialogC::GetImporterModel() const { return dynamic_cast<ImporterModelC*>(GetModel()); }

void LayersTableDialogC::OnDialogCreated()
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        return;
    }
    SetHelpId(HELP_ID);
    m_pListIter = std::make_unique<LayerListIteratorC>();
    m_pListIter->Bind(pModel->LayerCollection);
    m_pListCtrl = new LayerListCtrlC(m_pListIter.get(), TEXTS);
    SetTable(m_pListCtrl);
    SetFunctionKey(GUI::FKEY_F5, Key(0, K_USE_TOK, this));
    SetFunctionKey(GUI::FKEY_SHIFT_F4, Key(TEXTS, TOK_USE_ALL, this));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, Key(TEXTS, TOK_USE_NONE, this));
    GUI::TableDialogC::OnDialogCreated();
}

void LayersTableDialogC::RefreshList()
{
    if (GetImporterModel() != nullptr && m_pListCtrl != nullptr && m_pListIter)
    {
        m_pListCtrl->Refresh(true);
    }
}

int LayersTableDialogC::CheckData(GUI::BaseCtrlC*& pCtrlWrong)
{
    pCtrlWrong = nullptr;
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return CHECK_NoModel;
    }
    for (const CNV::LayerElmC& oLayer : pModel->LayerCollection)
    {
        if (oLayer.IsSelected())
        {
            return 0;
        }
    }
    return CHECK_NothingImported;
}

void LayersTableDialogC::OnF5Pressed()
{
    if (!m_pListIter || m_pListIter->IsEmpty() || m_pListIter->GetIndex() < 0)
    {
        UTL_ASSERT_TEXT("id >= 0");
        return;
    }
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    CNV::LayerElmC& oLayer = pModel->LayerCollection.at(static_cast<size_t>(m_pListIter->GetIndex()));
    oLayer.SetSelected(!oLayer.IsSelected());
    RefreshList();
}

void LayersTableDialogC::OnShiftF4Pressed() { SetAllActive(true); }

void LayersTableDialogC::OnShiftF5Pressed() { SetAllActive(false); }

void LayersTableDialogC::SetAllActive(bool bActive)
{
    ImporterModelC* pModel = GetImporterModel();
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    for (CNV::LayerElmC& oLayer : pModel->LayerCollection)
    {
        oLayer.SetSelected(bActive);
    }
    RefreshList();
}
} // namespace CVI
