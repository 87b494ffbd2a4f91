/*
 * Runs the application from start to exit: it creates the model and controllers, puts the
 * instrument into a tracking configuration, gives the earlier one back at the end, and carries out
 * requests to track, search, reconfigure or stop. Start wires controllers and observers;
 * OnApplicationStarted saves and changes the instrument's settings. Tracking and search requests
 * are passed to the main track controller. Events go out through Announce, which posts them, and
 * OnApplEvent acts on the start and stop ones. Closing has two steps: Close begins switching the
 * sub-pixel mode back, and Shutdown calls the base class to end the application.
 */
#include "STW_SteerwiseAppl.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/ApplicationCommandFactoryC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABL/MessageC.h"
#include "ABL/RunApplication.h"
#include "CPI/ResultCodes.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/Point3DC.h"
#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"
#include "GUI/SystemMessagesC.h"
#include "MAT/Angle.h"
#include "STW_ConfigModel.h"
#include "STW_MachinePC.h"
#include "STW_MainTrackController.h"
#include "STW_Positioning.h"
#include "STW_ShutdownController.h"
#include "STW_TiepointCheck.h"
#include "STW_Util.h"
#include "TBL/LockOut.h"
#include "TPI/SensorC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

namespace STW
{
namespace
{
constexpr unsigned long ulTOK_QuitAsk = 14;
constexpr long lKIND_Question = 2;
constexpr long lBUTTONS_YesNo = 12;
constexpr long lKEY_Yes = 4;
// Messages of this kind stay on the controller.
constexpr long lKIND_NotForwarded = 4;
// GetState reports these two automation states as ST_Busy.
constexpr int nAUTOMATION_Positioning = 5;
constexpr int nAUTOMATION_Searching = 6;
// A sub-screen open while the configuration set was switched ends with this code.
constexpr long lEXIT_ConfigApplied = 1000;
// The machine's all-round prism the application brings when the instrument knows none.
constexpr float fMACHINE_ADD_CONST = 0.0281F;

} // namespace

SteerwiseApplC::SteerwiseApplC()
    : m_oConfigModelObserver(this, &SteerwiseApplC::OnConfigModelEvent),
      m_oApplEventObserver(this, &SteerwiseApplC::OnApplEvent),
      m_oSystemMessageObserver(this, &SteerwiseApplC::OnSystemMessageEvent)
{
    LoadApplSettings(ulSETTINGS_SELECTOR);
}

SteerwiseApplC::~SteerwiseApplC()
{
    // The observers are detached first, so that storing settings and tearing down controllers and
    // model cannot call back into this half-destroyed object.
    m_oConfigModelObserver.DetachAll();
    m_oApplEventObserver.DetachAll();
    m_oSystemMessageObserver.DetachAll();
    if (m_bSettingsChanged && !StoreApplSettings(ulSETTINGS_SELECTOR))
    {
        UTL_LOG(UTL::LOG_Error, "StoreApplSettings failed\n");
    }
    // The controllers hold references to the model: they go first.
    DeleteControllers();
    // Balances the AddRef in Start; a null model means that Start did not get as far as creating
    // it.
    if (m_poConfigModel != nullptr)
    {
        m_poConfigModel->Release();
    }
    MachinePcC::DestroyInstance();
}

void SteerwiseApplC::Start(long lApplicationId)
{
    MachinePcC::GetInstance();
    if (TPI::Sensor()->SetAutoModeOnlyFastInc(true) != CPI::RC_OK)
    {
        UTL_ASSERT_TEXT("CPI::RC_OK == TPI::Sensor()->SetAutoModeOnlyFastInc(true)");
    }
    const unsigned long ulDevice = ABL::AppSystemInfoC::Instance()->GetDefaultDevice();
    // An existing job is kept and used again; only a missing one is created.
    if (!JobExists(StringC(wszMEAS_JOB_NAME), ulDevice) && !CreateJob(StringC(wszMEAS_JOB_NAME), ulDevice))
    {
        UTL_ASSERT_TEXT("CreateJob(wszMEAS_JOB_NAME, eDevice)");
    }
    m_poConfigModel = new ConfigModelC();
    m_poConfigModel->AddRef();
    if (m_poMainTrackController == nullptr)
    {
        m_poMainTrackController = new MainTrackControllerC(m_poConfigModel);
    }
    // Done before the model's observer is attached below, so this first update does not reach
    // OnConfigModelEvent.
    UpdateStationInfo(*m_poConfigModel);
    if (!AddController(CTL_MainTrack, m_poMainTrackController, false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_MainTrack, m_poMainTrackController, false)");
    }
    if (!AddController(CTL_Shutdown, new ShutdownControllerC(), false))
    {
        UTL_ASSERT_TEXT("AddController(CTL_Shutdown, new ShutdownControllerC)");
    }
    if (!SetActiveController(CTL_MainTrack, false))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_MainTrack, false)");
    }
    m_poConfigModel->GetNotifier().Attach(&m_oConfigModelObserver);
    GUI::SystemMessagesC::GetSubject().Attach(&m_oSystemMessageObserver);
    m_oEventSubject.Attach(&m_oApplEventObserver);
    // Covers the setting the model already has at start; later changes arrive through
    // OnConfigModelEvent.
    if (m_poConfigModel->GetSubpixelUse() == 1)
    {
        SetSubPixel({true, false, 0, -1});
    }
    GUI::ApplicationC::Start(lApplicationId);
    // Set as the last step, because PrepareSetConfiguration accepts a request in this state alone.
    SetState(ST_Ready);
}

