/*
 * Runs the tracking of the machine's prism and reports it to the machine PC. F1 starts and stops
 * the measurement; each valid record passes through OnMeasurementEvent, which updates rate and
 * distance warning, redraws the page and sends the data. SetMeasFunctionKeys is the hub of the
 * state: it folds the measuring states into idle or tracking and calls OnTrackingStateChanged on a
 * change. Searches, telescope positioning and sub-tasks run as sub-controllers, whose end
 * OnActiveControllerClosed turns into the next step. Timers add predicted positions, repeat the
 * distance warning and watch the compensator.
 */
#include "STW_MainTrackController.h"

#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "GMP/Point3DC.h"
#include "GUI/AppC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ClockC.h"
#include "MAT/Angle.h"
#include "MAT/Inverse.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "STW_ConfigController.h"
#include "STW_ConfigModel.h"
#include "STW_ControlMeasController.h"
#include "STW_ControlMeasModel.h"
#include "STW_MachinePC.h"
#include "STW_MainTrackGui.h"
#include "STW_MainTrackModel.h"
#include "STW_LockstepConfig.h"
#include "STW_Positioning.h"
#include "STW_PredictedMeasurement.h"
#include "STW_PrismAreaSearchController.h"
#include "STW_PrismSelectController.h"
#include "STW_SteerwiseAppl.h"
#include "STW_Util.h"
#include "TBL/LockOut.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TBL/PrismSearchControllerC.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace STW
{
namespace
{
constexpr UTL::LogLevelE nLOG_LEVEL = UTL::LOG_Debug;
constexpr unsigned long ulTOK_TitleIdle = 3;
constexpr unsigned long ulTOK_TitleTracking = 4;
constexpr unsigned long ulTOK_Track = 5;
constexpr unsigned long ulTOK_Ready = 7;
constexpr unsigned long ulTOK_StopAsk = 8;
constexpr unsigned long ulTOK_CompTimeout = 47;
constexpr unsigned long ulTOK_MaxDist = 49;
constexpr unsigned long ulTOK_WrongPrism = 99;
constexpr unsigned long ulTOK_PrismNotFound = 97;
constexpr unsigned long ulTOK_PrismSelect = 56;
constexpr unsigned long ulTOK_ControlMeas = 57;
constexpr unsigned long ulTOK_Config = 5116;
constexpr unsigned long ulTOK_Stop = 5734;
constexpr long lMSG_StopTracking = 6503;
constexpr long lKIND_Question = 2;
constexpr long lBUTTONS_YesNo = 12;
constexpr long lKEY_Yes = 4;
constexpr double dSECONDS_A_DAY = 86400.0;
// The rate is averaged over this many intervals, so a new value appears once in ten accepted
// measurements.
constexpr int16_t nRATE_INTERVALS = 10;
// An eighth of a turn would be pi/4; this is a twelfth, 30 degrees, and a larger step between two
// records is logged.
constexpr double dHZ_JUMP = std::numbers::pi / 6.0;
constexpr long lMAX_DIST_PERIOD_MS = 10000;
constexpr long lCOMP_REPEAT_MS = 10000;
constexpr long nCOMP_InRange = 1;
constexpr double dKNOWN_POINT_TOLERANCE = 0.0001;

GUI::FKeyDef Key(long lModule, unsigned long ulToken, bool bEnabled, GUI::FunctionKeyEventI* poReceiver)
{
    return {StringC(lModule, ulToken), 0xFFFF, bEnabled, poReceiver};
}

GUI::FKeyDef BlankKey(bool bEnabled, GUI::FunctionKeyEventI* poReceiver)
{
    return {StringC(L" "), 0xFFFF, bEnabled, poReceiver};
}
} // namespace

// Both are static and so outlive the controller. The angle counts as a value to compare with only
// while s_bFirstHz is false.
double MainTrackControllerC::s_dHzLast = 0.0;
bool MainTrackControllerC::s_bFirstHz = true;

MainTrackControllerC::MainTrackControllerC(ConfigModelC* poConfigModel)
    : m_oTrackErrorHandler(this),
      m_oSearchProcedure(this),
      m_oOutputTimerObserver(this, &MainTrackControllerC::OnOutputTimer),
      m_oApplEventObserver(this, &MainTrackControllerC::OnApplEvent),
      m_oMaxDistTimerObserver(this, &MainTrackControllerC::OnMaxDistTimer),
      m_oCompTimerObserver(this, &MainTrackControllerC::OnCompUpdateTimeout),
      m_oCompensatorObserver(this, &MainTrackControllerC::OnCompensatorStatus)
{
    SetApplType(ConfigModelC::APP_ID);
    SetTitle(StringC(ConfigModelC::APP_ID, ulTOK_TitleIdle));
    // One model serves the model handler, the measurement base class and the dialog, so the page
    // shows the same records the measurement writes.
    auto* poMainTrackModel = new MainTrackModelC(poConfigModel);
    if (!GUI::ModelHandlerC::SetModel(poMainTrackModel))
    {
        UTL_ASSERT_TEXT("GUI::ModelHandlerC::SetModel(poMainTrackModel)");
    }
    TBL::MeasurementC::SetSurveyModel(poMainTrackModel);
    if (!AddDialog(0, new MainTrackDialogC(ConfigModelC::APP_ID, poMainTrackModel), true))
    {
        UTL_ASSERT_TEXT("AddDialog(0, poDialog, true)");
    }
    // The sub-tasks are registered without being activated; OpenSubTask brings them up later.
    if (!AddController(CTL_PrismSelect, new PrismSelectControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_PrismSelect, new PrismSelectControllerC, false)");
    }
    if (!AddController(CTL_ControlMeas, CreateSubTask(CTL_ControlMeas), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_ControlMeas, new ControlMeasControllerC(new ControlMeasModelC), false)");
    }
    if (!AddController(CTL_Config, new ConfigControllerC(poConfigModel), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Config, new ConfigControllerC(poConfigModel), false)");
    }
    if (!AddGuardController(CTL_MeasStart, CreateMeasStartController()))
    {
        UTL_ASSERT_TEXT("AddGuardController( CTL_MeasStart, CreateMeasStartController() )");
    }
}

MainTrackControllerC::~MainTrackControllerC()
{
    // Timers are stopped and observers detached before the members go, so that no callback reaches
    // an object that is half destroyed.
    m_oOutputTimer.Stop();
    m_oMaxDistTimer.Stop();
    m_oCompTimer.Stop();
    m_oOutputTimerObserver.DetachAll();
    m_oApplEventObserver.DetachAll();
    m_oMaxDistTimerObserver.DetachAll();
    m_oCompTimerObserver.DetachAll();
    m_oCompensatorObserver.DetachAll();
    TBL::MeasurementC::StopMeasurement();
}

void MainTrackControllerC::Setup()
{
    GUI::ControllerC::Setup();
    // These observers stay attached until the destructor, also while the screen is not active. The
    // application's events are different: they are attached on activation and detached on
    // deactivation.
    m_oOutputTimer.GetSubject().Attach(&m_oOutputTimerObserver);
    m_oMaxDistTimer.GetSubject().Attach(&m_oMaxDistTimerObserver);
    m_oCompTimer.GetSubject().Attach(&m_oCompTimerObserver);
    TPI::Sensor()->GetCompensatorSubject().Attach(&m_oCompensatorObserver);
}

void MainTrackControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    TBL::MeasurementC::PrepareActivation();
    m_oTrackErrorHandler.Register();
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        poAppl->GetEventSubject().Attach(&m_oApplEventObserver);
    }
    SetMeasFunctionKeys(m_lMeasState);
    if (IsAutoTracking())
    {
        EnableLostLockWatch(true);
    }
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_Ready));
}

