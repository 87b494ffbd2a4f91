/*
 * Runs the tracking of a prism: it starts and stops the measurement, passes each position to the
 * machine system, bridges gaps with predicted positions and directs prism searches and telescope
 * positioning. Measurement states enter through SetMeasFunctionKeys, which turns them into running
 * or stopped and calls OnSurveyStateChanged on a change. That method announces the new state to
 * the application, whose events come back through OnApplEvent and may start sub-controllers,
 * searches or the automatic tracking timer. Closed sub-controllers report to
 * OnActiveControllerClosed. The survey state, the return flag for a failed search and the two
 * range flags link these paths.
 */
#include "FFX_TPS_MainTrackController.h"

#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "FFX_TPS_Application.h"
#include "FFX_TPS_ComInterface.h"
#include "FFX_TPS_MainTrackGui.h"
#include "FFX_TPS_MainTrackModel.h"
#include "FFX_TPS_PrismAreaSearchController.h"
#include "FFX_TPS_TpsConfigModel.h"
#include "GMP/Point3DC.h"
#include "GUI/AppC.h"
#include "MAT/Inverse.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "STW_LockstepConfig.h"
#include "STW_Positioning.h"
#include "STW_PredictedMeasurement.h"
#include "TBL/LockOut.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TBL/PrismSearchControllerC.h"
#include "TBL/StationSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <numbers>

namespace FFX::TPS
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;
constexpr long APP_ID = TpsFusionfixApplC::APP_ID;
constexpr unsigned long ulTOK_Track = 3;
constexpr unsigned long ulTOK_Stop = 5734;

// The title of a state: texts 8 to 14 for the states 0 to 7 but 2; none for the others.
unsigned long StateTitle(long lState)
{
    switch (lState)
    {
    case 0: return 8;
    case 1: return 9;
    case 3: return 10;
    case 4: return 11;
    case 5: return 12;
    case 6: return 13;
    case 7: return 14;
    default: return 0;
    }
}
} // namespace