void SteerwiseApplC::OnApplicationStarted()
{
    TPI::MeasConfigC oMeasConfig;
    const bool bSuccess = oMeasConfig.Get();
    if (!bSuccess)
    {
        UTL_ASSERT_TEXT("bSuccess");
    }
    else
    {
        // Copied before the reflector is added and lock mode is set, so that OnApplicationExit can
        // give back the settings as they were found.
        m_poSavedMeasConfig = std::make_unique<TPI::MeasConfigC>(oMeasConfig);
        AddMachineReflector(oMeasConfig);
        ConfigureForTracking(oMeasConfig);
    }
    // Announced even when the configuration could not be read, so the machine PC gets its startup
    // message either way.
    Announce(EVT_Started, 0);
}

void SteerwiseApplC::AddMachineReflector(TPI::MeasConfigC& oConfig)
{
    const std::vector<TPI::MeasConfigC::ReflectorS>& vReflectors = oConfig.GetReflectors();
    // Compared by type and not by name: a machine reflector the surveyor defined under another
    // name also keeps the application from adding its own.
    const bool bKnown = std::any_of(vReflectors.begin(), vReflectors.end(), [](const TPI::MeasConfigC::ReflectorS& o) {
        return o.nType == TPI::MeasConfigC::REFL_Machine;
    });
    if (bKnown)
    {
        return;
    }
    // A name kept here marks the reflector as brought by the application, and OnApplicationExit
    // removes it by that name. If adding fails, the name is emptied again so that nothing is
    // removed later.
    m_strAddedReflector = StringC(0, ulTOK_MACHINE_REFLECTOR);
    TPI::MeasConfigC::ReflectorS oMachine{m_strAddedReflector, TPI::MeasConfigC::REFL_Machine,
                                          static_cast<double>(fMACHINE_ADD_CONST)};
    if (!oConfig.AddReflector(oMachine))
    {
        UTL_ASSERT_TEXT("oMeasConfig.AddReflector(oReflector)");
        m_strAddedReflector = StringC();
    }
}

void SteerwiseApplC::ConfigureForTracking(TPI::MeasConfigC& oConfig) const
{
    if (!oConfig.SetATRMode(TPI::MeasConfigC::AM_Lock))
    {
        UTL_ASSERT_TEXT("oMeasConfig.SetATRMode(SDI::TPSMeasDataC::AM_Lock)");
    }
    // The reflector of the last session, as read by LoadApplSettings; the name is empty when no
    // settings of the current version were found.
    oConfig.SelectReflector(m_strReflectorName);
    oConfig.SetReflectorHeight(fTRACKING_REFLECTOR_HEIGHT);
    oConfig.SetReflectorHeightKind(nREFLECTOR_HEIGHT_KIND);
    oConfig.SetFurtherSwitch(1);
    if (!oConfig.Activate())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Activate()");
    }
}