void MainTrackControllerC::OnControllerDeactivated(long lExitCode)
{
    // Detaching has to come first. The switch to idle below announces ST_Ready, and OnApplEvent
    // would answer that by turning the lost-lock watch on again for a screen that is being left.
    m_oApplEventObserver.DetachAll();
    if (IsMeasurementActive())
    {
        StopMeasurement();
    }
    m_oTrackErrorHandler.Unregister();
    TBL::MeasurementC::Deactivate(lExitCode);
    // If stopping has not yet brought the state back to idle, it is forced here, so that the
    // machine PC still hears that tracking has stopped.
    if (m_lMeasState == MST_Tracking)
    {
        SetMeasFunctionKeys(MST_Idle);
    }
    else if (IsAutoTracking())
    {
        EnableLostLockWatch(false);
    }
    m_oLockstepConfig.Restore(GetMainTrackModel(), true);
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

bool MainTrackControllerC::OnControllerEvent(bool bCloseRequest)
{
    // The first close request during a measurement just stops it and keeps the screen; a request
    // made once the measurement has ended goes through.
    if (bCloseRequest && IsMeasurementActive())
    {
        StopMeasurement();
        return false;
    }
    return true;
}

void MainTrackControllerC::SetMeasFunctionKeys(int nState)
{
    const long lState = IsTracking(nState) ? MST_Tracking : MST_Idle;
    // The new state is stored before OnTrackingStateChanged runs, so whatever is called from there
    // already sees it. A call with an unchanged state sends no messages and just sets the keys
    // again.
    if (lState != m_lMeasState)
    {
        m_lMeasState = lState;
        OnTrackingStateChanged(lState);
    }
    const bool bIdle = lState == MST_Idle;
    SetTitle(StringC(ConfigModelC::APP_ID, bIdle ? ulTOK_TitleIdle : ulTOK_TitleTracking));
    SetFunctionKey(GUI::FKEY_F1, bIdle ? Key(ConfigModelC::APP_ID, ulTOK_Track, true, this) : Key(0, ulTOK_Stop, true, this));
    SetFunctionKey(GUI::FKEY_F3, bIdle ? Key(0, ulTOK_Config, true, this) : BlankKey(false, this));
    const MainTrackModelC* poModel = GetMainTrackModel();
    const bool bPrismSel = bIdle && poModel != nullptr && poModel->GetConfigModel()->GetFncKeyPrismSel() == 1;
    SetFunctionKey(GUI::FKEY_F2, bIdle ? Key(ConfigModelC::APP_ID, ulTOK_PrismSelect, bPrismSel, this) : BlankKey(false, this));
    // A key switched off on the configuration's page is not there at all.
    if (bPrismSel || !bIdle)
    {
        // While tracking the key is shown but blank and disabled; it is hidden when idle with the
        // configuration switching it off.
        ShowFunctionKey(GUI::FKEY_F2);
    }
    else
    {
        HideFunctionKey(GUI::FKEY_F2);
    }
    const bool bControlMeas = bIdle && poModel != nullptr && poModel->GetConfigModel()->GetFncKeyContr() == 1;
    SetFunctionKey(GUI::FKEY_F4, bIdle ? Key(ConfigModelC::APP_ID, ulTOK_ControlMeas, bControlMeas, this) : BlankKey(false, this));
    if (bControlMeas || !bIdle)
    {
        ShowFunctionKey(GUI::FKEY_F4);
    }
    else
    {
        HideFunctionKey(GUI::FKEY_F4);
    }
    // The label is blank but the key is enabled, so OnShiftF2Pressed can be reached in both states
    // without the page naming it.
    SetFunctionKey(GUI::FKEY_SHIFT_F2, BlankKey(true, this));
    GUI::AppC::UpdateFunctionKeys();
}

void MainTrackControllerC::OnF1Pressed()
{
    // This method is also called from the program after a search or a positioning, not just by the
    // key. Called while tracking, it takes the way to stop, so such callers must mind the state.
    if (m_lMeasState == MST_Tracking)
    {
        if (ConfirmStopTracking())
        {
            StopMeasurement();
        }
        return;
    }
    // The watch's timer can call OnF1Pressed itself, so it is switched off before the start.
    EnableLostLockWatch(false);
    TPI::MeasConfigC oMeasConfig;
    // Begin supplies the configuration to track with; when it fails, nothing is started.
    if (!m_oLockstepConfig.Begin(oMeasConfig))
    {
        return;
    }
    // The machine PC is given the reflector's centre, whatever height was set meanwhile.
    oMeasConfig.SetReflectorHeight(fTRACKING_REFLECTOR_HEIGHT);
    if (MainTrackModelC* poModel = GetMainTrackModel())
    {
        poModel->SetConfig(oMeasConfig, true, false);
    }
    // The telescope may have turned anywhere since the last run, so the first angle of this one is
    // not compared with the old one.
    s_bFirstHz = true;
    StartMeasurement();
}

void MainTrackControllerC::OnF2Pressed()
{
    OpenSubTask(CTL_PrismSelect);
}

GUI::ControllerC* MainTrackControllerC::CreateSubTask(long lCtrlId) const
{
    if (lCtrlId == CTL_PrismSelect)
    {
        return new PrismSelectControllerC();
    }
    if (lCtrlId == CTL_ControlMeas)
    {
        return new ControlMeasControllerC(new ControlMeasModelC());
    }
    // Every id other than the two above gets the configuration controller, and null comes back
    // when there is no model to take the configuration from.
    return GetMainTrackModel() != nullptr ? new ConfigControllerC(GetMainTrackModel()->GetConfigModel()) : nullptr;
}

void MainTrackControllerC::OpenSubTask(long lCtrlId)
{
    // Sub-tasks are refused while tracking, whichever key asks for them.
    if (m_lMeasState == MST_Tracking)
    {
        return;
    }
    EnableLostLockWatch(false);
    // A failure here is reported, but the sub-task is opened all the same.
    if (!TBL::LockOut())
    {
        UTL_ASSERT_TEXT("TBL::LockOut()");
    }
    // A sub-task that is no longer registered is made anew, so it can be opened any number of
    // times.
    if (GetController(lCtrlId) == nullptr)
    {
        AddController(lCtrlId, CreateSubTask(lCtrlId), false);
    }
    if (!SetActiveController(lCtrlId, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
    }
}

void MainTrackControllerC::OnF4Pressed()
{
    OpenSubTask(CTL_ControlMeas);
}

void MainTrackControllerC::OnF3Pressed()
{
    OpenSubTask(CTL_Config);
}

void MainTrackControllerC::OnShiftF2Pressed()
{
    // When idle the key sends a test message to the machine PC.
    if (m_lMeasState == MST_Idle)
    {
        MachinePcC::GetInstance()->SendTestMPC();
        return;
    }
    // While tracking the key shows or hides the measuring rate.
    MainTrackDialogC* poDialog = GetTrackDialog();
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poWidget");
        return;
    }
    GUI::ComboLineCtrlC* poRate = poDialog->GetMeasFrequencyCtrl();
    if (poRate == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMeasFrequCtrl");
        return;
    }
    poRate->SetVisible(!poRate->IsVisible());
    RedrawTrackDialog();
}

void MainTrackControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CTL_Config || lCtrlId == CTL_PrismSelect || lCtrlId == CTL_ControlMeas)
    {
        // The configuration may have switched F2 or F4 on or off meanwhile, so the keys are built
        // again. OpenSubTask turned the lost-lock watch off, and with automatic tracking it comes
        // back here.
        SetMeasFunctionKeys(GetState());
        if (IsAutoTracking())
        {
            EnableLostLockWatch(true);
        }
    }
    else if (lCtrlId == CTL_PositTelescope && m_lMeasState != MST_Tracking)
    {
        OnF1Pressed();
    }
    else if (lCtrlId == CTL_PrismSearch)
    {
        OnSearchClosed(lExitCode);
    }
    else if (lCtrlId == CTL_PositTelescopeOrigin)
    {
        // This id is for the way back after a failed search, so its end brings the message and not
        // a start of tracking.
        GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_PrismNotFound));
    }
}

