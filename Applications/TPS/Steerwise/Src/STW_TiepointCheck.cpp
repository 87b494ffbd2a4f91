/*
 * Checks the station by measuring the tie point again and comparing it with its stored
 * coordinates. Start saves the measurement configuration and the telescope's direction, then turns
 * to the computed position; the measurement callbacks lead to Evaluate on success and to
 * ReturnTelescope in either case. Once the telescope is back, Finish restores the configuration
 * and notifies OnCheckDone, which sends the results to the machine PC. The result itself travels
 * through the configuration model, and the running and returning flags make sure that the way back
 * is started once per check.
 */
#include "STW_TiepointCheck.h"

#include "GMP/Point3DC.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"
#include "STW_ConfigModel.h"
#include "STW_CurrentAngles.h"
#include "STW_MachinePC.h"
#include "STW_SteerwiseAppl.h"
#include "STW_Util.h"
#include "TBL/LockOut.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TBL/PositionParamsC.h"
#include "TPI/SensorC.h"
#include "GUI/SingleControllerAppC.h"
#include "UTL/Report.h"

#include <cmath>

namespace STW
{
namespace
{
constexpr int32_t lSTATUS_None = 0;
constexpr int32_t lSTATUS_Ok = 1;
constexpr int32_t lSTATUS_OutOfTolerance = 2;
constexpr uint32_t ulSTATION_FROM_SETUP = 1;

ConfigModelC* GetApplConfigModel()
{
    SteerwiseApplC* poAppl = GetAppl();
    return poAppl == nullptr ? nullptr : poAppl->GetConfigModel();
}
} // namespace

TiepointCheckC::TiepointCheckC()
    : m_oErrorHandler(this), m_oTelescopeReturnedCommand(this, &TiepointCheckC::OnTelescopeReturned),
      m_oCheckDoneCommand(this, &TiepointCheckC::OnCheckDone)
{
    SetSurveyModel(&m_oSurveyModel);
    // The check observes its own notifier, so each path that ends in Finish also reports to the
    // machine PC.
    m_oNotifier.Attach(&m_oCheckDoneCommand);
}

TiepointCheckC::~TiepointCheckC()
{
    // Detached first, so that a telescope still on its way back cannot call into a half-destroyed
    // object. The configuration is then restored without a notification.
    m_oTelescopeReturnedCommand.DetachAll();
    m_oCheckDoneCommand.DetachAll();
    RestoreConfig();
    m_oErrorHandler.Unregister();
    StopMeasurement();
}

void TiepointCheckC::SetTolerances(double dPosTolerance, double dHgtTolerance, double dOriTolerance)
{
    // These values count only if Start is called with true; otherwise Evaluate takes the model's
    // tolerances.
    m_dGivenPosTolerance = dPosTolerance;
    m_dGivenHgtTolerance = dHgtTolerance;
    m_dGivenOriTolerance = dOriTolerance;
}

bool TiepointCheckC::ReadTiepoint(const ConfigModelC& oModel, GMP::Point3DC& oPoint)
{
    const ODM::DbObjectC oTiepoint = oModel.GetStationInfo().oTiepoint;
    ODM::DbPointS oKnown;
    // On failure oPoint is left untouched, and Start relies on that for its preset point. On
    // success X is east, Y north and Z the height.
    if (oTiepoint.IsNull() || oTiepoint.GetDatabase() == nullptr || !oTiepoint.GetDatabase()->LoadPoint(oTiepoint, oKnown))
    {
        return false;
    }
    oPoint = GMP::Point3DC(oKnown.m_dEast, oKnown.m_dNorth, oKnown.m_dHeight);
    return true;
}

bool TiepointCheckC::Start(bool bUseGivenTolerances)
{
    m_bUseGivenTolerances = bUseGivenTolerances;
    ConfigModelC* poModel = GetApplConfigModel();
    if (poModel == nullptr || GetSurveyModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The previous result is cleared first, so a check that ends without an evaluation cannot
    // report old differences.
    poModel->SetTiepointResult({});
    TPI::MeasConfigC oConfig;
    if (!oConfig.Get())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The copy is taken before the first change below; RestoreConfig needs the untouched settings.
    m_poSavedMeasConfig = std::make_unique<TPI::MeasConfigC>(oConfig);
    m_oChangedReflector.reset();
    if (!oConfig.SetEDMMode(TPI::MeasDataC::EM_Standard))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetEDMMode(SDI::TPSMeasDataC::EM_Standard)");
    }
    const ConfigModelC::StationInfoS oInfo = poModel->GetStationInfo();
    if (oInfo.ulStatus == ulSTATION_FROM_SETUP)
    {
        // The tie point is measured as the set-up measured it: its reflector height and constant.
        oConfig.SetReflectorHeight(static_cast<float>(oInfo.dReflectorHeight));
        TPI::MeasConfigC::ReflectorS oReflector = oConfig.GetReflector();
        // The complete reflector is kept before its constant is overwritten, including the name by
        // which RestoreConfig recognises it.
        m_oChangedReflector = oReflector;
        oReflector.dAddConst = static_cast<float>(oInfo.dAddConst);
        if (!oConfig.SetReflector(oReflector))
        {
            UTL_ASSERT_TEXT("oMeasConfig.GetReflectorDef(oMeasConfig.GetReflector(), oReflectorDef)");
        }
    }
    if (!oConfig.Activate())
    {
        UTL_ASSERT_TEXT("SetMeasConfig(oMeasConfig, false, true)");
    }
    if (!m_poBusyIndicator)
    {
        m_poBusyIndicator = std::make_unique<GUI::BusyIndicatorC>();
    }
    // Set before the instrument is moved, because ReturnTelescope ignores calls while no check is
    // running.
    m_bRunning = true;
    m_bReturning = false;
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        // OnCheckDone puts this state back, also when the start fails further down and goes
        // through Finish.
        m_lSavedState = poAppl->GetState();
        poAppl->SetState(SteerwiseApplC::ST_TiepointCheck);
    }
    m_oErrorHandler.Register();
    // Still locked on the machine's prism the instrument would measure that instead.
    if (!TBL::LockOut())
    {
        UTL_ASSERT_TEXT("TBL::LockOut()");
    }
    // The direction is read after the lock is released and before the telescope turns; it is where
    // ReturnTelescope goes back to.
    if (!GetCurrentAngles(m_dAngleHzOrigin, m_dAngleVOrigin))
    {
        UTL_ASSERT_TEXT("GetCurrentAngles(m_dAngleHzOrigin, m_dAngleVOrigin)");
    }
    const TPI::InstrumentSetupC oSetup;
    GMP::Point3DC oStation;
    if (oSetup.Get() != nullptr)
    {
        // The line of sight starts at the instrument's axis, not at the ground point: a station
        // height of 100.0 and an instrument height of 1.5 give 101.5.
        const SensorData::PositionC& oPosition = oSetup.GetStationPosition();
        oStation = GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth(),
                                 oPosition.GetHeight() + oSetup.GetInstrumentHeight());
    }
    // A tie point that cannot be read goes unnoticed here, aimed at as the grid's origin: the
    // telescope still turns and comes back, and the check reports no result.
    GMP::Point3DC oTiepoint(0.0, 0.0, 0.0);
    ReadTiepoint(*poModel, oTiepoint);
    oTiepoint.SetZ(oTiepoint.GetZ() + TPI::MeasConfigC().GetReflectorHeight());
    double dAzimuth = 0.0;
    double dZenith = 0.0;
    double dSlope = 0.0;
    double dHorizontal = 0.0;
    double dHeight = 0.0;
    // Without a solution there is no direction to aim at. Finish undoes the preparations and still
    // notifies, so results are sent although the caller gets false.
    if (MAT::InversePolar3D(oStation, oTiepoint, dAzimuth, dZenith, dSlope, dHorizontal, dHeight) != MAT::MAT_3DSolution)
    {
        Finish();
        return false;
    }
    TBL::PositionParamsC oParams;
    oParams.SetSwitchA(true);
    oParams.SetSwitchC(true);
    if (!StartPositioning(oParams, TBL::ConvertHzAngle(dAzimuth), dZenith, true))
    {
        Finish();
        return false;
    }
    return true;
}