void SteerwiseApplC::OnMeasSysChanged(long /*lParameter*/)
{
    if (m_poConfigModel != nullptr)
    {
        UpdateStationInfo(*m_poConfigModel);
    }
    const int32_t eState = GetState();
    // During tracking, positioning, searching or a tie point check the instrument's configuration
    // is left alone. The station data above has been refreshed all the same.
    if (eState == ST_Tracking || eState == ST_Busy || eState == ST_TiepointCheck)
    {
        return;
    }
    TPI::MeasConfigC oMeasConfig;
    const bool bSuccess = oMeasConfig.Get();
    if (!bSuccess)
    {
        UTL_ASSERT_TEXT("bSuccess");
        return;
    }
    oMeasConfig.SetReflectorHeight(fTRACKING_REFLECTOR_HEIGHT);
    oMeasConfig.SetReflectorHeightKind(nREFLECTOR_HEIGHT_KIND);
    if (!oMeasConfig.Activate())
    {
        UTL_ASSERT_TEXT("oMeasConfig.Activate()");
    }
}

void SteerwiseApplC::OnApplicationExit()
{
    if (!TBL::LockOut())
    {
        UTL_ASSERT_TEXT("TBL::LockOut()");
    }
    TPI::MeasConfigC oMeasConfig;
    // The reflector in use at the end is remembered for the next start. Setting the flag is
    // enough, as the destructor does the storing.
    if (oMeasConfig.Get() && oMeasConfig.GetReflector().strName != m_strReflectorName)
    {
        m_strReflectorName = oMeasConfig.GetReflector().strName;
        m_bSettingsChanged = true;
    }
    if (m_poSavedMeasConfig)
    {
        // The instrument's settings of before, with the reflectors of now: those defined
        // meanwhile stay, the one the application brought goes with it.
        CopyMeasConfig(oMeasConfig, *m_poSavedMeasConfig);
        // Must follow the copy: CopyMeasConfig brings in the current reflectors, and the added one
        // is among them.
        if (!m_strAddedReflector.IsEmpty())
        {
            m_poSavedMeasConfig->RemoveReflector(m_strAddedReflector);
        }
    }
    if (m_poSavedMeasConfig && !m_poSavedMeasConfig->Activate())
    {
        UTL_ASSERT_TEXT("m_poSavedMeasConfig->Activate()");
    }
    MachinePcC::GetInstance()->SendShutdown();
    m_poBusyIndicator.reset();
}

void SteerwiseApplC::OnApplEvent(long lId, long lValue)
{
    if (lId == EVT_StopRequest)
    {
        // The value tells the two requests apart: 1 shuts down the whole instrument, 0 stops the
        // application alone.
        HandleStopRequest(lValue > 0);
    }
    else if (lId == EVT_Started)
    {
        MachinePcC::GetInstance()->SendStartup();
    }
}

void SteerwiseApplC::HandleStopRequest(bool bInstrumentShutdown)
{
    // An open box sits in its own Run call further up the stack, so the quit cannot go ahead
    // beneath it. The top box is closed and the request posted again; with two nested boxes this
    // takes at least two rounds.
    if (!m_vpoMessageDialogs.empty())
    {
        // The request comes again once the box's modal run has returned.
        m_vpoMessageDialogs.back()->Close(GUI::EC_KEY_ESC);
        Announce(EVT_StopRequest, bInstrumentShutdown ? 1 : 0);
        return;
    }
    GUI::AppManagerC& oFramework = GUI::AppManagerC::Instance();
    // The system's shutdown closes the application itself once it is agreed.
    const bool bDone = bInstrumentShutdown ? oFramework.AskSystemShutdown() == 1 : Close(GUI::EC_KEY_QUIT, false);
    // Answered before ShutdownSystem is called, so the machine PC hears the result while the
    // application is still running.
    MachinePcC::GetInstance()->SendPendingAnswer(bInstrumentShutdown ? MID_C_ShutdownInstrument : MID_C_StopSteerwise,
                                                 bDone ? MID_A_SteerwiseOk : MID_E_CmdFailed);
    if (bInstrumentShutdown && bDone)
    {
        oFramework.ShutdownSystem();
    }
}

