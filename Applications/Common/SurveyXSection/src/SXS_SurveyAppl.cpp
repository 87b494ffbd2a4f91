/*
 * Connects the survey application with its templates: it reads them through the shared template
 * helper and opens the controller that manages them. ReadTemplates gives the helper its database
 * and configuration model before reading, and StartTemplatesController passes the same helper on
 * to the template model, so both work on one list.
 */
#include "SXS_SurveyAppl.h"

#include "ABL/LockActiveMeasSysC.h"
#include "ABL/SurveyModelC.h"
#include "SXS_SurveyGui.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateManagement.h"
#include "SXS_TemplateModel.h"
#include "UTL/Report.h"

namespace SXS
{
SxsSurveyApplC::SxsSurveyApplC()
{
    AddActivateListener(new ABL::LockActiveMeasSysC());
}

ABL::SurveyModelC* SxsSurveyApplC::GetSurveyModel() const
{
    auto* poModel = dynamic_cast<ABL::SurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
    }
    return poModel;
}

bool SxsSurveyApplC::ReadTemplates(bool bForceRead)
{
    if (GetModel() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return false;
    }
    TemplateHelperC* poTemplateHelper = GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The helper gets the current database and configuration on every call, before it reads, so it
    // does not work with those of an earlier call.
    poTemplateHelper->SetDatabase(GetDatabase());
    poTemplateHelper->SetConfigModel(GetConfigModel());
    if (Sxs_Ok != poTemplateHelper->ReadTemplates(bForceRead))
    {
        UTL_ASSERT_TEXT("Sxs_Ok==poTemplateHelper->ReadTemplates(bForceRead)");
    }
    // The answer tells whether the helper holds any templates, not whether the read succeeded; a
    // failed read is only reported above.
    return poTemplateHelper->GetNumOfTemplates() != 0;
}

void SxsSurveyApplC::StartTemplatesController(bool bQuiet)
{
    ABL::SurveyModelC* poSurveyModel = dynamic_cast<ABL::SurveyModelC*>(GetModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return;
    }
    TemplateHelperC* poTemplateHelper = GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // An empty list brings up a message unless bQuiet is set, but the controller starts either
    // way.
    if (poTemplateHelper->GetNumOfTemplates() == 0 && !bQuiet)
    {
        ShowNoTemplateMessage();
    }
    // Made on the first call and found again under CTL_Templates on later ones, so the wiring
    // below runs only when no such controller exists yet.
    if (dynamic_cast<TemplatesManagementControllerC*>(GetController(CTL_Templates)) == nullptr)
    {
        auto* poController = new TemplatesManagementControllerC();
        auto* poTemplateModel = new TemplateModelC();
        // The template model receives its survey model, configuration and helper before the
        // controller sees it, so SetModel never gets one that is half wired.
        poTemplateModel->SetSurveyModel(poSurveyModel);
        poTemplateModel->SetConfigModel(GetConfigModel());
        poTemplateModel->SetTemplateHelper(poTemplateHelper);
        if (!poController->SetModel(poTemplateModel))
        {
            UTL_ASSERT_TEXT("poController->SetModel( poTemplateModel )");
        }
        if (!AddController(CTL_Templates, poController))
        {
            UTL_ASSERT_TEXT("AddController( CTL_Templates, poController )");
        }
    }
    if (!SetActiveController(CTL_Templates, false))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Templates)");
    }
}
} // namespace SXS