void TiepointCheckC::OnMeasurementEvent(long lEvent, long lParameter)
{
    TBL::MeasurementC::OnMeasurementEvent(lEvent, lParameter);
    if (lEvent == MEV_Completed)
    {
        // The evaluation comes before the return, since the results are sent at its end. A failed
        // measurement skips it, and the result stays as Start cleared it.
        Evaluate();
        ReturnTelescope();
    }
    else if (lEvent == MEV_Failed)
    {
        ReturnTelescope();
    }
}

void TiepointCheckC::OnSensorNotify(long lKey, long lKind)
{
    TBL::MeasurementC::OnSensorNotify(lKey, lKind);
    // A stop can also arrive after the measurement has completed; ReturnTelescope then finds the
    // return under way and does nothing.
    if (lKey == TPI::SensorC::NKEY_Stopped)
    {
        ReturnTelescope();
    }
}

bool TiepointCheckC::OnMeasurementQuery(bool bStop)
{
    if (!bStop)
    {
        return true;
    }
    // A request to stop is answered with false, and the check ends by its own way back.
    ReturnTelescope();
    return false;
}

void TiepointCheckC::OnMeasurementDone(int nResult)
{
    if (nResult == MD_NoTarget)
    {
        ReturnTelescope();
    }
}

void TiepointCheckC::OnPositioningFinished(int nResult)
{
    // Only a failed positioning ends the check here; after other results it waits for the
    // measurement's events.
    if (nResult == PR_Failed)
    {
        ReturnTelescope();
    }
}