MainTrackControllerC::MainTrackControllerC(TpsConfigModelC* poConfigModel)
{
    SetApplType(APP_ID);
    if (poConfigModel == nullptr)
    {
        // The track model is thus given a configuration model in either case; OnF1Pressed and
        // CheckRange rely on that and use GetConfigModel() without a test.
        poConfigModel = new TpsConfigModelC();
    }
    auto* poMainTrackModel = new MainTrackModelC(poConfigModel);
    if (!GUI::ModelHandlerC::SetModel(poMainTrackModel))
    {
        UTL_ASSERT_TEXT("GUI::ModelHandlerC::SetModel(poMainTrackModel)");
    }
    // The measurement base works on the same model as the dialog, so a new record is what the
    // dialog draws.
    TBL::MeasurementC::SetSurveyModel(poMainTrackModel);
    if (!AddDialog(0, new MainTrackDialogC(APP_ID, poMainTrackModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(0, poDialog, true)");
    }
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

MainTrackControllerC::~MainTrackControllerC()
{
    // The timers are stopped and the observers detached before the members they call into are
    // destroyed, so no late tick or event reaches a half-destroyed controller.
    m_oRangeTimer.Stop();
    m_oPredictionTimer.Stop();
    m_oApplObserver.DetachAll();
    m_oRangeCommand.DetachAll();
    m_oPredictionCommand.DetachAll();
    TBL::MeasurementC::StopMeasurement();
}

bool MainTrackControllerC::IsAutoTracking() const
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    return poModel != nullptr && poModel->GetConfigModel() != nullptr && poModel->GetConfigModel()->GetAutoTracking();
}

void MainTrackControllerC::Setup()
{
    GUI::ControllerC::Setup();
    // Only connects the timers; they are started later, by SetRangeEvents and OnMeasurementEvent.
    m_oRangeTimer.GetSubject().Attach(&m_oRangeCommand);
    m_oPredictionTimer.GetSubject().Attach(&m_oPredictionCommand);
}

void MainTrackControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    RemoveStationPointFromJob();
    TBL::MeasurementC::PrepareActivation();
    TpsFusionfixApplC* poAppl = GetAppl();
    if (poAppl != nullptr)
    {
        // Attached before the ready state is set below, so that an event raised by that change
        // finds its observer, and with it the title and the automatic tracking timer.
        poAppl->GetNotifier().Attach(&m_oApplObserver);
    }
    m_oErrorHandler.Register();
    // Brings the survey state and the F1 label in line with the measurement as it is now, which
    // need not be stopped.
    SetMeasFunctionKeys(TBL::MeasurementC::GetState());
    if (poAppl != nullptr)
    {
        poAppl->SetState(FusionfixApplC::ST_Ready);
    }
}

void MainTrackControllerC::OnControllerDeactivated(long lExitCode)
{
    // Has to come before the measurement is stopped: stopping announces ST_Ready, and with
    // automatic tracking on OnApplEvent would answer that by arming the timer again for a
    // controller that is closing.
    m_oApplObserver.DetachAll();
    if (IsMeasurementActive())
    {
        StopMeasurement();
    }
    m_oErrorHandler.Unregister();
    TBL::MeasurementC::Deactivate(lExitCode);
    if (IsAutoTracking())
    {
        SetAutoTrackingTimer(false);
    }
    RestoreConfig();
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void MainTrackControllerC::RemoveStationPointFromJob()
{
    // Without a measurement job or a set-up there is no station point to delete: a start
    // like any other, so neither is asserted.
    ABL::JobHelperC oJob;
    if (!oJob.Open(ABL::JobHelperC::JUT_MeasJob) || oJob.GetDatabase() == nullptr)
    {
        return;
    }
    const TPI::InstrumentSetupC oSetup;
    if (oSetup.Get() == nullptr)
    {
        return;
    }
    try
    {
        ODM::DbPointFilterS oFilter;
        oFilter.m_strId = oSetup.GetPointId();
        // The point a set-up wrote as its station, never a control point of that id.
        oFilter.m_nPointClass = TBL::StationSetupC::CLASS_Station;
        // The search ends at the first match, so at most one point is deleted per activation.
        oFilter.m_ulMaxCount = 1;
        for (const ODM::DbObjectC& oPoint : oJob.GetDatabase()->FindPoints(oFilter))
        {
            oJob.GetDatabase()->DeletePoint(oPoint);
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // A database error ends here: it is reported and logged, and the activation goes on with
        // the point still in the job.
        ABL::ReportDbError(oError, true);
        UTL_LOG(UTL::LOG_Error, "RemoveStationPointFromJob - DB ERROR\n");
    }
}

// A toggle, not a plain start: while tracking runs it stops it. Code that calls it to start
// tracking, as OnSearchClosed does after a found prism, depends on the survey state being stopped.
void MainTrackControllerC::OnF1Pressed()
{
    if (m_lSurveyState == MST_Running)
    {
        if (MainTrackModelC* poModel = GetMainTrackModel())
        {
            // Switched off before stopping, because the ready state that follows would otherwise
            // arm the timer and resume the tracking the user has just ended.
            poModel->GetConfigModel()->SetAutoTracking(false);
        }
        StopMeasurement();
        return;
    }
    SetAutoTrackingTimer(false);
    TPI::MeasConfigC oMeasConfig;
    // Begin fills oMeasConfig with the configuration to track with; if it fails, no measurement is
    // started and the model keeps its configuration.
    if (!m_oLockstepConfig.Begin(oMeasConfig))
    {
        return;
    }
    if (MainTrackModelC* poModel = GetMainTrackModel())
    {
        poModel->SetConfig(oMeasConfig, true, false);
    }
    StartMeasurement();
}

void MainTrackControllerC::SetMeasFunctionKeys(int nState)
{
    const long lState = STW::IsTracking(nState) ? MST_Running : MST_Stopped;
    // Acts on changes only, so repeated calls with the same state do not send the started or
    // stopped event again. The member is set before the call because the methods reached from
    // there read it.
    if (lState != m_lSurveyState)
    {
        m_lSurveyState = lState;
        OnSurveyStateChanged(lState);
    }
    const bool bStopped = lState == MST_Stopped;
    // Stopped shows text 3 of this application, running shows text 5734 of application 0.
    SetFunctionKey(GUI::FKEY_F1, {StringC(bStopped ? APP_ID : 0, bStopped ? ulTOK_Track : ulTOK_Stop), 0xFFFF, true, this});
    GUI::AppC::UpdateFunctionKeys();
}

bool MainTrackControllerC::StartMeasurement()
{
    // Each start counts as a new lock on the prism: the next valid record reports the prism as
    // found again and becomes the measurement of the resection. Old samples are dropped so that no
    // prediction is drawn from the previous run.
    m_bFirstMeasurement = true;
    m_oSearchProcedure.SetMode(PrismAreaSearchProcedureC::MODE_AroundPosition, false);
    m_oPrediction.SetSize(unPREDICTION_SAMPLES);
    m_oPrediction.Reset();
    return TBL::MeasurementC::StartMeasurement();
}

void MainTrackControllerC::StopMeasurement()
{
    TBL::MeasurementC::StopMeasurement();
    // Without this a pending tick could still fill a gap in a measurement that has ended.
    m_oPredictionTimer.Stop();
}

void MainTrackControllerC::OnSurveyStateChanged(long lState)
{
    UTL_LOG(nLOG_LEVEL, "OnSurveyStateChanged: %d\n", static_cast<int>(lState));
    TpsFusionfixApplC* poAppl = GetAppl();
    if (lState == MST_Running)
    {
        if (poAppl != nullptr)
        {
            poAppl->Announce(FusionfixApplC::EVT_StateChanged, FusionfixApplC::ST_Tracking);
        }
        ComInterfaceC::Instance()->SendTrackingStarted();
        return;
    }
    // The configuration goes back before ST_Ready is announced, since that announcement can set
    // off the next automatic start, which would begin from the modes of tracking.
    RestoreConfig();
    TPI::Sensor()->OnTrackingEnded();
    RedrawTrackDialog();
    if (poAppl != nullptr)
    {
        poAppl->Announce(FusionfixApplC::EVT_StateChanged, FusionfixApplC::ST_Ready);
    }
    ComInterfaceC::Instance()->SendTrackingStopped();
    // Clears the range flags and stops their timer, as OnRangeTimer asserts when it fires while
    // tracking is stopped.
    SetRangeEvents(false);
}

void MainTrackControllerC::RestoreConfig()
{
    // The machine system may set the reflector, its height and the low-visibility mode
    // while the prism is tracked, and tracking stops on every search for a lost prism:
    // the modes of tracking go back, what the machine system set stays.
    m_oLockstepConfig.Restore(GetMainTrackModel(), true, true);
}

void MainTrackControllerC::OnApplEvent(long lId, long lValue)
{
    switch (lId)
    {
    case FusionfixApplC::EVT_StateChanged:
        // Each return to ready arms the timer, so tracking resumes by itself after a stop or a
        // search for as long as the setting is on.
        if (IsAutoTracking() && lValue == FusionfixApplC::ST_Ready)
        {
            SetAutoTrackingTimer(true);
        }
        // A state without a title, such as 2, leaves the previous title in place.
        if (const unsigned long ulTitle = StateTitle(lValue); ulTitle != 0)
        {
            SetTitle(StringC(APP_ID, ulTitle));
        }
        break;
    case FusionfixApplC::EVT_ActivateSubController:
        if (TpsFusionfixApplC* poAppl = GetAppl())
        {
            // Busy for as long as the sub-controller is open; OnActiveControllerClosed or
            // OnSearchClosed sets the state back to ready.
            poAppl->SetState(FusionfixApplC::ST_Busy);
        }
        if (!SetActiveController(lValue, true))
        {
            UTL_ASSERT_TEXT("SetActiveController((int)ulParam, true)");
        }
        break;
    case FusionfixApplC::EVT_StartSearch:
        m_oSearchProcedure.Start();
        break;
    case FusionfixApplC::EVT_ComputeResection:
        m_oResection.Compute();
        break;
    default:
        break;
    }
}

void MainTrackControllerC::PositTelescopeToAngles(double dHz, double dV, bool bDeferred)
{
    // The two ids differ in what follows on closing: OnActiveControllerClosed sends the
    // positioning-done event for CTL_PositTelescope only, so the internal move back after a failed
    // search is not reported to the machine system.
    const long lId = bDeferred ? CTL_PositTelescope : CTL_PositTelescopeBack;
    TBL::PositTelescopeControllerC* poPositioning = STW::PositioningOf(*this, lId);
    if (poPositioning == nullptr)
    {
        return;
    }
    poPositioning->SetTargetHzV(dHz, dV);
    if (!bDeferred)
    {
        if (!SetActiveController(lId, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(eCtrl, true)");
        }
    }
    else if (TpsFusionfixApplC* poAppl = GetAppl())
    {
        // The deferred way goes through the application's event, so the controller is activated in
        // OnApplEvent and not inside the caller. The target is already set by then.
        poAppl->Announce(FusionfixApplC::EVT_ActivateSubController, lId);
    }
}

bool MainTrackControllerC::PositTelescopeToPoint(GMP::Point3DC& oPoint)
{
    // Without a set-up to aim from, the caller's point stays as it was.
    if (TPI::InstrumentSetupC().Get() == nullptr)
    {
        return false;
    }
    // Aims at the prism and not at the ground: a point at height 100.0 with a reflector height of
    // 1.5 is sighted at 101.5. The caller's point is changed by this, also when the method fails
    // further down, so a second call with the same object would add the height twice.
    oPoint.SetZ(oPoint.GetZ() + TPI::MeasConfigC().GetReflectorHeight());
    double dHz = 0.0;
    double dZenith = 0.0;
    const bool bSight = STW::ComputeSight(oPoint, dHz, dZenith);
    TBL::PositTelescopeControllerC* poPositioning = STW::PositioningOf(*this, CTL_PositTelescope);
    if (poPositioning == nullptr || !bSight)
    {
        return false;
    }
    poPositioning->SetTargetHzV(dHz, dZenith);
    if (TpsFusionfixApplC* poAppl = GetAppl())
    {
        poAppl->Announce(FusionfixApplC::EVT_ActivateSubController, CTL_PositTelescope);
    }
    return true;
}

void MainTrackControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    // Searches are handled apart because their outcome decides whether the telescope turns back or
    // tracking starts; the state is set there too.
    if (lCtrlId == CTL_PrismSearch)
    {
        OnSearchClosed(lExitCode);
        return;
    }
    if (lCtrlId == CTL_PositTelescope)
    {
        ComInterfaceC::Instance()->SendPositDone();
    }
    if (TpsFusionfixApplC* poAppl = GetAppl())
    {
        poAppl->SetState(FusionfixApplC::ST_Ready);
    }
}

void MainTrackControllerC::OnSearchClosed(long lExitCode)
{
    // A true result ends the handling here, leaving the application's state and the return flag as
    // they are.
    if (m_oSearchSlot.OnClosed(m_bReturnAfterSearch))
    {
        return;
    }
    TpsFusionfixApplC* poAppl = GetAppl();
    // Set by OnSearchFailed before the search controller closes. It is cleared before the
    // telescope moves, so that the next search to close is not taken for a failed one.
    if (m_bReturnAfterSearch)
    {
        UTL_LOG(nLOG_LEVEL, "controller closed: prism not found\n");
        m_bReturnAfterSearch = false;
        if (poAppl != nullptr)
        {
            poAppl->SetState(FusionfixApplC::ST_Busy);
        }
        // Not deferred: the positioning controller is activated within this call, with the
        // direction saved when the search failed.
        PositTelescopeToAngles(m_dReturnHz, m_dReturnV, false);
        if (poAppl != nullptr)
        {
            poAppl->SetState(FusionfixApplC::ST_Ready);
        }
        return;
    }
    UTL_LOG(nLOG_LEVEL, "controller closed\n");
    if (poAppl != nullptr)
    {
        poAppl->SetState(FusionfixApplC::ST_Ready);
    }
    if (lExitCode == TBL::PrismSearchControllerC::EC_Found)
    {
        UTL_LOG(nLOG_LEVEL, "controller closed: prism found\n");
        OnF1Pressed();
        // Comes after the start, because StartMeasurement sets a search mode of its own and would
        // override a mode restored earlier.
        m_oSearchProcedure.RestoreMode();
        if (poAppl != nullptr)
        {
            poAppl->SetState(FusionfixApplC::ST_Ready);
        }
    }
}

void MainTrackControllerC::StartAtrWindowSearch()
{
    m_oSearchSlot.Start(new TBL::PrismSearchControllerC(TBL::PrismSearchC::SK_ATRWindowStatic));
}

void MainTrackControllerC::StartAreaSearch(double dHzLeft, double dHzRight, double dVUpper, double dVLower)
{
    m_oSearchSlot.Start(new PrismAreaSearchControllerC(dHzLeft, dHzRight, dVUpper, dVLower));
}

void MainTrackControllerC::StartWideSweepSearch()
{
    m_oSearchSlot.Start(new TBL::PrismSearchControllerC(TBL::PrismSearchC::SK_WS360Degree));
}

PrismAreaSearchControllerC* MainTrackControllerC::GetAreaSearchController() const
{
    return m_oSearchSlot.Get<PrismAreaSearchControllerC>();
}

void MainTrackControllerC::OnSearchFailed()
{
    m_bReturnAfterSearch = true;
    // Only remembers where the search began; the telescope is turned back once the search
    // controller has closed.
    m_oSearchProcedure.GetStartPosition(m_dReturnHz, m_dReturnV);
}

void MainTrackControllerC::SetAutoTrackingTimer(bool bOn)
{
    m_oAutoTracking.Enable(bOn);
}

void MainTrackControllerC::OnAutoTrackingTimer(long, long)
{
    // The callables are matched by position: four questions (tracking running, search open,
    // automation available, prism in view), then two actions, to start tracking or to search
    // around the position. Swapping two of the same type would still compile. Since OnF1Pressed is
    // a toggle, it must be reached only while tracking is stopped.
    STW::AutoTrackingC::Resume({[this] { return m_lSurveyState == MST_Running; },
                                [this] { return GetActiveControllerId() == CTL_PrismSearch; },
                                [] { return TPI::Sensor()->IsAutomationAvailable(); }, [] { return TBL::IsPrismInView(); },
                                [this] { OnF1Pressed(); },
                                [this] {
                                    m_oSearchProcedure.SetMode(PrismAreaSearchProcedureC::MODE_AroundPosition, false);
                                    m_oSearchProcedure.Start();
                                }});
}

void MainTrackControllerC::OnMeasurementEvent(long lEvent, long)
{
    if (lEvent != MEV_Record || !IsMeasurementValid())
    {
        return;
    }
    MainTrackModelC* poModel = GetMainTrackModel();
    // A real record has arrived, so the pending prediction is obsolete. The timer is started again
    // below if the new sample yields an interval, and it then fires only when the next record is
    // late.
    m_oPredictionTimer.Stop();
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
    if (m_bFirstMeasurement)
    {
        m_oResection.SetMeasurement(oRecord);
        m_bFirstMeasurement = false;
        ComInterfaceC::Instance()->SendPrismFound();
    }
    if (const std::optional<unsigned long> oTicks = STW::AddToPrediction(m_oPrediction, oRecord))
    {
        m_oPredictionTimer.Start(*oTicks, *oTicks);
    }
    if (GetTrackDialog() != nullptr)
    {
        // The range is judged before the data goes out, so a distance event for this record
        // precedes its tracking data.
        CheckRange();
        RedrawTrackDialog();
        SendTracking(oRecord, poModel->GetPositionRecord(), false);
    }
    // Kept even without a dialog and from real measurements only; predicted positions do not get
    // here. GetSearchDirection uses it as the place where the prism was last seen.
    m_oLastPosition = poModel->GetPositionRecord();
}

void MainTrackControllerC::OnOperationSearchEvent(long lEvent, long lState)
{
    UTL_LOG(nLOG_LEVEL, "on operation search event\n");
    if (lState == TPI::SensorC::NK_Search)
    {
        if (lEvent == TPI::SensorC::NKEY_Running)
        {
            ComInterfaceC::Instance()->SendATRSearch();
        }
        else if (TpsFusionfixApplC* poAppl = GetAppl())
        {
            poAppl->SetState(FusionfixApplC::ST_Ready);
        }
    }
    // The base class gets the event in every case, also when it was handled above.
    TBL::MeasurementC::OnOperationSearchEvent(lEvent, lState);
}

void MainTrackControllerC::SendTracking(const TPI::MeasDataC& oMeasurement, const SensorData::PositionC& oPosition,
                                        bool bPredicted)
{
    // A late record or prediction after the stop is dropped here, so the machine system gets no
    // positions after it was told that tracking ended.
    if (m_lSurveyState == MST_Running)
    {
        ComInterfaceC::Instance()->SendTrackingData(oMeasurement, oPosition, bPredicted);
    }
}

bool MainTrackControllerC::IsMeasurementValid() const
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return STW::IsWholeMeasurement(poModel->GetCurrentRecord());
}

void MainTrackControllerC::CheckRange()
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
    if (!oRecord.IsHorizontalDistValid())
    {
        // Without a distance neither limit can be judged, so a running warning is withdrawn and
        // not repeated on an old value.
        if (m_bTooClose || m_bTooFar)
        {
            SetRangeEvents(false);
        }
        return;
    }
    uint16_t unMinimum = 0;
    uint16_t unMaximum = 0;
    poModel->GetConfigModel()->GetOperatingRange(unMinimum, unMaximum);
    const double dDistance = STW::HorizontalDistanceOf(oRecord);
    // The limits themselves are within range. With 2 to 400, a distance of 1.9 is too close, 2.0
    // and 400.0 are fine, and 400.1 is too far.
    const bool bTooClose = dDistance < unMinimum;
    const bool bTooFar = dDistance > unMaximum;
    // Only a change gets through. Restarting the timer on each record would send the event at the
    // rate of the measurements instead of the timer's period.
    if (bTooClose != m_bTooClose || bTooFar != m_bTooFar)
    {
        m_bTooClose = bTooClose;
        m_bTooFar = bTooFar;
        SetRangeEvents(bTooClose || bTooFar);
    }
}

// The flags decide, not the argument alone: true with neither flag set also just stops the timer.
// False clears both flags, so the next record out of range counts as a change and warns again.
void MainTrackControllerC::SetRangeEvents(bool bOn)
{
    if (!bOn)
    {
        m_bTooClose = false;
        m_bTooFar = false;
    }
    if (!m_bTooClose && !m_bTooFar)
    {
        m_oRangeTimer.Stop();
        return;
    }
    // The first event goes out at once, the timer then repeats it every lRANGE_PERIOD_MS.
    OnRangeTimer(0, 0);
    m_oRangeTimer.Start(TimerTicks(lRANGE_PERIOD_MS), TimerTicks(lRANGE_PERIOD_MS));
}

void MainTrackControllerC::OnRangeTimer(long, long)
{
    if (m_lSurveyState != MST_Running)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Too close takes precedence. Both flags can be set if the minimum lies above the maximum:
    // with 10 and 5, a distance of 7 is below the one and above the other.
    if (m_bTooClose)
    {
        ComInterfaceC::Instance()->SendMinDist();
    }
    else if (m_bTooFar)
    {
        ComInterfaceC::Instance()->SendMaxDist();
    }
}

void MainTrackControllerC::OnPredictionTimer(long, long)
{
    MainTrackModelC* poModel = GetMainTrackModel();
    // FillGap works on the model, so the record and position read from it below are the predicted
    // ones, and they are sent marked as such. If it can't fill the gap, nothing is drawn or sent.
    if (poModel == nullptr || !STW::FillGap(*poModel, m_oPrediction, unPREDICTION_COEFFICIENTS))
    {
        return;
    }
    if (GetTrackDialog() != nullptr)
    {
        RedrawTrackDialog();
        SendTracking(poModel->GetCurrentRecord(), poModel->GetPositionRecord(), true);
    }
}

double MainTrackControllerC::GetHeightDifference() const
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    if (poModel == nullptr)
    {
        return 0.0;
    }
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
    const TPI::InstrumentSetupC oSetup;
    // Without a set-up the instrument counts as standing at height 0, so the result is then
    // relative to the instrument itself.
    const double dInstrumentHeight = oSetup.Get() != nullptr ? oSetup.GetInstrumentHeight() : 0.0;
    return TPI::OrlaCoreFacade::ComputeHeightDifference(oRecord, dInstrumentHeight);
}

