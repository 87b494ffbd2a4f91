#pragma once
#include "ABL/ControllerSelectorC.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class SurveyModelC;
}

namespace REP
{
class DefineReferencePlaneModelC;

// Measuring new points of a plane: the framework's survey of the active measuring system
// runs as a sub-controller, and every point it stores joins the defining points. Whatever
// ends the survey ends this controller with the same exit code; the survey's mode key
// (SURVEY_MODE_KEY) is the way on to the points.
class DefineRefPlaneSurveyControllerC : public GUI::ControllerC
{
public:
    enum SubControllerE : long
    {
        CTL_GpsSurvey = 1,
        CTL_TpsSurvey = 2,
    };
    // The framework's type numbers of its two surveys.
    static constexpr long GNSS_SURVEY_TYPE = 115;
    static constexpr long TPS_SURVEY_TYPE = 118;
    // The exit code of the survey's mode key.
    static constexpr long SURVEY_MODE_KEY = 1002;
    // The survey's options this survey wants on besides the others.
    static constexpr unsigned long SURVEY_OPTIONS = 0x3000;

    explicit DefineRefPlaneSurveyControllerC(DefineReferencePlaneModelC* poModel);
    ~DefineRefPlaneSurveyControllerC() override;

    void OnControllerActivated() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    void CreateSurveyControllers();
    void OnSurveyNotification(long lCode, long lArgument);

    ABL::ControllerSelectorC m_oControllerSelector;
    OBS::MemberCommandC<DefineRefPlaneSurveyControllerC> m_oSurveyObserver;
    ABL::SurveyModelC* m_poSurveyModel = nullptr;
};
} // namespace REP