void MainTrackControllerC::OnSearchClosed(long lExitCode)
{
    // When the slot reports the closing as dealt with, neither the state nor the return flag is
    // touched.
    if (m_oSearchSlot.OnClosed(m_bReturnToOrigin))
    {
        return;
    }
    if (SteerwiseApplC* poAppl = GetAppl())
    {
        poAppl->SetState(SteerwiseApplC::ST_Ready);
    }
    if (m_bReturnToOrigin)
    {
        // The flag is cleared before the move, so one failed search brings the telescope back
        // once.
        m_bReturnToOrigin = false;
        // The surveyor reads that the prism was not found once the telescope is back.
        PositionTelescope(m_dOriginHz, m_dOriginV);
    }
    else if (lExitCode == PrismAreaSearchControllerC::EC_Found || lExitCode == TBL::PrismSearchControllerC::EC_Found)
    {
        OnF1Pressed();
        // This has to follow OnF1Pressed, because StartMeasurement sets the mode to
        // MODE_AroundStart and would overwrite a mode restored earlier.
        m_oSearchProcedure.RestoreMode();
    }
    else if (lExitCode == PrismAreaSearchControllerC::EC_Repeat)
    {
        // A repeat searches around the start position, whatever mode the search before it had.
        m_oSearchProcedure.SetMode(PrismAreaSearchProcedureC::MODE_AroundStart, false);
        m_oSearchProcedure.Start();
    }
    else
    {
        // The error handler has told the machine PC; the surveyor reads it here.
        GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_PrismNotFound));
    }
}

