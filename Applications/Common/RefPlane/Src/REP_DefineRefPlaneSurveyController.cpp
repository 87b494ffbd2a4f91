#include "REP_DefineRefPlaneSurveyController.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/MeasSysUtilC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/FunctionKeyI.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_SurveyTitle = 135;
constexpr unsigned long TOK_ModeKey = 24;
} // namespace

DefineRefPlaneSurveyControllerC::DefineRefPlaneSurveyControllerC(DefineReferencePlaneModelC* poModel)
    : m_oControllerSelector(this), m_oSurveyObserver(this, &DefineRefPlaneSurveyControllerC::OnSurveyNotification)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
    m_oControllerSelector.SetControllerIds(CTL_GpsSurvey, CTL_TpsSurvey);
}

DefineRefPlaneSurveyControllerC::~DefineRefPlaneSurveyControllerC()
{
    // The surveys and their models go before the observer of their stored points.
    DeleteControllers();
}

void DefineRefPlaneSurveyControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    if (GetController(CTL_TpsSurvey) == nullptr)
    {
        CreateSurveyControllers();
    }
    if (!SetActiveController(m_oControllerSelector.GetGnssTpsCtrl(), false))
    {
        UTL_ASSERT_TEXT("SetActiveController( m_oControllerSelector.GetGnssTpsCtrl(CTL_TpsSurvey), false )");
    }
}

// The GNSS survey is made only where the framework has one.
void DefineRefPlaneSurveyControllerC::CreateSurveyControllers()
{
    ABL::ControllerFactoryContainerC* poFactories = ABL::ControllerFactoryContainerC::Instance();
    GUI::ControllerC* poGpsSurvey = poFactories->CreateController(GNSS_SURVEY_TYPE, 0, 0);
    GUI::ControllerC* poTpsSurvey = poFactories->CreateController(TPS_SURVEY_TYPE, 0, 0);
    for (GUI::ControllerC* poSurvey : {poGpsSurvey, poTpsSurvey})
    {
        if (poSurvey != nullptr)
        {
            poSurvey->SetTitle(StringC(MODULE, TOK_SurveyTitle));
        }
    }
    if (!ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey))
    {
        UTL_ASSERT_TEXT("ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey)");
    }
    if (poGpsSurvey != nullptr && !AddController(CTL_GpsSurvey, poGpsSurvey, false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_GpsSurvey, poGpsSurvey, false )");
    }
    if (poTpsSurvey == nullptr || !AddController(CTL_TpsSurvey, poTpsSurvey, false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_TpsSurvey, poTpsSurvey, false )");
        return;
    }
    // The receiver's survey keeps a model of its own: its points join the plane and its mode
    // key leads on as the total station's do, or a plane could not be measured with it.
    for (GUI::ControllerC* poSurvey : {poTpsSurvey, poGpsSurvey})
    {
        if (poSurvey != nullptr)
        {
            LinkSurveyModel(*poSurvey);
        }
    }
}

void DefineRefPlaneSurveyControllerC::LinkSurveyModel(GUI::ControllerC& oSurvey)
{
    auto* poSurveyModel = dynamic_cast<ABL::SurveyModelC*>(oSurvey.GetModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poSurveyModel->GetStoredNotifier().Detach(&m_oSurveyObserver);
    poSurveyModel->GetStoredNotifier().Attach(&m_oSurveyObserver);
    poSurveyModel->SetOptionWord(poSurveyModel->GetOptionWord() | SURVEY_OPTIONS);
    poSurveyModel->SetModeKey(GUI::TextKey(MODULE, TOK_ModeKey), SURVEY_MODE_KEY);
}

void DefineRefPlaneSurveyControllerC::OnActiveControllerClosed(long /*lCtrlId*/, long lExitCode)
{
    if (!Close(lExitCode))
    {
        UTL_ASSERT_TEXT("Close(lExitCode)");
    }
}

void DefineRefPlaneSurveyControllerC::OnSurveyNotification(long lCode, long /*lArgument*/)
{
    if (lCode != ABL::SurveyModelC::EVT_PointStored)
    {
        return;
    }
    // The survey that stored the point is the one running.
    auto* poModel = dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
    GUI::ControllerC* poSurvey = GetActiveController();
    auto* poSurveyModel = poSurvey == nullptr ? nullptr : dynamic_cast<ABL::SurveyModelC*>(poSurvey->GetModel());
    if (poModel == nullptr || poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->AddPoint(poSurveyModel->GetStoredPoint());
}
} // namespace REP
