/*
 * Runs the page on which a sector's limits are edited, linking the dialog's lines to the angle
 * sensor and the telescope. Setup makes the dialog and listens to its focus; every change of focus
 * comes back through Execute and decides which function keys exist. The F3 and F5 handlers test
 * for their key first, so the focused line also controls what they may do. F1 is the way values
 * get from the dialog into the model: validate, store, close.
 */
#include "CVN_MeasLimitsCtrl.h"

#include "CVN_AngularLimitsModel.h"
#include "CVN_MeasLimitsDlg.h"
#include "CVN_ScanModel.h"
#include "CPI/ResultCodes.h"
#include "CV_ConfigContainer.h"
#include "GUI/AppC.h"
#include "GUI/SingleControllerAppC.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/MeasDataC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr int ITEM_ProfileDirection = 315;
constexpr unsigned long TOK_Cont = 5459;
constexpr unsigned long TOK_Reading = 5730;
constexpr unsigned long TOK_Position = 5078;
} // namespace

MeasLimitsCtrlC::MeasLimitsCtrlC(AngularLimitsModelC* poModel)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel != 0");
    }
    if (!AddGuardController(CTL_ID_MEAS_START, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_ID_MEAS_START, CreateMeasStartController() )");
    }
    // The survey model is stored in the angular limits model here, because Setup fetches it from
    // there for the measurement part.
    if (poModel != nullptr)
    {
        poModel->SetSurveyModel(new TBL::SurveyModelC(0));
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, TOK_Cont));
    SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_Reading));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, TOK_Position));
}

AngularLimitsModelC* MeasLimitsCtrlC::Model() const
{
    return dynamic_cast<AngularLimitsModelC*>(GetModel());
}

void MeasLimitsCtrlC::Setup()
{
    // Without a model no dialog is made and m_poDialog stays null, which is why the key handlers
    // test the pointer before they use it.
    if (Model() == nullptr)
    {
        return;
    }
    SetSurveyModel(Model()->GetSurveyModel(), true);
    m_poDialog = new MeasLimitsDlgC(Model());
    if (!AddDialog(DLG_Limits, m_poDialog, false))
    {
        // The pointer is cleared so that later calls don't use a dialog that was not added.
        UTL_ASSERT_TEXT("AddDialog( 1, GetMeasLimitsDlg(), false )");
        m_poDialog = nullptr;
        return;
    }
    // From here on MeasLimitsDlgC::SetCurrentLine reaches Execute through this subject.
    m_poDialog->GetFocusSubject().Attach(this);
}

void MeasLimitsCtrlC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    if (!SetActiveDialog(DLG_Limits, true))
    {
        UTL_ASSERT_TEXT("SetActiveDialog(1, true)");
    }
    // The flag is set only when switching on succeeds here; if the pointer is already on, the
    // first test ends the condition and the flag stays false.
    if (!TPI::Sensor()->IsLaserPointerOn() && TPI::Sensor()->ActivateLaserPointer() == CPI::RC_OK)
    {
        m_bLaser = true;
    }
    // The keys are set from the present focus, without waiting for the next notification.
    UpdateFunctionKeys(m_poDialog == nullptr ? 0 : m_poDialog->GetFocusedLine());
    PositionToProfileDirection();
}

void MeasLimitsCtrlC::OnControllerDeactivated(long lExitCode)
{
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
    TBL::MeasurementC::OnControllerExit(lExitCode);
    // A laser pointer that was on before stays on.
    if (m_bLaser && TPI::Sensor()->DeactivateLaserPointer() != CPI::RC_OK)
    {
        UTL_ASSERT_TEXT("CPI::RC_OK == TPI::Sensor()->DeactivateLaserPointer()");
    }
}

// The event id is the id of the newly focused line, as the dialog passes it to Notify; the second
// parameter is not used.
void MeasLimitsCtrlC::Execute(long lEventId, long)
{
    UpdateFunctionKeys(lEventId);
}

void MeasLimitsCtrlC::UpdateFunctionKeys(long lFocusedLine)
{
    const bool bAngle = lFocusedLine == MeasLimitsDlgC::LINE_AngleStart || lFocusedLine == MeasLimitsDlgC::LINE_AngleEnd;
    if (bAngle)
    {
        SetFunctionKey(GUI::FKEY_F3, GUI::TextKey(0, TOK_Reading));
        SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(0, TOK_Position));
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_F3);
        ClearFunctionKey(GUI::FKEY_F5);
    }
    GUI::AppC::UpdateFunctionKeys();
}

void MeasLimitsCtrlC::OnF1Pressed()
{
    // Validation comes before storing, so refused input leaves the model untouched and the page
    // open.
    if (m_poDialog != nullptr && m_poDialog->ValidateInput(true))
    {
        m_poDialog->StoreCtrls();
        Close(EXIT_Accept);
    }
}

void MeasLimitsCtrlC::OnF3Pressed()
{
    // The conditions run in order: without a dialog or the F3 key no measurement is started, and
    // the record is read only after MeasureAngles has succeeded.
    TPI::MeasDataC oRecord;
    if (m_poDialog != nullptr && HasFunctionKey(GUI::FKEY_F3) && TPI::Sensor()->MeasureAngles(oRecord) &&
        oRecord.IsVerticalAngleValid())
    {
        m_poDialog->SetMeasuredAngle(oRecord.m_dV);
    }
}

void MeasLimitsCtrlC::OnF5Pressed()
{
    if (m_poDialog == nullptr || !HasFunctionKey(GUI::FKEY_F5))
    {
        return;
    }
    // The direction is read at each press, so a change in the active set-out model takes effect at
    // once; no active model counts as no direction.
    const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
    const KRT::ValueC oDirection = poModel == nullptr ? KRT::ValueC() : poModel->GetDouble(ITEM_ProfileDirection);
    if (oDirection.IsValid())
    {
        Position(TBL::ConvertHzAngle(oDirection.GetDbl()), m_poDialog->GetFocusedAngle(), true);
        return;
    }
    // Without the profile's direction the telescope keeps the horizontal reading the
    // instrument measures, as F3 takes its vertical one; none, and it stays.
    TPI::MeasDataC oRecord;
    if (!TPI::Sensor()->MeasureAngles(oRecord))
    {
        GUI::AppC::ShowMessage(StringC(0, TBL::MeasurementC::TXT_PositioningFailed));
        return;
    }
    // The measured reading is passed as it is, whereas the model's direction goes through
    // ConvertHzAngle first.
    Position(oRecord.m_dHz, m_poDialog->GetFocusedAngle(), true);
}

void MeasLimitsCtrlC::PositionToProfileDirection()
{
    const auto* poModel = dynamic_cast<const ScanModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oDirection = poModel->GetDouble(ITEM_ProfileDirection);
    if (oDirection.IsValid())
    {
        // Only the horizontal direction is turned here; the 0.0 is not used because bVertical is
        // false.
        Position(TBL::ConvertHzAngle(oDirection.GetDbl()), 0.0, false);
    }
}

// The turn runs as an application of its own around the positioning controller, started under this
// controller's application id.
void MeasLimitsCtrlC::Position(double dHz, double dV, bool bVertical)
{
    auto* poPosit = new TBL::PositTelescopeControllerC();
    if (bVertical)
    {
        poPosit->SetTargetHzV(dHz, dV);
    }
    else
    {
        poPosit->SetTargetHz(dHz);
    }
    auto* poApplication = new GUI::SingleControllerAppC(poPosit);
    poApplication->Run(GetApplicationId());
}
} // namespace CVN
