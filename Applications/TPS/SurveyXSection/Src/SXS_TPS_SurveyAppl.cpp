/*
 * Runs the survey application as two controllers in turn: first the template list, then the survey
 * itself. Start makes the model and its configuration, loads the settings, reads the templates and
 * opens the list; when a controller closes, OnActiveControllerClosed uses its id to end the
 * application or to go on through OnTemplatesClosed to StartSurveyController. The getters reach
 * their objects through the one model, so they have something to give only once it is set.
 */
#include "SXS_TPS_SurveyAppl.h"

#include <new>
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/RunApplication.h"
#include "SXS_ConfigController.h"
#include "SXS_ConfigModel.h"
#include "SXS_TPS_SurveyController.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "UTL/Report.h"

namespace SXS::TPS
{
TpsSxsSurveyModelC* TpsSxsSurveyApplC::GetTpsSurveyModel() const
{
    // Null, after a report, when no model is set or it has another type.
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
    }
    return poModel;
}

SxsConfigModelC* TpsSxsSurveyApplC::GetConfigModel()
{
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poModel->GetConfigModel();
}

TemplateHelperC* TpsSxsSurveyApplC::GetTemplateHelper()
{
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poModel->GetTemplateHelper();
}

ODM::DbDatabaseC* TpsSxsSurveyApplC::GetDatabase()
{
    auto* poModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    return poModel->GetDatabase();
}

void TpsSxsSurveyApplC::Start(long lApplicationId)
{
    // A model of the right type is kept, and likewise its configuration below, so a new one is
    // made only where there is none.
    if (dynamic_cast<TpsSxsSurveyModelC*>(GetModel()) == nullptr && !SetModel(new TpsSxsSurveyModelC()))
    {
        UTL_ASSERT_TEXT("SetModel( poSurveyModel )");
    }
    TpsSxsSurveyModelC* poSurveyModel = GetTpsSurveyModel();
    if (poSurveyModel != nullptr && poSurveyModel->GetConfigModel() == nullptr)
    {
        auto* poConfigModel = new SxsConfigModelC();
        poSurveyModel->SetConfigModel(poConfigModel);
        poConfigModel->SetSensorKind(ABL::AppConfigModelC::SK_TPS);
    }
    // The template list and the editors copy the attribute settings into the templates
    // they store: the stored settings must be in the model before the list opens, not only
    // once the survey builds its configuration.
    if (SxsConfigModelC* poConfigModel = GetConfigModel(); poConfigModel != nullptr && !poConfigModel->IsLoaded())
    {
        // No method is called on the loader: building it on the model is the whole step, and it is
        // gone at the end of the block.
        SxsConfigControllerC oLoader(poConfigModel);
    }
    ReadTemplates(true);
    StartTemplatesController(true);
    // The base class starts last, after the steps for the model, the settings and the first
    // controller.
    GUI::ApplicationC::Start(lApplicationId);
}

void TpsSxsSurveyApplC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    switch (lCtrlId)
    {
    case CTL_Survey:
        // The survey is the last stage: its exit code becomes the application's.
        RemoveController(CTL_Survey);
        Close(lExitCode);
        break;
    case CTL_Templates:
        OnTemplatesClosed(lExitCode);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        break;
    }
}

void TpsSxsSurveyApplC::OnTemplatesClosed(long lExitCode)
{
    TpsSxsSurveyModelC* poSurveyModel = dynamic_cast<TpsSxsSurveyModelC*>(GetModel());
    if (poSurveyModel == nullptr || poSurveyModel->GetConfigModel() == nullptr ||
        poSurveyModel->GetTemplateHelper() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RemoveController(CTL_Templates);
    // Read again because the templates may have changed while the list was open. The answer counts
    // for continue alone; ESC and QUIT close the application either way.
    const bool bTemplates = ReadTemplates(true);
    switch (lExitCode)
    {
    case GUI::EC_KEY_CONT:
        if (bTemplates)
        {
            StartSurveyController();
        }
        break;
    case GUI::EC_KEY_ESC:
        Close(GUI::EC_KEY_ESC);
        break;
    case GUI::EC_KEY_QUIT:
        Close(GUI::EC_KEY_QUIT);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        Close(lExitCode);
        break;
    }
}

void TpsSxsSurveyApplC::StartSurveyController()
{
    // A survey controller already registered is used again and only made active.
    if (GetController(CTL_Survey) == nullptr)
    {
        TpsSxsSurveyModelC* poSurveyModel = GetTpsSurveyModel();
        auto* poSurveyController =
            new TpsSurveyControllerC(poSurveyModel->GetConfigModel(), poSurveyModel);
        if (!AddController(CTL_Survey, poSurveyController))
        {
            UTL_ASSERT_TEXT("AddController(CTL_Survey, poSurveyController)");
        }
    }
    if (GetController(CTL_Survey) == nullptr)
    {
        UTL_ASSERT_TEXT("0!=GetController(CTL_Survey)");
    }
    if (!SetActiveController(CTL_Survey, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Survey, true)");
    }
}
} // namespace SXS::TPS

int Start12100(int nArg1, int nArg2)
{
    // With std::nothrow a failed allocation gives a null pointer instead of std::bad_alloc.
    GUI::ApplicationC* poApplication = new (std::nothrow) SXS::TPS::TpsSxsSurveyApplC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, SXS::SxsSurveyApplC::APP_ID, nArg1, nArg2);
}