void MainTrackControllerC::ReturnToSearchOrigin()
{
    // Nothing moves yet: the position is noted, and OnSearchClosed drives there once the search
    // controller has closed.
    m_bReturnToOrigin = true;
    m_oSearchProcedure.GetStartPosition(m_dOriginHz, m_dOriginV);
}

void MainTrackControllerC::PositionTelescope(double dHz, double dV)
{
    TBL::PositTelescopeControllerC* poPositioning = PositioningOf(*this, CTL_PositTelescopeOrigin);
    if (poPositioning == nullptr)
    {
        return;
    }
    poPositioning->SetTargetHzV(dHz, dV);
    if (!SetActiveController(CTL_PositTelescopeOrigin, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_PositTelescopeOrigin, true)");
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

PrismAreaSearchControllerC* MainTrackControllerC::GetAreaSearchController() const
{
    return m_oSearchSlot.Get<PrismAreaSearchControllerC>();
}

bool MainTrackControllerC::PositionTelescopeToPoint(GMP::Point3DC oPoint)
{
    SteerwiseApplC* poAppl = GetAppl();
    if (GetMainTrackModel() == nullptr || poAppl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The point came by value, so raising it leaves the caller's point as it was. The telescope
    // has to aim at the prism above the point: a height of 100.0 with a reflector height of 1.5
    // gives 101.5.
    oPoint.SetZ(oPoint.GetZ() + TPI::MeasConfigC().GetReflectorHeight());
    double dHz = 0.0;
    double dZenith = 0.0;
    if (!ComputeSight(oPoint, dHz, dZenith))
    {
        return false;
    }
    TBL::PositTelescopeControllerC* poPositioning = PositioningOf(*this, CTL_PositTelescope);
    if (poPositioning == nullptr)
    {
        return false;
    }
    poPositioning->SetTargetHzV(dHz, dZenith);
    // The activation goes through the application's event and is carried out in OnApplEvent. True
    // therefore means that the move has been asked for, not that the telescope has arrived.
    poAppl->Announce(SteerwiseApplC::EVT_ActivateSubController, CTL_PositTelescope);
    return true;
}

bool MainTrackControllerC::SetStopConfirmation(bool bConfirm)
{
    // The old setting is returned so that a caller can switch the question off for a while and put
    // it back.
    const bool bWas = m_bConfirmStop;
    m_bConfirmStop = bConfirm;
    return bWas;
}

bool MainTrackControllerC::ConfirmStopTracking()
{
    if (!m_bConfirmStop)
    {
        return true;
    }
    SteerwiseApplC* poAppl = GetAppl();
    // Without an application the question cannot be put, and the answer counts as no: tracking
    // goes on.
    return poAppl != nullptr && poAppl->ShowMessage(lKIND_Question, lMSG_StopTracking,
                                                    StringC(ConfigModelC::APP_ID, ulTOK_StopAsk),
                                                    lBUTTONS_YesNo) == lKEY_Yes;
}

bool MainTrackControllerC::StartMeasurement()
{
    // What the last run left behind is cleared before the base class starts, so that the first new
    // record is checked for a known point and no old positions enter the prediction.
    m_bFirstMeas = true;
    if (const MainTrackModelC* poModel = GetMainTrackModel())
    {
        m_oPrediction.SetSize(static_cast<uint16_t>(poModel->GetConfigModel()->GetPredictionPoints()));
    }
    m_oPrediction.Reset();
    m_oSearchProcedure.SetMode(PrismAreaSearchProcedureC::MODE_AroundStart, false);
    return TBL::MeasurementC::StartMeasurement();
}

void MainTrackControllerC::StopMeasurement()
{
    TBL::MeasurementC::StopMeasurement();
    // Without this the output timer could go on producing predicted positions after the last real
    // one.
    m_oOutputTimer.Stop();
}

void MainTrackControllerC::OnTrackingStateChanged(long lState)
{
    MainTrackModelC* poModel = GetMainTrackModel();
    SteerwiseApplC* poAppl = GetAppl();
    if (poModel == nullptr || poAppl == nullptr)
    {
        return;
    }
    if (lState == MST_Tracking)
    {
        poAppl->Announce(SteerwiseApplC::EVT_StateChanged, SteerwiseApplC::ST_Tracking);
        MachinePcC::GetInstance()->SendTrackingStarted();
        // The observer hears of changes only, so a compensator that is already out of range at the
        // start has to be asked for here.
        if (TPI::Sensor()->GetCompensatorStatus() != nCOMP_InRange)
        {
            StartCompTimer();
        }
        return;
    }
    m_oLockstepConfig.Restore(GetMainTrackModel(), true);
    TPI::Sensor()->OnTrackingEnded();
    poModel->SetMeasFrequency(0.0);
    // Zero marks that there is no earlier record; the next UpdateMeasRate then starts the interval
    // sum and count from nothing.
    m_dLastMeasTime = 0.0;
    RedrawTrackDialog();
    poAppl->Announce(SteerwiseApplC::EVT_StateChanged, SteerwiseApplC::ST_Ready);
    MachinePcC::GetInstance()->SendTrackingStopped();
    // This also stops the repeating distance warning, whose handler expects tracking to be on.
    SetMaxDistExceeded(false);
    m_oCompTimer.Stop();
}

void MainTrackControllerC::OnSensorNotify(long lKey, long lKind)
{
    if (lKind == TPI::SensorC::NK_Search)
    {
        // The start of the search is passed to the machine PC; any other search notice makes the
        // application ready again.
        if (lKey == TPI::SensorC::NKEY_Running)
        {
            MachinePcC::GetInstance()->SendSearchEvent(ComPerformC::SE_ATR);
        }
        else if (SteerwiseApplC* poAppl = GetAppl())
        {
            poAppl->SetState(SteerwiseApplC::ST_Ready);
        }
    }
    // The base class gets every notice, including those handled above.
    TBL::MeasurementC::OnSensorNotify(lKey, lKind);
}

void MainTrackControllerC::OnApplEvent(long lId, long lValue)
{
    if (lId == SteerwiseApplC::EVT_StateChanged && lValue == SteerwiseApplC::ST_Ready && IsAutoTracking())
    {
        EnableLostLockWatch(true);
    }
    else if (lId == SteerwiseApplC::EVT_Search)
    {
        m_oSearchProcedure.Start();
    }
    else if (lId == SteerwiseApplC::EVT_ActivateSubController && !SetActiveController(lValue, true))
    {
        UTL_ASSERT_TEXT("SetActiveController((int)ulParam, true)");
    }
}

bool MainTrackControllerC::IsAutoTracking() const
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    return poModel != nullptr && poModel->GetConfigModel()->GetAutoTracking() == 1;
}

void MainTrackControllerC::EnableLostLockWatch(bool bOn)
{
    m_oLostLockWatch.Enable(bOn);
}

void MainTrackControllerC::OnLostLockTimer(long, long)
{
    // In view but not to be locked onto where the telescope points: it is searched for.
    STW::AutoTrackingC::Resume({[this] { return m_lMeasState == MST_Tracking; },
                                [this] { return GetActiveControllerId() == CTL_PrismSearch; },
                                [] { return TPI::Sensor()->IsLockPossible(); }, [] { return TBL::LockIn(); },
                                [this] { OnF1Pressed(); },
                                [this] {
                                    m_oSearchProcedure.SetMode(PrismAreaSearchProcedureC::MODE_AroundStart, false);
                                    m_oSearchProcedure.Start();
                                }});
}

void MainTrackControllerC::OnMeasurementEvent(long lEvent, long)
{
    if (lEvent != MEV_Record || !IsMeasDataValid())
    {
        return;
    }
    MainTrackModelC* poModel = GetMainTrackModel();
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    const bool bPrediction = poConfig->GetPredictionUse() == 1;
    if (bPrediction)
    {
        // A real record has come, so the timer that would have bridged its absence is stopped,
        // even if the record is then left out below.
        m_oOutputTimer.Stop();
    }
    if (m_bFirstMeas)
    {
        // Cleared before the test, so the look into the job database happens for the first valid
        // record of a run and not for each one.
        m_bFirstMeas = false;
        if (IsOnKnownPoint())
        {
            MachinePcC::GetInstance()->SendWrongPrism();
            GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_WrongPrism));
            // The instrument holds a prism on a point of the job, not the machine's. This record
            // is not sent, and a new search begins.
            m_oSearchProcedure.Start();
            return;
        }
        MachinePcC::GetInstance()->SendPrismFound(true);
    }
    // Even counts pass and odd ones are left out: of the counts 0, 1, 2, 3 the records at 0 and 2
    // are used. The counter moves only while the reduction is on.
    if (poConfig->GetMeasRateReduction() == 1 && m_nMeasCounter++ % 2 != 0)
    {
        return;
    }
    if (bPrediction)
    {
        // Without a tick count the timer stays stopped, and no gap is filled until a later record
        // supplies one.
        if (const std::optional<unsigned long> oTicks = AddToPrediction(m_oPrediction, poModel->GetCurrentRecord()))
        {
            m_oOutputTimer.Start(*oTicks, *oTicks);
        }
    }
    UpdateMeasRate();
    RedrawTrackDialog();
    SendTrackingData();
}

