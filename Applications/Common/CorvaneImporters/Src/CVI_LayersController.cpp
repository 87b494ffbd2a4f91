#include "CVI_LayersController.h"
#include "CVI_ImporterModel.h"
#include "CVI_LayersTableDialog.h"
#include "CVI_StringlinesTabController.h"

#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long TOK_TITLE = 59;
constexpr unsigned long TOK_STRINGLINES_TITLE = 61;
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_EDIT_TOK = 5539;
constexpr long EC_CONTINUE = 1;
constexpr long EC_QUIT = 3;
} // namespace

LayersControllerC::LayersControllerC(GUI::AppBaseC*, ImporterModelC* pModel, bool bAllowEdit) : m_bAllowEdit(bAllowEdit)
{
    if (pModel == nullptr || !SetModel(pModel))
    {
        UTL_ASSERT_TEXT("SetModel(&model)");
    }
}

LayersControllerC::~LayersControllerC() { m_pTableDlg = nullptr; }

ImporterModelC* LayersControllerC::GetImporterModel() const { return dynamic_cast<ImporterModelC*>(GetModel()); }

void LayersControllerC::Setup()
{
    if (GetParent() == nullptr)
    {
        return;
    }
    m_pTableDlg = new LayersTableDialogC(GetImporterModel());
    if (!AddDialog(DID_Layers, m_pTableDlg, true))
    {
        UTL_ASSERT_TEXT("false");
        delete m_pTableDlg;
        m_pTableDlg = nullptr;
    }
    SetTitle(StringC(TEXTS, TOK_TITLE));
    SetupFunctionKeys();
    GUI::ControllerC::Setup();
}

void LayersControllerC::SetupFunctionKeys()
{
    GUI::FKeyDef oOk = GUI::TextKey(0, K_OK_TOK);
    oOk.poReceiver = this;
    SetFunctionKey(GUI::FKEY_F1, oOk);
    if (m_bAllowEdit)
    {
        GUI::FKeyDef oEdit = GUI::TextKey(0, K_EDIT_TOK);
        oEdit.poReceiver = this;
        SetFunctionKey(GUI::FKEY_F3, oEdit);
    }
}

void LayersControllerC::OnF3Pressed()
{
    ImporterModelC* pModel = GetImporterModel();
    const LayerListIteratorC* pIter = m_pTableDlg != nullptr ? m_pTableDlg->GetListIterator() : nullptr;
    if (!m_bAllowEdit)
    {
        UTL_ASSERT_TEXT("m_bAllowEdit == true");
        return;
    }
    if (pModel == nullptr || pIter == nullptr || pIter->IsEmpty() || pIter->GetIndex() < 0)
    {
        UTL_ASSERT_TEXT("id >= 0");
        return;
    }
    if (GetController(CID_Stringlines) != nullptr)
    {
        UTL_ASSERT_TEXT("GetController(CID_Stringlines) == 0");
        return;
    }
    CNV::LayerElmC& oLayer = pModel->LayerCollection.at(static_cast<size_t>(pIter->GetIndex()));
    if (oLayer.IsCrossSectionLayer())
    {
        UTL_ASSERT_TEXT("false");
    }
    auto* pPage = new StringlinesTabController(&oLayer, &pModel->AlignmentCollection, !oLayer.IsCrossSectionLayer(), true);
    if (!AddController(CID_Stringlines, pPage))
    {
        UTL_ASSERT_TEXT("false");
        delete pPage;
        return;
    }
    // The title names the layer in full, as the design file does.
    const StringC& strName = oLayer.GetImportName().IsEmpty() ? oLayer.GetName() : oLayer.GetImportName();
    pPage->SetTitle(StringC::Format(StringC(TEXTS, TOK_STRINGLINES_TITLE).GetWStr(), strName.GetWStr()));
    if (!SetActiveController(CID_Stringlines, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Stringlines, true)");
    }
}

void LayersControllerC::OnF1Pressed()
{
    auto* pDlg = dynamic_cast<LayersTableDialogC*>(GetActiveDialog());
    if (pDlg == nullptr)
    {
        UTL_ASSERT_TEXT("pDlg != 0");
        return;
    }
    GUI::BaseCtrlC* pCtrlWrong = nullptr;
    if (pDlg->CheckData(pCtrlWrong) == 0)
    {
        Close(EC_CONTINUE);
        return;
    }
    if (pCtrlWrong != nullptr && !pCtrlWrong->SetFocus())
    {
        UTL_ASSERT_TEXT("pCtrlWrong->SetFocus()");
    }
}

void LayersControllerC::OnActiveDialogClosed(long lExitCode)
{
    if (lExitCode == EC_QUIT)
    {
        Close(EC_QUIT);
    }
}

void LayersControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EC_QUIT)
    {
        Close(EC_QUIT);
        return;
    }
    if (lCtrlId != CID_Stringlines)
    {
        return;
    }
    if (m_pTableDlg != nullptr)
    {
        m_pTableDlg->RefreshList();
    }
    RemoveController(CID_Stringlines);
    SetupFunctionKeys();
    if (IsActive())
    {
        OnControllerActivated();
    }
}
} // namespace CVI
