#pragma once
#include "ABL/ControllerSelectorC.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"
#include "ODM/DbObjectC.h"

namespace ABL
{
class SurveyModelC;
} // namespace ABL

namespace SUV
{
class SurVolModelC;

// Surveying straight into the current surface: the framework's survey of the active
// measuring system runs as a sub-controller, and every point it stores joins the surface
// as a surface or a boundary point by the survey mode. Its mode key switches the mode
// (the application starts a new survey in the other mode), its end key ends surveying.
class SurveyPointsControllerC : public GUI::ControllerC
{
public:
    enum SubControllerE : long
    {
        SUB_GnssSurvey = 1,
        SUB_TpsSurvey = 2
    };
    // The framework's type numbers of its two surveys.
    static constexpr long GNSS_SURVEY_TYPE = 115;
    static constexpr long TPS_SURVEY_TYPE = 118;
    // The survey mode argument that stands for the model's current mode.
    static constexpr long MODE_Current = 102;
    // The exit code of the end key.
    static constexpr long EC_EndSurvey = 103;

    explicit SurveyPointsControllerC(SurVolModelC* poModel);
    ~SurveyPointsControllerC() override;

    virtual void CreateSurveyControllers();
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnControllerActivated() override;

    void StartSurvey(bool bActivate, long lMode);
    void SetSurveyTitles();
    void OnPointStored(long lEventId, long lArgument);

private:
    // The survey's records writer: the point joins the current surface in the point's own
    // transaction. A job-database error passes on to the store, which then keeps nothing.
    bool AddSurveyedPoint(const ODM::DbObjectC& oPoint);
    SurVolModelC* GetSurVolModel() const;
    // The survey model of the survey sub-controller; null (reported) when it has none.
    ABL::SurveyModelC* SurveyModelOf(long lCtrlId) const;

    ABL::ControllerSelectorC m_oCtrlSelector;
    OBS::MemberCommandC<SurveyPointsControllerC> m_oStoredObserver;
    // How the point stored last joined the surface (a SurfaceC::APS_ value).
    int m_nAddStatus = 0;
};
} // namespace SUV