void MainTrackControllerC::SendTrackingData()
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    // The output timer comes here too, so the state is tested again to keep positions from going
    // out once tracking has ended.
    if (poModel != nullptr && m_lMeasState == MST_Tracking)
    {
        MachinePcC::GetInstance()->SendTrackingData(poModel->GetCurrentRecord(), poModel->GetPositionRecord());
    }
}

bool MainTrackControllerC::IsMeasDataValid() const
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return IsWholeMeasurement(poModel->GetCurrentRecord());
}

bool MainTrackControllerC::IsOnKnownPoint() const
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Without a data job no point of it can be mistaken for the machine's prism.
    ABL::JobHelperC oJob;
    ODM::DbDatabaseC* poJob = oJob.Open(ABL::JobHelperC::JUT_DataJob) ? oJob.GetDatabase() : nullptr;
    if (poJob == nullptr)
    {
        return false;
    }
    const SensorData::PositionC oMeasured = poModel->GetPositionRecord();
    ODM::DbPointFilterS oFilter;
    // The database sorts by distance in plan and gives back one point; the height comes in with
    // the comparison below.
    oFilter.m_eSort = ODM::DbPointFilterS::SORT_Nearest;
    oFilter.m_dEast = oMeasured.GetEast();
    oFilter.m_dNorth = oMeasured.GetNorth();
    oFilter.m_ulMaxCount = 1;
    std::vector<ODM::DbPointS> voNearest;
    try
    {
        voNearest = poJob->LoadPoints(oFilter);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        // A database error is reported to the user but counts as no known point, so tracking is
        // not held up by it.
        return false;
    }
    if (voNearest.empty())
    {
        return false;
    }
    const GMP::Point3DC oHit(voNearest.front().m_dEast, voNearest.front().m_dNorth, voNearest.front().m_dHeight);
    const GMP::Point3DC oAt(oMeasured.GetEast(), oMeasured.GetNorth(), oMeasured.GetHeight());
    // The nearest point counts as known when the comparison finds both identical, with the station
    // tolerance from the configuration.
    return MAT::ComparePoints(oHit, oAt, 3, 0, poModel->GetConfigModel()->GetStationTolerance(),
                              dKNOWN_POINT_TOLERANCE) == MAT::MAT_IdenticalPoints;
}

