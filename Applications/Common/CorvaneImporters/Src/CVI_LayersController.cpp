#include "CVI_LayersController.h"
#include "CVI_ImporterModel.h"
#include "CVI_LayersTableDialog.h"

#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long TOK_TITLE = 59;
constexpr unsigned long K_OK_TOK = 5457;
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
    SetFunctionKey(0, oOk);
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
}
} // namespace CVI
