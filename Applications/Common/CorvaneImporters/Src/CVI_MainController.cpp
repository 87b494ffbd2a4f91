#include "CVI_MainController.h"
#include "CVI_CarlsonImporterController.h"
#include "CVI_ConverterCfgController.h"
#include "CVI_DxfImporterController.h"
#include "CVI_ImporterModel.h"
#include "CVI_MainDialog.h"
#include "CVI_MxGenioImporterController.h"
#include "CVI_TerramodelImporterController.h"
#include "CVI_WayformImporterController.h"
#include "CVI_XintakeerController.h"

#include "GUI/BaseCtrlC.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr long TEXTS = 14001;
constexpr unsigned long TOK_TITLE = 58;
constexpr unsigned long K_OK_TOK = 5457;
constexpr unsigned long K_CONF_TOK = 5116;
constexpr long EC_BACK = 2;
constexpr long EC_QUIT = 3;

GUI::FKeyDef Key(unsigned long ulToken, GUI::FunctionKeyEventI* pReceiver)
{
    GUI::FKeyDef oKey = GUI::TextKey(0, ulToken);
    oKey.poReceiver = pReceiver;
    return oKey;
}
} // namespace

MainControllerC::MainControllerC(GUI::AppBaseC* pParent) : m_oConfigCommand(this, &MainControllerC::OnConfigChanged)
{
    if (pParent == nullptr)
    {
        UTL_ASSERT_TEXT("pParent != 0");
    }
}

MainControllerC::~MainControllerC()
{
    m_oConfigCommand.DetachAll();
    m_poDialog = nullptr;
}

void MainControllerC::Setup()
{
    auto* pModel = new ImporterModelC();
    if (!SetModel(pModel))
    {
        UTL_ASSERT_TEXT("SetModel(pModel)");
        delete pModel;
        return;
    }
    if (!pModel->LoadCfgSetData())
    {
        UTL_ASSERT_TEXT("pModel->LoadCfgSetData()");
    }
    if (GetApplication() == nullptr)
    {
        return;
    }
    m_poDialog = new MainDialogC(pModel);
    if (!AddDialog(DID_Main, m_poDialog))
    {
        delete m_poDialog;
        m_poDialog = nullptr;
    }
    else if (!SetActiveDialog(DID_Main, false))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(1)");
    }
    SetTitle(StringC(TEXTS, TOK_TITLE));
    SetFunctionKey(GUI::FKEY_F1, Key(K_OK_TOK, this));
    SetFunctionKey(GUI::FKEY_F2, Key(K_CONF_TOK, this));
    if (ImporterConfigModelC* pCfg = pModel->GetConfigModel())
    {
        pCfg->GetSubject().Attach(&m_oConfigCommand);
    }
    GUI::ControllerC::Setup();
}

void MainControllerC::OnConfigChanged(long lItemId, long)
{
    auto* pModel = dynamic_cast<ImporterModelC*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    // The job type is announced on the same subject and changes no key.
    if (lItemId == ImporterConfigModelC::IV_ImporterType)
    {
        SetupConfigKey(pModel->GetConfigModel()->GetImporterType());
    }
}

// Only the formats whose files do not say their unit have settings.
void MainControllerC::SetupConfigKey(short nImporterType)
{
    if (nImporterType == ImporterConfigModelC::IT_Genio || nImporterType == ImporterConfigModelC::IT_Dxf ||
        nImporterType == ImporterConfigModelC::IT_Carlson)
    {
        SetFunctionKey(GUI::FKEY_F2, Key(K_CONF_TOK, this));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F2);
    }
}

void MainControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    if (lExitCode == EC_QUIT)
    {
        Close(EC_QUIT);
        return;
    }
    RemoveController(lCtrlId);
    if (IsActive())
    {
        OnControllerActivated();
    }
    if (lCtrlId == CID_Importer && lExitCode == EC_BACK && m_poDialog != nullptr)
    {
        // Back from an import: the page as it was left, its focus where it was.
        if (GUI::BaseCtrlC* pFocus = m_poDialog->GetFocusCtrl())
        {
            pFocus->SetFocus();
        }
    }
}

void MainControllerC::OnF1Pressed()
{
    if (m_poDialog == nullptr)
    {
        return;
    }
    GUI::BaseCtrlC* pCtrlWrong = nullptr;
    if (m_poDialog->CheckCtrls(pCtrlWrong) != 0)
    {
        if (pCtrlWrong != nullptr && !pCtrlWrong->SetFocus())
        {
            UTL_ASSERT_TEXT("pCtrlWrong->SetFocus()");
        }
        return;
    }
    m_poDialog->StoreCtrls();
    auto* pModel = dynamic_cast<ImporterModelC*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    // Only remembered choices: a failed store is in the archive's log.
    pModel->StoreCfgSetData();
    pModel->ClearCollections();
    ImporterControllerC* pImporter = CreateImporter(pModel->GetConfigModel()->GetImporterType());
    if (pImporter == nullptr)
    {
        return;
    }
    if (GetController(CID_Importer) != nullptr)
    {
        UTL_ASSERT_TEXT("GetController(CID_Importer) == 0");
    }
    if (!AddController(CID_Importer, pImporter))
    {
        UTL_ASSERT_TEXT("false");
        delete pImporter;
        return;
    }
    if (!SetActiveController(CID_Importer, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Importer, true)");
    }
}

ImporterControllerC* MainControllerC::CreateImporter(short nImporterType)
{
    auto* pModel = dynamic_cast<ImporterModelC*>(GetModel());
    switch (nImporterType)
    {
    case ImporterConfigModelC::IT_Genio:
        return new MxGenioImporterControllerC(this, pModel);
    case ImporterConfigModelC::IT_Dxf:
        return new DxfImporterControllerC(this, pModel);
    case ImporterConfigModelC::IT_LandXml:
        return new XintakeerControllerC(this, pModel);
    case ImporterConfigModelC::IT_Terramodel:
        return new TerramodelImporterControllerC(this, pModel);
    case ImporterConfigModelC::IT_Carlson:
        return new CarlsonImporterControllerC(this, pModel);
    case ImporterConfigModelC::IT_Wayform:
        return new WayformImporterControllerC(this, pModel);
    default:
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
}

void MainControllerC::OnF2Pressed()
{
    if (GUI::BaseDialogC* pDialog = GetActiveDialog())
    {
        // The settings pages are those of the format just chosen.
        pDialog->StoreCtrls();
    }
    auto* pModel = dynamic_cast<ImporterModelC*>(GetModel());
    if (pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    if (GetController(CID_Config) == nullptr)
    {
        auto* pConfig = new ConverterCfgControllerC(pModel->GetConfigModel());
        if (!AddController(CID_Config, pConfig))
        {
            UTL_ASSERT_TEXT("AddController(CID_Config, new ConverterCfgControllerC(pCfg))");
            delete pConfig;
            return;
        }
    }
    if (!SetActiveController(CID_Config, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CID_Config, true)");
    }
}
} // namespace CVI