void MainTrackControllerC::UpdateMeasRate()
{
    MainTrackModelC* poModel = GetMainTrackModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const TPI::MeasDataC oRecord = poModel->GetCurrentRecord();
    bool bHorizontal = oRecord.IsHorizontalDistValid();
    const double dTime = DaysOf(oRecord);
    double dRate = poModel->GetMeasFrequency();
    // Times are in days, and a value near zero means that no record has been taken yet in this
    // run.
    if (m_dLastMeasTime > 1e-10)
    {
        const double dInterval = (dTime - m_dLastMeasTime) * dSECONDS_A_DAY;
        if (bHorizontal && dInterval > 1e-10)
        {
            // Ten intervals of 0.1 s add up to 1.0 s, and 10 / 1.0 gives a rate of 10 a second.
            // Until the tenth interval the model keeps its former rate.
            m_dIntervalSum += dInterval;
            if (++m_nIntervalCount == nRATE_INTERVALS)
            {
                dRate = nRATE_INTERVALS / m_dIntervalSum;
                m_dIntervalSum = 0.0;
                m_nIntervalCount = 0;
            }
        }
        else
        {
            // The record has no distance or its time has not moved on. The last time is then kept,
            // so the next interval spans the gap: good records at 0.0 s and 0.2 s around a bad one
            // at 0.1 s count as one interval of 0.2 s.
            bHorizontal = false;
        }
    }
    else
    {
        dRate = 0.0;
        m_dIntervalSum = 0.0;
        m_nIntervalCount = 0;
    }
    if (bHorizontal)
    {
        m_dLastMeasTime = dTime;
        // A distance exactly at the limit already counts as exceeded.
        const bool bExceeded = HorizontalDistanceOf(oRecord) >= poModel->GetConfigModel()->GetMaxDistance();
        // Acting on the change alone matters: a call for each record would send the warning every
        // time instead of at the timer's pace.
        if (bExceeded != m_bMaxDistExceeded)
        {
            SetMaxDistExceeded(bExceeded);
        }
    }
    else if (m_bMaxDistExceeded)
    {
        // Without a usable distance the warning cannot be upheld, so it is withdrawn.
        SetMaxDistExceeded(false);
    }
    if (oRecord.IsHorizontalAngleValid())
    {
        if (s_bFirstHz)
        {
            s_bFirstHz = false;
        }
        else if (std::abs(MAT::AngleDifference(oRecord.m_dHz, s_dHzLast)) > dHZ_JUMP)
        {
            UTL_LOG(UTL::LOG_Warning, "Warning: Big Hz skip (HzLast=%f HzCurr=%f)\n", s_dHzLast, oRecord.m_dHz);
        }
        s_dHzLast = oRecord.m_dHz;
    }
    poModel->SetMeasFrequency(dRate);
}

