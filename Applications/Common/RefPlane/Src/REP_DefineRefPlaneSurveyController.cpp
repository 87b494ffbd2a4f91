/*
 * Runs the framework's GNSS or TPS survey inside the plane wizard and turns each stored point it
 * is told of into a defining point of the plane model. The surveys are made on the first
 * activation and then reused, while the selector decides at every activation which one becomes
 * active. Stored points arrive through an observer on the survey model's notifier, so that model
 * has to be known before a point can be taken over. When the survey ends, this controller closes
 * with it.
 */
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
    // The TPS survey marks whether creation has run, since the GNSS one may be absent by design;
    // coming back to this controller reuses what was made.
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
    // A missing GNSS survey is passed over, but a missing TPS survey is reported and ends the
    // setup, because the survey model is taken from it.
    if (poGpsSurvey != nullptr && !AddController(CTL_GpsSurvey, poGpsSurvey, false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_GpsSurvey, poGpsSurvey, false )");
    }
    if (poTpsSurvey == nullptr || !AddController(CTL_TpsSurvey, poTpsSurvey, false))
    {
        UTL_ASSERT_TEXT("AddController( CTL_TpsSurvey, poTpsSurvey, false )");
        return;
    }
    m_poSurveyModel = dynamic_cast<ABL::SurveyModelC*>(poTpsSurvey->GetModel());
    if (m_poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Detaching first keeps the observer from standing twice in the notifier, which could add one
    // stored point twice.
    m_poSurveyModel->GetStoredNotifier().Detach(&m_oSurveyObserver);
    m_poSurveyModel->GetStoredNotifier().Attach(&m_oSurveyObserver);
    // Or-ing keeps the options already set: 0x0001 would become 0x3001.
    m_poSurveyModel->SetOptionWord(m_poSurveyModel->GetOptionWord() | SURVEY_OPTIONS);
    m_poSurveyModel->SetModeKey(GUI::TextKey(MODULE, TOK_ModeKey), SURVEY_MODE_KEY);
}

void DefineRefPlaneSurveyControllerC::OnActiveControllerClosed(long /*lCtrlId*/, long lExitCode)
{
    // The wizard reads this code: anything but EC_KEY_ESC leads on to the points panel, EC_KEY_ESC
    // back to the plane's name.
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
    auto* poModel = dynamic_cast<DefineReferencePlaneModelC*>(GetModel());
    if (poModel == nullptr || m_poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poModel->AddPoint(m_poSurveyModel->GetStoredPoint());
}
} // namespace REP
