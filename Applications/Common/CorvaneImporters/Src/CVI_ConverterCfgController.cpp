/*
 * Shows the settings page of the chosen import format as a tab and guards the F1 key that accepts
 * it. The constructor takes the model and loads its stored settings if that has not happened yet.
 * Setup then picks the page by the model's importer type, so the type must be set before Setup
 * runs.
 */
#include "CVI_ConverterCfgController.h"
#include "CVI_CarlsonCfgDialog.h"
#include "CVI_DxfCfgDialog.h"
#include "CVI_ImporterConfigModel.h"
#include "CVI_MxGenioCfgDialog.h"

#include "GUI/FunctionKeyI.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace CVI
{
namespace
{
constexpr unsigned long TOK_CONT = 5459;
constexpr unsigned long TOK_LANDXML_PAGE = 52;

// The page of an importer type and its title token; null for a type without one.
GUI::StandardDialogC* NewPage(ImporterConfigModelC* poModel, unsigned long& ulTitleToken)
{
    switch (poModel == nullptr ? 0 : poModel->GetImporterType())
    {
    case ImporterConfigModelC::IT_Genio: ulTitleToken = MxGenioCfgDialogC::TOK_TITLE; return new MxGenioCfgDialogC(poModel);
    case ImporterConfigModelC::IT_Dxf: ulTitleToken = DxfCfgDialogC::TOK_TITLE; return new DxfCfgDialogC(poModel);
    case ImporterConfigModelC::IT_LandXml: ulTitleToken = TOK_LANDXML_PAGE; return new GUI::StandardDialogC();
    case ImporterConfigModelC::IT_Carlson: ulTitleToken = CarlsonCfgDialogC::TOK_TITLE; return new CarlsonCfgDialogC(poModel);
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}
} // namespace

ConverterCfgControllerC::ConverterCfgControllerC(GUI::ModelC* poModel)
    : ABL::AppConfigControllerC(ImporterConfigModelC::APPL_TYPE)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    if (!ABL::AppConfigControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("AppConfigControllerC::SetModel( pModel )");
        return;
    }
    const auto* poConfig = dynamic_cast<const ImporterConfigModelC*>(poModel);
    // A model already loaded is left alone: reading the archives again would overwrite the choices
    // made in this run.
    if (poConfig != nullptr && !poConfig->IsLoaded() && !ReloadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
}

// The model is fixed by the constructor, which calls the base class's SetModel by name; this
// override refuses a later change.
bool ConverterCfgControllerC::SetModel(GUI::ModelC*)
{
    UTL_ASSERT_TEXT("false");
    return false;
}

bool ConverterCfgControllerC::ReloadConfigData()
{
    auto* poConfig = dynamic_cast<ImporterConfigModelC*>(GetModel());
    return poConfig != nullptr && poConfig->LoadCfgSetData();
}

// Writes nothing and reports success. The archives are written by
// ImporterConfigModelC::StoreCfgSetData.
bool ConverterCfgControllerC::StoreConfigData() { return true; }

void ConverterCfgControllerC::Setup()
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    // Setup expects an empty tab dialog; a second run would add the format's page twice.
    if (poTabs == nullptr || poTabs->GetPageCount() != 0)
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->GetPageCount() == 0");
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_CONT));
    ABL::AppConfigControllerC::Setup();
    auto* poConfig = dynamic_cast<ImporterConfigModelC*>(GetModel());
    // The page names its format on its tab; the screen's title is the importer's settings.
    if (poConfig != nullptr)
    {
        poTabs->SetTitle(poConfig->GetName());
    }
    unsigned long ulTitleToken = 0;
    m_pDlg = NewPage(poConfig, ulTitleToken);
    if (m_pDlg == nullptr)
    {
        return;
    }
    const StringC strTitle(ImporterConfigModelC::APPL_TYPE, ulTitleToken);
    if (!poTabs->AddPage(m_pDlg, strTitle))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(m_pDlg, StringC(ODM::DbApplicationC::AT_MX_Road_Importer, tabTitle))");
    }
}

void ConverterCfgControllerC::OnF1Pressed()
{
    GUI::BaseCtrlC* poWrong = nullptr;
    // The LandXML page is a plain StandardDialogC, so the cast gives null for it and F1 goes
    // straight to the base class.
    auto* poPage = dynamic_cast<UnitCfgDialogC*>(m_pDlg);
    if (poPage != nullptr && poPage->CheckCtrls(poWrong) != 0)
    {
        if (poWrong != nullptr && !poWrong->SetFocus())
        {
            UTL_ASSERT_TEXT("pCtrlWrong->SetFocus()");
        }
        // The base class does not get the key while a control holds a wrong value.
        return;
    }
    ABL::AppConfigControllerC::OnF1Pressed();
}
} // namespace CVI