void MainTrackControllerC::OnOutputTimer(long, long)
{
    MainTrackModelC* poModel = GetMainTrackModel();
    // A polynomial of degree n is fixed by n + 1 points, hence the plus one: degree 2 asks for 3.
    // When the gap cannot be filled, nothing is drawn or sent.
    if (poModel == nullptr || !FillGap(*poModel, m_oPrediction, poModel->GetConfigModel()->GetPredictionDegree() + 1))
    {
        return;
    }
    RedrawTrackDialog();
    SendTrackingData();
}

void MainTrackControllerC::SetMaxDistExceeded(bool bExceeded)
{
    m_bMaxDistExceeded = bExceeded;
    if (!bExceeded)
    {
        m_oMaxDistTimer.Stop();
        return;
    }
    // The first warning goes out at once; the timer then repeats it every 10 seconds until the
    // distance is back within the limit or tracking ends.
    OnMaxDistTimer(0, 0);
    m_oMaxDistTimer.Start(TimerTicks(lMAX_DIST_PERIOD_MS), TimerTicks(lMAX_DIST_PERIOD_MS));
}

void MainTrackControllerC::OnMaxDistTimer(long, long)
{
    if (m_lMeasState != MST_Tracking)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_MaxDist));
    MachinePcC::GetInstance()->SendMaxDist();
}
void MainTrackControllerC::StartCompTimer()
{
    const MainTrackModelC* poModel = GetMainTrackModel();
    if (poModel == nullptr)
    {
        return;
    }
    // The interval is set in minutes: 5 becomes 5 * 60 * 1000 = 300000 ms until the first timeout,
    // after which the message repeats every 10 seconds.
    m_oCompTimer.Start(TimerTicks(poModel->GetConfigModel()->GetCompUpdateInterval() * 60.0 * 1000.0),
                       TimerTicks(lCOMP_REPEAT_MS));
}