void SteerwiseApplC::OnActiveControllerClosed(long /*lCtrlId*/, long lExitCode)
{
    // A refused quit brings the main track page back. An agreed one leaves the application alive
    // until the sub-pixel mode is switched, and the shutdown page fills that time.
    if (!Close(lExitCode, true))
    {
        if (!SetActiveController(CTL_MainTrack, true))
        {
            UTL_ASSERT_TEXT("SetActiveController(CTL_MainTrack, true)");
        }
    }
    else if (!SetActiveController(CTL_Shutdown, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Shutdown, true)");
    }
}

bool SteerwiseApplC::Close(long lExitCode, bool bConfirm)
{
    // A further call while closing reports success without asking or switching a second time.
    if (m_bClosing)
    {
        return true;
    }
    // Set before the question, so that a close arriving while the box is open does not bring up
    // another one. A refusal takes it back.
    m_bClosing = true;
    if (bConfirm && !ConfirmQuit(lExitCode == GUI::EC_KEY_ESC))
    {
        m_bClosing = false;
        return false;
    }
    m_poBusyIndicator = std::make_unique<GUI::BusyIndicatorC>();
    // The exit code travels with the switch, since this method returns before the application
    // ends. The ordinary switches pass false and -1 in these places.
    SetSubPixel({false, true, 0, static_cast<int32_t>(lExitCode)});
    return true;
}

bool SteerwiseApplC::Shutdown(long lExitCode)
{
    // Goes directly to the base class; the Close of this class would only begin the switch-back
    // and ask for nothing further.
    return GUI::ApplicationC::Close(lExitCode);
}

bool SteerwiseApplC::ConfirmQuit(bool /*bFlag*/)
{
    return ShowMessage(lKIND_Question, MSG_Quit, StringC(APP_ID, ulTOK_QuitAsk), lBUTTONS_YesNo) == lKEY_Yes;
}

long SteerwiseApplC::ShowMessage(long lKind, long lNumber, const StringC& strText, long lButtons)
{
    GUI::MessageDialogC oDialog(0);
    oDialog.SetMessageId(lKind, lNumber);
    oDialog.SetText(strText);
    oDialog.SetButtons(lButtons);
    // The list holds pointers to dialogs on the stack, so an entry must go as soon as its Run
    // returns. A box opened during the run is pushed on top and taken off first, which keeps the
    // order right.
    m_vpoMessageDialogs.push_back(&oDialog);
    const long lKey = oDialog.Run();
    if (!m_vpoMessageDialogs.empty())
    {
        m_vpoMessageDialogs.pop_back();
    }
    return lKey;
}

bool SteerwiseApplC::StartTiepointCheck()
{
    // Without a tie point known from the set-up or chosen there is nothing to check against.
    if (m_poConfigModel == nullptr || m_poConfigModel->GetStationInfo().ulStatus == 0)
    {
        return false;
    }
    // Created at the first check and kept for later ones; the interactive mode is switched off
    // once, at creation.
    if (!m_poTiepointCheck)
    {
        m_poTiepointCheck = std::make_unique<TiepointCheckC>();
        m_poTiepointCheck->SetInteractive(false);
    }
    return m_poTiepointCheck->Start(false);
}

long SteerwiseApplC::ShowMessage(const ABL::MessageC& oMessage)
{
    return ShowMessage(oMessage.GetKind(), oMessage.GetNumber(), oMessage.GetText(), oMessage.GetButtons());
}

