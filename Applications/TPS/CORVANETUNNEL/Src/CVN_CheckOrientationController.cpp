/*
 * Compares the instrument's horizontal circle with the reading its set-up predicts for a control
 * point. Activation configures the sensor, installs the error handler and starts the check, which
 * computes the angles and measures there. OnTargetPointMeasFinished then evaluates the result,
 * starts again while the handler allows it, or fails. The outcome travels as the exit code of
 * Close, and OnControllerDeactivated picks the message from that code, m_bDirectionComputed and
 * m_oDeviation.
 */
#include "CVN_CheckOrientationController.h"

#include "CVN_ComputeAnglesToPoint.h"
#include "CVN_StakeModel.h"
#include "CV_ConfigContainer.h"
#include "Common/StringC.h"
#include "GUI/EditAngleCtrlC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "GMP/Point3DC.h"
#include "GMP/UndefinedValue.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "TBL/MeasTargetFlagsC.h"
#include "TBL/SurveyModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVN
{
namespace
{
constexpr long CTL_ID_MEAS_START = 2025;
constexpr int ITEM_ControlPoint = 359;
constexpr int ITEM_Tolerance = 360;
constexpr unsigned long TOK_Confirmed = 1055;
constexpr unsigned long TOK_Deviation = 1056;
constexpr unsigned long TOK_NoDirection = 1057;
constexpr unsigned long TOK_NotMeasured = 1058;
constexpr long BUTTONS_Ok = 2;

StakeModelC* ActiveStakeModel()
{
    return dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

StringC RoadText(unsigned long ulToken) { return StringC(ODM::DbApplicationC::AT_Corvane, ulToken); }

// An undefined coordinate becomes an invalid value: ComputeAnglesToPoint refuses it for east or
// north and takes a level sight for the height.
KRT::ValueC Coordinate(double dValue) { return GMP::IsUndefined(dValue) ? KRT::ValueC() : KRT::ValueC(dValue); }
} // namespace

CheckOrientationControllerC::CheckOrientationControllerC()
{
    auto* poSurveyModel = new TBL::SurveyModelC(0);
    if (!GUI::ModelHandlerC::SetModel(poSurveyModel))
    {
        UTL_ASSERT_TEXT("GUI::ModelHandlerC::SetModel(poSurveyModel)");
    }
    // The measurement side gets the same survey model as the controller, so both base classes work
    // on one object.
    TBL::MeasurementC::SetSurveyModel(poSurveyModel);
    if (!AddGuardController(CTL_ID_MEAS_START, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_ID_MEAS_START, CreateMeasStartController() )");
    }
}

void CheckOrientationControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    ConfigureMeasurement();
    TBL::MeasurementC::PrepareActivation();
    // Installed before the check starts, so that an error of the first measurement already reaches
    // the handler.
    SetMeasErrorHandler(&m_oErrorHandler);
    if (!StartOrientationCheck())
    {
        UTL_ASSERT_TEXT("StartOrientationCheck()");
    }
}

// The control point is a prism: infrared, one distance, aimed at by the instrument.
void CheckOrientationControllerC::ConfigureMeasurement()
{
    // Starts from the current configuration and changes only the EDM kind, the EDM mode and the
    // ATR mode. A step that fails is reported, and the steps after it still run.
    TPI::MeasConfigC oMeasConfig;
    if (!oMeasConfig.Get())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Get()");
    }
    if (!oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_IR))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMKind( TPI::MeasDataC::EK_IR )");
    }
    if (!oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode( TPI::MeasDataC::EM_Standard )");
    }
    if (!oMeasConfig.SetATRMode(TPI::MeasConfigC::AM_Aim))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetATRMode( TPI::MeasDataC::AM_On )");
    }
    if (!oMeasConfig.Activate())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Activate()");
    }
}