void MainTrackControllerC::OnCompensatorStatus(long lStatus, long)
{
    static const char* const apszNAMES[] = {"Off", "In range", "Tilt", "Old values", "Out of range"};
    const bool bInRange = lStatus == nCOMP_InRange;
    // The recovery is reported only if a timeout was reported before, so a short disturbance stays
    // unknown to the machine PC.
    if (bInRange && m_bCompTimedOut)
    {
        MachinePcC::GetInstance()->SendCompUpdated(true);
        m_bCompTimedOut = false;
    }
    // The status is checked against the five names before it is used as an index; other values are
    // logged as invalid.
    UTL_LOG(nLOG_LEVEL, "New compensator status: %d - %d - %s\n", bInRange ? 1 : 0, static_cast<int>(lStatus),
            lStatus >= 0 && lStatus < 5 ? apszNAMES[lStatus] : "Invalid");
    if (bInRange)
    {
        m_oCompTimer.Stop();
    }
    else
    {
        StartCompTimer();
    }
}

void MainTrackControllerC::OnCompUpdateTimeout(long, long)
{
    GUI::AppC::ShowMessage(StringC(ConfigModelC::APP_ID, ulTOK_CompTimeout));
    MachinePcC::GetInstance()->SendCompUpdateTimeout();
    // Remembered so that OnCompensatorStatus can tell the machine PC when the compensator is in
    // range again.
    m_bCompTimedOut = true;
}
} // namespace STW
