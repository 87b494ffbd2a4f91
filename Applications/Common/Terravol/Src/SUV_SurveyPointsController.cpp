/*
 * Runs the survey that measures new points for the current surface, as surface or boundary points
 * according to the model's m_nPointRole. The survey controllers are made on the first activation,
 * and StartSurvey sets the titles, code and mode key for the role. For a measured point the survey
 * calls AddSurveyedPoint, which leaves its outcome in m_nAddStatus for OnPointStored to report.
 * When a survey closes, its exit code decides between changing the measuring system, switching the
 * role and ending.
 */
#include "SUV_SurveyPointsController.h"

#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/MeasSysUtilC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/SurveyModelC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbApplicationC.h"
#include "SUV_Model.h"
#include "UTL/Report.h"

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr long SURVEY_NUMBER = 369;
constexpr long CODE_PRESET_MODE = 3;
constexpr unsigned long OPTION_BITS_OFF = 0x02 | 0x04 | 0x08 | 0x10;
constexpr unsigned long TOK_ToBoundary = 17;
constexpr unsigned long TOK_ToSurface = 18;
constexpr unsigned long TOK_End = 5045;
constexpr unsigned long TOK_TitleSurface = 19;
constexpr unsigned long TOK_TitleBoundary = 20;
constexpr unsigned long TOK_NoTitle = 65535;
constexpr unsigned long TOK_InfoSurface = 21;
constexpr unsigned long TOK_InfoBoundary = 22;
constexpr long MSG_NoGrid = 6406;
constexpr unsigned long TOK_NoGrid = 85;

// Null when the factory makes no controller for the type. The caller owns the result until
// AddController takes it.
GUI::ControllerC* MakeSurvey(long lType)
{
    GUI::ControllerC* poSurvey = ABL::ControllerFactoryContainerC::Instance()->CreateController(lType, 0, 0);
    if (poSurvey != nullptr && poSurvey->GetActiveDialog() != nullptr)
    {
        poSurvey->GetActiveDialog()->SetDialogNumber(SURVEY_NUMBER);
    }
    return poSurvey;
}
} // namespace

// The selector gets the ids under which CreateSurveyControllers adds the surveys; later calls find
// the survey in use through it.
SurveyPointsControllerC::SurveyPointsControllerC(SurVolModelC* poModel)
    : m_oCtrlSelector(this), m_oStoredObserver(this, &SurveyPointsControllerC::OnPointStored)
{
    if (!GUI::ControllerC::SetModel(poModel))
    {
        UTL_ASSERT_TEXT("ControllerC::SetModel(pModel)");
    }
    m_oCtrlSelector.SetControllerIds(SUB_GnssSurvey, SUB_TpsSurvey);
}

SurveyPointsControllerC::~SurveyPointsControllerC()
{
    // The surveys and their models go before the observer of their stored points.
    DeleteControllers();
}

SurVolModelC* SurveyPointsControllerC::GetSurVolModel() const
{
    auto* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pModel");
    }
    return poModel;
}

