/*
 * Connects an importer's configuration model to a tabbed settings dialog. The constructor attaches
 * the model and loads its archives if that has not happened yet; Setup then adds the one page that
 * fits the importer type. Loading, storing and page creation all reach the model through
 * GetImporterConfigModel, so they depend on the constructor having attached it.
 */
#include "DTM_ConverterCfgController.h"
#include "DTM_DxfCfgDialog.h"
#include "DTM_ImporterConfigModel.h"

#include "GUI/FunctionKeyI.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

namespace DTM
{
namespace
{
constexpr unsigned long TOK_CONT = 5459;
constexpr unsigned long TOK_DXF_PAGE = 22;
constexpr unsigned long TOK_EMPTY_PAGE = 23;
} // namespace

ConverterCfgControllerC::ConverterCfgControllerC(ImporterConfigModelC* poModel)
    : ABL::AppConfigControllerC(ImporterConfigModelC::APPL_TYPE)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
        return;
    }
    // Has to come before the load, because ReloadConfigData fetches the model from the base class
    // and not from the parameter.
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("AppConfigControllerC::SetModel( pModel )");
        return;
    }
    // A model that is already loaded is not read again, so settings changed in it since then are
    // kept.
    if (!poModel->IsLoaded() && !ReloadConfigData())
    {
        UTL_ASSERT_TEXT("LoadConfigData()");
    }
}

// Null when no model is attached or it is of another type; the callers test for that.
ImporterConfigModelC* ConverterCfgControllerC::GetImporterConfigModel() const
{
    return dynamic_cast<ImporterConfigModelC*>(GetModel());
}

bool ConverterCfgControllerC::ReloadConfigData()
{
    ImporterConfigModelC* poModel = GetImporterConfigModel();
    const bool bLoaded = poModel != nullptr && poModel->LoadArchives();
    if (poModel != nullptr)
    {
        // A failure is recorded too, so a model whose reload failed no longer counts as loaded,
        // and the next controller built on it tries again.
        poModel->SetLoaded(bLoaded);
    }
    return bLoaded;
}

bool ConverterCfgControllerC::StoreConfigData()
{
    const ImporterConfigModelC* poModel = GetImporterConfigModel();
    return poModel != nullptr && poModel->SaveArchives();
}

GUI::BaseDialogC* ConverterCfgControllerC::NewPage(unsigned long& ulTitleToken) const
{
    ImporterConfigModelC* poModel = GetImporterConfigModel();
    // A missing model is passed on as -1 to reach the default branch, which returns no page and
    // leaves the title token untouched.
    switch (poModel == nullptr ? -1 : poModel->GetImporterType())
    {
    case ImporterConfigModelC::IT_Dxf: ulTitleToken = TOK_DXF_PAGE; return new DxfCfgDialogC(poModel);
    case ImporterConfigModelC::IT_NoSettings: ulTitleToken = TOK_EMPTY_PAGE; return new GUI::StandardDialogC();
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

void ConverterCfgControllerC::Setup()
{
    GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    // The dialog must still be without pages, so a repeated Setup does not add the settings page
    // twice.
    if (poTabs == nullptr || poTabs->GetPageCount() != 0)
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->GetPageCount() == 0");
        return;
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_CONT));
    // The settings are headed by their configuration's title.
    if (const ImporterConfigModelC* poModel = GetImporterConfigModel(); poModel != nullptr)
    {
        poTabs->SetTitle(poModel->GetName());
    }
    unsigned long ulTitleToken = 0;
    if (GUI::BaseDialogC* poPage = NewPage(ulTitleToken);
        poPage != nullptr && !poTabs->AddPage(poPage, StringC(ImporterConfigModelC::APPL_TYPE, ulTitleToken)))
    {
        UTL_ASSERT_TEXT("GetTabbedDialog()->AddPage(m_pDlg, StringC(GetTxtApplicationId(), tabTitle))");
    }
    // Runs last, when the function key, title and page are already in place.
    ABL::AppConfigControllerC::Setup();
}
} // namespace DTM