bool SteerwiseApplC::StartTracking()
{
    // Tracking that already runs counts as success here, whereas StartTrackingAtPosition returns
    // false for it.
    if (TPI::Sensor()->IsTracking())
    {
        return true;
    }
    if (GetActiveControllerId() != CTL_MainTrack || m_poMainTrackController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The same key starts and stops tracking on the main page, hence the test of the sensor above.
    // True means that the key was sent, not that a prism is being tracked.
    m_poMainTrackController->DispatchFunctionKey(GUI::FKEY_F1);
    return true;
}

bool SteerwiseApplC::StartTrackingAtPosition(const GMP::Point3DC& oPoint)
{
    if (TPI::Sensor()->IsTracking())
    {
        return false;
    }
    if (GetActiveControllerId() != CTL_MainTrack || m_poMainTrackController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return m_poMainTrackController->PositionTelescopeToPoint(oPoint);
}

bool SteerwiseApplC::StopTracking()
{
    // Nothing to stop counts as done, so callers may call this without testing the state.
    if (!TPI::Sensor()->IsTracking() || m_poMainTrackController == nullptr)
    {
        return true;
    }
    // The machine PC is not asked whether it means it.
    const bool bConfirm = m_poMainTrackController->SetStopConfirmation(false);
    m_poMainTrackController->DispatchFunctionKey(GUI::FKEY_F1);
    // The earlier setting comes back right after the key, so a stop by the surveyor is confirmed
    // or not as before.
    m_poMainTrackController->SetStopConfirmation(bConfirm);
    return true;
}

bool SteerwiseApplC::SearchManual()
{
    StopTracking();
    if (GetActiveControllerId() != CTL_MainTrack || m_poMainTrackController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    m_poMainTrackController->GetSearchProcedure().SetMode(PrismAreaSearchProcedureC::MODE_InstrumentWindow, false);
    // The search does not run inside this call: the mode is set, and the posted event starts what
    // follows.
    Announce(EVT_Search, 0);
    return true;
}

bool SteerwiseApplC::SearchManualInWindow(const GMP::Point3DC& oFirst, const GMP::Point3DC& oSecond)
{
    // Tracking is stopped before the points are examined, so it has ended even if the window is
    // then refused.
    StopTracking();
    double dHzFirst = 0.0;
    double dVFirst = 0.0;
    double dHzSecond = 0.0;
    double dVSecond = 0.0;
    if (!ComputeSight(oFirst, dHzFirst, dVFirst) ||
        !ComputeSight(oSecond, dHzSecond, dVSecond))
    {
        return false;
    }
    // One gon, or 0.9 degrees. Both extents must reach it: a window 2 gon wide but 0.5 gon high is
    // refused.
    constexpr double dMIN_WIDTH = std::numbers::pi / 200.0;
    if (std::fabs(MAT::AngleDifference(dHzSecond, dHzFirst)) < dMIN_WIDTH ||
        std::fabs(MAT::AngleDifference(dVSecond, dVFirst)) < dMIN_WIDTH)
    {
        return false;
    }
    if (GetActiveControllerId() != CTL_MainTrack || m_poMainTrackController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    PrismAreaSearchProcedureC& oProcedure = m_poMainTrackController->GetSearchProcedure();
    // The vertical angles are sorted, the horizontal ones keep the order of the points. Swapping
    // the two points therefore changes the horizontal pair but not the vertical one.
    oProcedure.SetWindow(dHzFirst, dHzSecond, std::min(dVFirst, dVSecond), std::max(dVFirst, dVSecond));
    oProcedure.SetMode(PrismAreaSearchProcedureC::MODE_GivenWindow, false);
    Announce(EVT_Search, 0);
    return true;
}

bool SteerwiseApplC::PrepareSetConfiguration()
{
    // GetState also looks at the sensor, so running tracking or a search blocks the request even
    // if the stored state is ST_Ready.
    if (GetState() != ST_Ready)
    {
        return false;
    }
    // The result is ignored, because having no sub-screen open is just as good.
    CloseMainTrackSubController(GUI::EC_KEY_ESC);
    return true;
}

bool SteerwiseApplC::ApplyConfiguration()
{
    // False also when no sub-screen was open to be closed.
    return CloseMainTrackSubController(lEXIT_ConfigApplied);
}

bool SteerwiseApplC::CloseMainTrackSubController(long lExitCode)
{
    GUI::ControllerC* poActive =
        m_poMainTrackController != nullptr ? m_poMainTrackController->GetActiveController() : nullptr;
    return poActive != nullptr && poActive->Close(lExitCode);
}

int32_t SteerwiseApplC::GetState() const
{
    // What the sensor does now outranks the stored state: with ST_Ready stored and automation
    // state 6, the result is ST_Busy.
    if (TPI::Sensor()->IsTracking())
    {
        return ST_Tracking;
    }
    const int nAutomation = TPI::Sensor()->GetAutomationState();
    if (nAutomation == nAUTOMATION_Positioning || nAutomation == nAUTOMATION_Searching)
    {
        return ST_Busy;
    }
    return m_eState;
}

void SteerwiseApplC::SetState(int32_t eState)
{
    // Setting the same state again announces nothing. The states GetState derives from the sensor
    // do not pass through here.
    if (eState != m_eState)
    {
        m_eState = eState;
        Announce(EVT_StateChanged, eState);
    }
}

ConfigModelC* SteerwiseApplC::GetConfigModel() const
{
    if (m_poConfigModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poConfigModel");
    }
    return m_poConfigModel;
}

void SteerwiseApplC::OnSystemMessageEvent(long lId, long lParameter)
{
    if (lId != GUI::SystemMessagesC::EVT_MessageShown)
    {
        return;
    }
    const GUI::MessageDialogC* poBox = GUI::SystemMessagesC::Find(lParameter);
    if (poBox != nullptr && poBox->GetMessageKind() != lKIND_NotForwarded)
    {
        // The kind is sent as a single byte, so a value above 255 would lose its upper bits.
        MachinePcC::GetInstance()->SendInstrumentMessage(static_cast<uint8_t>(poBox->GetMessageKind()),
                                                         static_cast<int32_t>(poBox->GetMessageNumber()),
                                                         poBox->GetText());
    }
}

void SteerwiseApplC::Announce(long lId, long lValue)
{
    // Posted instead of notified directly, so the observers run later and not inside the caller.
    // HandleStopRequest needs this to let a closed box return from its run. The id and value are
    // captured by copy, as the parameters are gone by then.
    GUI::AppManagerC::Instance().Post(this, [this, lId, lValue]() { m_oEventSubject.Notify(lId, lValue); });
}

void SteerwiseApplC::SetSubPixel(const SubPixelSwitchS& oSwitch)
{
    m_oSubPixelSwitch.Set(oSwitch);
}

void SteerwiseApplC::OnSubPixelTimer(long /*lId*/, long /*lArgument*/)
{
    m_oSubPixelSwitch.Retry();
}

void SteerwiseApplC::OnConfigModelEvent(long lId, long /*lArgument*/)
{
    if (m_poConfigModel != nullptr && lId == ConfigModelC::EVT_SubpixelUse)
    {
        // A value other than 1 switches the mode off. No closing hangs on this switch, so there is
        // no exit code to pass on.
        SetSubPixel({m_poConfigModel->GetSubpixelUse() == 1, false, 0, -1});
    }
}

bool SteerwiseApplC::LoadApplSettings(unsigned long ulSelector)
{
    ConfigSetArchiveC oArchive(APP_ID, ulSelector);
    unsigned long ulVersionNo = 0;
    if (oArchive.IsOpen() && !oArchive.GetVersionNumber(&ulVersionNo))
    {
        UTL_ASSERT_TEXT("oCfgSetArchive.GetVersionNumber(&ulVersionNo)");
    }
    // The string is read only after the version matched, so a name from a different layout is not
    // taken over; in every other case the name becomes empty.
    if (!oArchive.IsOpen() || ulVersionNo != ulSETTINGS_VERSION || !oArchive.ReadString(m_strReflectorName))
    {
        m_strReflectorName = StringC();
    }
    // Missing or outdated settings are a normal start and not a failure.
    return true;
}

bool SteerwiseApplC::StoreApplSettings(unsigned long ulSelector) const
{
    ConfigSetArchiveC oArchive(APP_ID, ulSelector, ConfigSetArchiveC::MODE_Write);
    if (!oArchive.IsOpen())
    {
        return false;
    }
    // Version first, then the name: LoadApplSettings reads them in this order, and a change of the
    // layout needs a new version number.
    oArchive.SetVersionNumber(ulSETTINGS_VERSION);
    return oArchive.WriteString(m_strReflectorName) && oArchive.Save();
}
} // namespace STW

namespace
{
// The framework's command that starts the application, registered while the library is
// loaded.
ABL::ApplicationCommandFactoryC<STW::SteerwiseApplC, STW::SteerwiseApplC::APP_ID, 2, 0, 1,
                                STW::SteerwiseApplC::APP_ID, ABL::DefaultExecuteTesterC>
    s_oCommandFactory;
} // namespace

int Start10140(int nArg1, int nArg2)
{
    // With nothrow, a lack of memory gives a null pointer instead of an exception.
    GUI::ApplicationC* poApplication = new (std::nothrow) STW::SteerwiseApplC();
    UTL::ExecuteTesterI* poTester = new (std::nothrow) ABL::DefaultExecuteTesterC();
    return ABL::RunApplication(poApplication, poTester, STW::SteerwiseApplC::APP_ID, nArg1, nArg2);
}