bool TiepointCheckC::GetCurrentAngles(double& dHz, double& dV) const
{
    return MeasureCurrentAngles(dHz, dV);
}

void TiepointCheckC::Evaluate()
{
    ConfigModelC* poModel = GetApplConfigModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const double dPosTolerance = m_bUseGivenTolerances ? m_dGivenPosTolerance : poModel->GetTiepointPosTolerance();
    const double dHgtTolerance = m_bUseGivenTolerances ? m_dGivenHgtTolerance : poModel->GetTiepointHgtTolerance();
    const double dOriTolerance = m_bUseGivenTolerances ? m_dGivenOriTolerance : poModel->GetTiepointOriTolerance();
    const TPI::MeasDataC oRecord = m_oSurveyModel.GetCurrentRecord();
    const SensorData::PositionC oMeasured = m_oSurveyModel.GetPositionRecord();
    GMP::Point3DC oKnown;
    // Leaving here stores nothing, so the cleared result from Start remains.
    if (!ReadTiepoint(*poModel, oKnown) || !oRecord.IsHorizontalDistValid() || !oRecord.IsHorizontalAngleValid())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ConfigModelC::TiepointResultS oResult;
    oResult.dEastDiff = oMeasured.GetEast() - oKnown.GetX();
    oResult.dNorthDiff = oMeasured.GetNorth() - oKnown.GetY();
    oResult.dHeightDiff = oMeasured.GetHeight() - oKnown.GetZ();
    // Position is judged by the length of the plan difference: 0.03 east and 0.04 north make 0.05,
    // which fails a tolerance of 0.04 although neither part exceeds it. Height is judged
    // separately by its absolute value, and a difference equal to the tolerance still passes.
    const bool bWithin = std::hypot(oResult.dEastDiff, oResult.dNorthDiff) <= dPosTolerance &&
                         std::fabs(oResult.dHeightDiff) <= dHgtTolerance;
    oResult.lStatus = bWithin ? lSTATUS_Ok : lSTATUS_OutOfTolerance;
    const TPI::InstrumentSetupC oSetup;
    const SensorData::PositionC oStation = oSetup.Get() != nullptr ? oSetup.GetStationPosition() : SensorData::PositionC();
    double dAzimuth = 0.0;
    double dZenith = 0.0;
    double dSlope = 0.0;
    double dHorizontal = 0.0;
    double dHeight = 0.0;
    // Only the azimuth of this solution is used, so instrument and reflector heights are left out,
    // unlike in Start.
    if (MAT::InversePolar3D(GMP::Point3DC(oStation.GetEast(), oStation.GetNorth(), oStation.GetHeight()), oKnown,
                            dAzimuth, dZenith, dSlope, dHorizontal, dHeight) == MAT::MAT_3DSolution)
    {
        // The circle reading becomes an azimuth by adding the station's orientation, which makes
        // it comparable with the computed one.
        const double dMeasuredAzimuth = MAT::AdjustAngle(oRecord.m_dHz + oSetup.GetOrientation());
        // Measured minus computed, as the coordinate differences are measured minus known: the
        // result page and the machine PC read all four with one sign.
        oResult.dOriDiff = MAT::AngleDifference(dMeasuredAzimuth, dAzimuth);
        // The orientation can turn a good result into a bad one, but never the reverse.
        if (oResult.lStatus == lSTATUS_Ok && std::fabs(oResult.dOriDiff) > dOriTolerance)
        {
            oResult.lStatus = lSTATUS_OutOfTolerance;
        }
    }
    else
    {
        // The coordinate differences are kept, but without an azimuth to compare the check gives
        // no verdict.
        oResult.lStatus = lSTATUS_None;
    }
    poModel->SetTiepointResult(oResult);
}