// Null when there is no controller under that id or its model is not a survey model. Both cases
// are asserted, so it should be asked only for a survey that is expected to exist.
ABL::SurveyModelC* SurveyPointsControllerC::SurveyModelOf(long lCtrlId) const
{
    GUI::ControllerC* poSurvey = GetController(lCtrlId);
    auto* poSurveyModel = poSurvey == nullptr ? nullptr : dynamic_cast<ABL::SurveyModelC*>(poSurvey->GetModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    return poSurveyModel;
}

void SurveyPointsControllerC::CreateSurveyControllers()
{
    // Only the surveys the framework has are made (there is no GNSS survey yet).
    if (GetController(SUB_GnssSurvey) != nullptr || GetController(SUB_TpsSurvey) != nullptr)
    {
        return;
    }
    GUI::ControllerC* poGpsSurvey = MakeSurvey(GNSS_SURVEY_TYPE);
    GUI::ControllerC* poTpsSurvey = MakeSurvey(TPS_SURVEY_TYPE);
    if (!ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey))
    {
        UTL_ASSERT_TEXT("ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey)");
    }
    // The TPS survey is required, while the GNSS one may be null. Neither has been added to this
    // controller yet, so on giving up both must be deleted here; deleting a null pointer does
    // nothing.
    auto* poSurveyModel = poTpsSurvey == nullptr ? nullptr : dynamic_cast<ABL::SurveyModelC*>(poTpsSurvey->GetModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        delete poGpsSurvey;
        delete poTpsSurvey;
        return;
    }
    poSurveyModel->GetStoredNotifier().Attach(&m_oStoredObserver);
    // The writer holds this controller's address, as the attached observer belongs to it too, so
    // the survey must not outlive the controller. The destructor deletes the surveys first for
    // that reason.
    poSurveyModel->SetRecordsWriter([this](const ODM::DbObjectC& oPoint) { return AddSurveyedPoint(oPoint); });
    if (GetSurVolModel() == nullptr)
    {
        delete poGpsSurvey;
        delete poTpsSurvey;
        return;
    }
    // The key's text names the role to change to, while its exit code is the role in force.
    // OnActiveControllerClosed relies on this when it switches to the other one.
    poSurveyModel->SetModeKey({StringC(APPL_TYPE, TOK_ToBoundary), 0xFFFF, true, nullptr},
                              SurVolModelC::ROLE_SurfacePoints);
    poSurveyModel->SetEndKey({StringC(0, TOK_End), 0xFFFF, true, nullptr}, EC_EndSurvey);
    // Clears four bits and keeps the others as they were: the mask is 0x1E, so an option word of
    // 0x1F becomes 0x01.
    poSurveyModel->SetOptionWord(poSurveyModel->GetOptionWord() & ~OPTION_BITS_OFF);
    if (poGpsSurvey != nullptr)
    {
        AddController(SUB_GnssSurvey, poGpsSurvey, false);
    }
    AddController(SUB_TpsSurvey, poTpsSurvey, false);
}

// The surveys are made once and used again on later activations. StartSurvey runs each time, so a
// role changed in the meantime takes effect here.
void SurveyPointsControllerC::OnControllerActivated()
{
    if (GetController(m_oCtrlSelector.GetGnssTpsCtrl()) == nullptr)
    {
        CreateSurveyControllers();
    }
    StartSurvey(false, MODE_Current);
    GUI::ControllerC::OnControllerActivated();
}

// Takes the role from the model, so it must be called after a change of m_nPointRole. Both surveys
// get the title where they exist, which keeps it right when the measuring system changes.
void SurveyPointsControllerC::SetSurveyTitles()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMode = poModel->m_nPointRole;
    const unsigned long ulTok = lMode == SurVolModelC::ROLE_SurfacePoints    ? TOK_TitleSurface
                                : lMode == SurVolModelC::ROLE_BoundaryPoints ? TOK_TitleBoundary
                                                                             : TOK_NoTitle;
    for (const long lId : {static_cast<long>(SUB_GnssSurvey), static_cast<long>(SUB_TpsSurvey)})
    {
        if (GUI::ControllerC* poSurvey = GetController(lId))
        {
            poSurvey->SetTitle(StringC(APPL_TYPE, ulTok));
        }
    }
}

void SurveyPointsControllerC::StartSurvey(bool bActivate, long lMode)
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetSurveyTitles();
    const long lSurvey = m_oCtrlSelector.GetGnssTpsCtrl();
    ABL::SurveyModelC* poSurveyModel = SurveyModelOf(lSurvey);
    if (poSurveyModel == nullptr)
    {
        return;
    }
    // MODE_Current stands for the role in the model; another value is taken as the role itself and
    // must be one of the two known ones.
    const long lRole = lMode == MODE_Current ? poModel->m_nPointRole : lMode;
    if (lRole != SurVolModelC::ROLE_SurfacePoints && lRole != SurVolModelC::ROLE_BoundaryPoints)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bSurface = lRole == SurVolModelC::ROLE_SurfacePoints;
    // The surface keeps one code for each role, so switching between them brings back the code
    // last used for that kind. Without a current surface the survey keeps the code it has.
    if (const SurfaceC* poSurface = poModel->m_oSurfaceManager.GetCurrentSurface())
    {
        poSurveyModel->SetCodePreset(bSurface ? poSurface->GetSurfacePointCode() : poSurface->GetBoundaryPointCode(),
                                     CODE_PRESET_MODE);
    }
    poSurveyModel->SetModeKey({StringC(APPL_TYPE, bSurface ? TOK_ToBoundary : TOK_ToSurface), 0xFFFF, true, nullptr},
                              lRole);
    SetActiveController(lSurvey, bActivate);
    GUI::ShowInfoMessage(APPL_TYPE, bSurface ? TOK_InfoSurface : TOK_InfoBoundary);
}