// Tells which way round is shorter from the current direction to the place where the prism is
// expected. Both outputs are written only on success; on false they hold what the caller put in.
bool MainTrackControllerC::GetSearchDirection(bool& bTurnRight, double& dCurrentHz)
{
    TpsFusionfixApplC* poAppl = GetAppl();
    const TPI::InstrumentSetupC oSetup;
    if (poAppl == nullptr || oSetup.Get() == nullptr)
    {
        return false;
    }
    double dEast = m_oLastPosition.GetEast();
    double dNorth = m_oLastPosition.GetNorth();
    // After a resection with this data source the GNSS side is asked instead of using the last
    // tracked position. The request overwrites both coordinates even when it fails, hence the test
    // of bValid before going on.
    if (poAppl->GetDataSource() == 1 && poAppl->GetStationChangeReason() == FusionfixApplC::REASON_Resection)
    {
        bool bValid = false;
        double dHeight = 0.0;
        ComInterfaceC::Instance()->RequestGnssPosition(bValid, dEast, dNorth, dHeight);
        if (!bValid)
        {
            return false;
        }
    }
    if (!m_oLastPosition.HasPlan() && poAppl->GetStationChangeReason() != FusionfixApplC::REASON_Resection)
    {
        return false;
    }
    const long lHandle = TPI::Sensor()->GetMeasHandleLast();
    UTL_LOG(nLOG_LEVEL, "handle: %d\n", static_cast<int>(lHandle));
    TPI::MeasDataC oCurrent;
    if (!TPI::Sensor()->MeasureAngles(oCurrent) || !oCurrent.IsHorizontalAngleValid())
    {
        return false;
    }
    double dBearing = 0.0;
    double dZenith = 0.0;
    double dSlope = 0.0;
    double dHorizontal = 0.0;
    double dHeightDifference = 0.0;
    // Both points get height 0 because only the bearing in plan is needed.
    const GMP::Point3DC oStation(oSetup.GetStationPosition().GetEast(), oSetup.GetStationPosition().GetNorth(), 0.0);
    if (MAT::InversePolar3D(oStation, GMP::Point3DC(dEast, dNorth, 0.0), dBearing, dZenith, dSlope, dHorizontal,
                            dHeightDifference) != MAT::MAT_3DSolution)
    {
        return false;
    }
    const double dReference = TBL::ConvertHzAngle(dBearing);
    UTL_LOG(nLOG_LEVEL, "DIRECTION: last valid hz: %f\n", dReference);
    UTL_LOG(nLOG_LEVEL, "DIRECTION: current    hz: %f\n", oCurrent.m_dHz);
    double dDifference = dReference - oCurrent.m_dHz;
    // Brings the difference into one full turn clockwise. Reference 0.2 and current 6.0 give -5.8,
    // then about 0.48, which is below pi: turn right. Reference 1.0 and current 2.0 give -1.0,
    // then about 5.28: turn left. Adding one turn is enough while both angles lie between 0 and 2
    // pi.
    if (dDifference < 0.0)
    {
        dDifference += 2.0 * std::numbers::pi;
    }
    bTurnRight = dDifference < std::numbers::pi;
    UTL_LOG(nLOG_LEVEL, bTurnRight ? "360 = right:\n" : "360 = left:\n");
    dCurrentHz = oCurrent.m_dHz;
    return true;
}

void MainTrackControllerC::AddResectionTarget(const ResectionTargetS& oTarget)
{
    // A target with code 1 opens a new set, so the targets gathered before are dropped first;
    // other codes add to the current set.
    if (oTarget.ucCode == 1)
    {
        m_oResection.Reset();
    }
    m_oResection.AddTarget(oTarget);
    if (TpsFusionfixApplC* poAppl = GetAppl())
    {
        // Computes through the application's event and not directly, so Compute is reached from
        // OnApplEvent. This happens after each target, not just after the last.
        poAppl->Announce(FusionfixApplC::EVT_ComputeResection, 0);
    }
}

void MainTrackControllerC::SetResectionTargetAccuracy(double dPosition, double dHeight)
{
    m_oResection.SetTargetAccuracy(dPosition, dHeight);
}
} // namespace FFX::TPS