bool CheckOrientationControllerC::StartOrientationCheck()
{
    const StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GMP::Point3DC oPoint = poModel->GetPoint(ITEM_ControlPoint);
    double dHz = 0.0;
    double dV = 0.0;
    if (oPoint.IsEmpty() ||
        !ComputeAnglesToPoint(dHz, dV, Coordinate(oPoint.GetX()), Coordinate(oPoint.GetY()), Coordinate(oPoint.GetZ())))
    {
        // On the first attempt m_bDirectionComputed is still false here, which makes the closing
        // message the TOK_NoDirection one.
        if (!Close(EXIT_Failed))
        {
            UTL_ASSERT_TEXT("Close( EC_KEY_ESC )");
        }
        return false;
    }
    m_bDirectionComputed = true;
    // Kept for EvaluateMeasurement, which compares the measured circle reading with it.
    m_oPredictedHz = KRT::ValueC(dHz);
    PositionAndMeasure(dHz, dV);
    return true;
}

void CheckOrientationControllerC::PositionAndMeasure(double dHz, double dV)
{
    // The measurement is the check's alone: nothing of it goes into the job.
    TBL::MeasTargetFlagsC oFlags(TPI::MeasDataC::FK_Face1, dHz, dV, 0);
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Position);
    oFlags.Add(TBL::MeasTargetFlagsC::MTF_Distance);
    MeasTargetPoint(oFlags);
}

void CheckOrientationControllerC::OnTargetPointMeasFinished(int nResult)
{
    const StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    switch (nResult)
    {
    case TMR_Measured: EvaluateMeasurement(poModel->GetDouble(ITEM_Tolerance).GetDbl()); break;
    case TMR_Failed:
        // Repeated only if the handler's last error was of a retried kind and its limit is not
        // reached. The retry goes through the whole start again, so the angles are computed afresh
        // and the telescope is positioned once more.
        if (m_oErrorHandler.MayRetry())
        {
            if (!StartOrientationCheck())
            {
                UTL_ASSERT_TEXT("StartOrientationCheck()");
            }
            break;
        }
        Fail();
        break;
    case TMR_Cancelled: Fail(); break;
    default: break;
    }
}

// A record without angles says nothing about the orientation: the check waits for another.
void CheckOrientationControllerC::EvaluateMeasurement(double dTolerance)
{
    TPI::MeasDataC oMeasData;
    if (!TPI::Sensor()->GetMeasurement(TPI::Sensor()->GetMeasHandleLast(), oMeasData) || !oMeasData.HasAngles())
    {
        return;
    }
    // Stored before the decision, because the message after a failure shows it and takes an
    // invalid deviation to mean that nothing was measured. Only the horizontal circle is compared;
    // the zenith angle just serves the aiming.
    m_oDeviation = KRT::ValueC(MAT::AngleDifference(oMeasData.m_dHz, m_oPredictedHz.GetDbl()));
    // The sign does not matter and the limit itself fails: with a tolerance of 0.001, deviations
    // of 0.0009 and -0.0009 pass, and 0.001 does not.
    if (std::fabs(m_oDeviation.GetDbl()) < dTolerance)
    {
        Close(EXIT_Confirmed);
        return;
    }
    Fail();
}

void CheckOrientationControllerC::Fail()
{
    // Measuring is stopped first, so that the controller does not close with a measurement under
    // way.
    StopMeasurement();
    Close(EXIT_Failed);
}

void CheckOrientationControllerC::OnControllerDeactivated(long lExitCode)
{
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
    // The handler is a member of this controller, so the measurement must let go of it before the
    // controller is destroyed.
    SetMeasErrorHandler(nullptr);
    TBL::MeasurementC::OnControllerExit(lExitCode);
    if (lExitCode == EXIT_Confirmed)
    {
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_Confirmed);
        return;
    }
    // Codes other than the two of the check close without a message.
    if (lExitCode != EXIT_Failed)
    {
        return;
    }
    StringC strText;
    // The deviation stays invalid when the measurement failed or was cancelled, which leads to the
    // second text. A valid one did not pass the tolerance and is inserted into the third.
    if (!m_bDirectionComputed)
    {
        strText = RoadText(TOK_NoDirection);
    }
    else if (!m_oDeviation.IsValid())
    {
        strText = RoadText(TOK_NotMeasured);
    }
    else
    {
        strText = StringC::InsertArguments(RoadText(TOK_Deviation), {GUI::EditAngleCtrlC::Value2String(m_oDeviation.GetDbl(), -1, true)});
    }
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, 0);
    oBox.SetText(strText);
    oBox.SetButtons(BUTTONS_Ok);
    oBox.Run();
}
} // namespace CVN