// The return value is true even when the surface did not take the point; the outcome is found in
// m_nAddStatus alone.
bool SurveyPointsControllerC::AddSurveyedPoint(const ODM::DbObjectC& oPoint)
{
    // Set anew for each point, so that the refusal of an earlier one is not reported again. It
    // also stays at this value when there is no surface to add to, and then no message appears.
    m_nAddStatus = SurfaceC::APS_Added;
    SurVolModelC* poModel = GetSurVolModel();
    ABL::SurveyModelC* poSurveyModel =
        poModel == nullptr ? nullptr : SurveyModelOf(m_oCtrlSelector.GetGnssTpsCtrl());
    SurfaceC* poSurface = poSurveyModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
    if (poSurface == nullptr)
    {
        return true;
    }
    const StringC& strCode = poSurveyModel->GetPointCode();
    const bool bSurface = poModel->m_nPointRole == SurVolModelC::ROLE_SurfacePoints;
    // The code used in the survey is kept on the surface under the point's role, from where
    // StartSurvey presets it the next time.
    if (bSurface)
    {
        poSurface->SetSurfacePointCode(strCode);
    }
    else
    {
        poSurface->SetBoundaryPointCode(strCode);
    }
    poSurface->AddPoint(&m_nAddStatus, oPoint, bSurface ? SuvPointC::PK_Surface : SuvPointC::PK_Boundary, nullptr);
    return true;
}

// The arguments of the event are not needed, as AddSurveyedPoint has left the status in the
// member. Missing grid coordinates are told to the user; other failures are only asserted.
void SurveyPointsControllerC::OnPointStored(long lEventId, long lArgument)
{
    (void)lEventId;
    (void)lArgument;
    if (m_nAddStatus == SurfaceC::APS_NoGridCoords)
    {
        ABL::MessageBoxC(0, MSG_NoGrid, APPL_TYPE, TOK_NoGrid).Run();
    }
    else if (m_nAddStatus != SurfaceC::APS_Added)
    {
        UTL_ASSERT_TEXT("false");
    }
}

void SurveyPointsControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    // Must be tested first: a change of the measuring system also closes the survey with
    // EC_KEY_CONT, but here the other survey takes over and this controller stays open.
    if (lExitCode == GUI::EC_KEY_CONT && m_oCtrlSelector.IsMeasSysChanged())
    {
        SetSurveyTitles();
        SetActiveController(m_oCtrlSelector.GetCtrlMeasSysNew(), true);
        return;
    }
    // Leaving by these keys passes the code on unchanged and does not touch the role.
    if (lExitCode == GUI::EC_KEY_QUIT || lExitCode == GUI::EC_KEY_ESC)
    {
        Close(lExitCode);
        return;
    }
    SurVolModelC* poModel = dynamic_cast<SurVolModelC*>(GetModel());
    if (poModel == nullptr || (lCtrlId != SUB_GnssSurvey && lCtrlId != SUB_TpsSurvey) || SurveyModelOf(lCtrlId) == nullptr)
    {
        return;
    }
    // The mode key's exit code is the role that was in force, so each role case sets the opposite
    // one: closing with ROLE_SurfacePoints makes the next points boundary points. The end key
    // keeps its own code and returns at once, so that it is not reported as EC_KEY_CONT.
    switch (lExitCode)
    {
    case SurVolModelC::ROLE_BoundaryPoints: poModel->m_nPointRole = SurVolModelC::ROLE_SurfacePoints; break;
    case SurVolModelC::ROLE_SurfacePoints: poModel->m_nPointRole = SurVolModelC::ROLE_BoundaryPoints; break;
    case EC_EndSurvey: Close(EC_EndSurvey); return;
    default: break;
    }
    // Reached after a switch of role and for the remaining exit codes. The survey is not restarted
    // here; the new role is picked up when this controller is activated again.
    Close(GUI::EC_KEY_CONT);
}
} // namespace SUV