void TiepointCheckC::ReturnTelescope()
{
    // Several callbacks can report the end of the same measurement; only the first one starts the
    // way back.
    if (!m_bRunning || m_bReturning)
    {
        return;
    }
    m_bReturning = true;
    // The check's own positioning has to end before another controller moves the telescope.
    StopPositioning();
    auto* poPosit = new TBL::PositTelescopeControllerC();
    poPosit->SetTargetHzV(m_dAngleHzOrigin, m_dAngleVOrigin);
    auto* poApplication = new GUI::SingleControllerAppC(poPosit);
    // The command is released from any earlier subject, so that one return leads to one Finish.
    m_oTelescopeReturnedCommand.DetachAll();
    poApplication->GetEndSubject().Attach(&m_oTelescopeReturnedCommand);
    poApplication->Run(ConfigModelC::APP_ID);
}

void TiepointCheckC::OnTelescopeReturned(long, long)
{
    m_oTelescopeReturnedCommand.DetachAll();
    Finish();
}

void TiepointCheckC::RestoreConfig()
{
    // Runs from Finish and again from the destructor; the reset below makes the second call skip
    // this part.
    if (m_oChangedReflector)
    {
        // The reflector measured with the tie point's constant gets its own constant back.
        TPI::MeasConfigC oNow;
        // The constant is put back only while the same reflector, compared by name, is still the
        // selected one, so that another reflector does not receive it.
        if (oNow.Get() && oNow.GetReflector().strName == m_oChangedReflector->strName &&
            (!oNow.SetReflector(*m_oChangedReflector) || !oNow.Activate()))
        {
            UTL_ASSERT_TEXT("oMeasConfig.SetReflectorDef(oReflectorDef)");
        }
        m_oChangedReflector.reset();
    }
    RestoreMeasConfig(m_poSavedMeasConfig);
}

void TiepointCheckC::Finish()
{
    RestoreConfig();
    m_oErrorHandler.Unregister();
    StopMeasurement();
    m_poBusyIndicator.reset();
    m_bRunning = false;
    m_bReturning = false;
    // Notified last: the observer finds the configuration restored and the check no longer
    // running.
    m_oNotifier.Notify(0, 0);
}

TiepointResultsS TiepointCheckC::GetResults()
{
    TiepointResultsS oResults;
    const TPI::InstrumentSetupC oSetup;
    // Without a set-up the station id keeps its initial value, and the other results are still
    // filled in.
    if (oSetup.Get() != nullptr)
    {
        oResults.strStationId = oSetup.GetPointId();
    }
    const ConfigModelC* poModel = GetApplConfigModel();
    if (poModel == nullptr)
    {
        return oResults;
    }
    GetDbObjectName(poModel->GetStationInfo().oTiepoint, oResults.strTiepointId, DON_Name);
    const ConfigModelC::TiepointResultS oResult = poModel->GetTiepointResult();
    oResults.ucStatus = static_cast<uint8_t>(oResult.lStatus);
    // The first difference is east and the second north, both measured minus known.
    oResults.dFirstDifference = oResult.dEastDiff;
    oResults.dSecondDifference = oResult.dNorthDiff;
    oResults.dHeightDifference = oResult.dHeightDiff;
    oResults.dOrientationDifference = oResult.dOriDiff;
    return oResults;
}

void TiepointCheckC::OnCheckDone(long, long)
{
    MachinePcC::GetInstance()->SendTiepointResults(GetResults());
    MachinePcC::GetInstance()->SendCompUpdated(true);
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        // The application leaves the check state only after both messages have been handed over.
        poAppl->SetState(m_lSavedState);
    }
}
} // namespace STW
