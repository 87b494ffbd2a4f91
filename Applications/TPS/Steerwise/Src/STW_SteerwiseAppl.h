#pragma once
#include "Common/StringC.h"
#include "GUI/ApplicationC.h"
#include "GUI/BusyIndicatorC.h"
#include "OBS/MemberCommandC.h"
#include "OBS/SubjectC.h"
#include "STW_SubPixelSwitch.h"
#include "TPI/InstrumentSetupC.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace GMP
{
class Point3DC;
}
namespace ABL
{
class MessageC;
}
namespace GUI
{
class MessageDialogC;
}

namespace STW
{
class ConfigModelC;
class MainTrackControllerC;
class TiepointCheckC;

// Machine guidance: keeps the total station on the machine's prism for the machine PC.
// It makes the measurement job, sets the instrument up for tracking and gives it back as
// it was at the end; the instrument's sub-pixel mode follows the configuration and is
// switched off before the application ends, which waits for the automation to be idle.
class SteerwiseApplC : public GUI::ApplicationC
{
public:
    static constexpr long APP_ID = 10140;
    static constexpr long CTL_MainTrack = 1;
    static constexpr long CTL_Shutdown = 2;
    // The settings archive of no configuration set: the reflector used last.
    static constexpr unsigned long ulSETTINGS_SELECTOR = 2;
    static constexpr unsigned long ulSETTINGS_VERSION = 1;
    // Events of the application's own subject.
    static constexpr long EVT_StopRequest = 5003;
    static constexpr long EVT_Started = 5004;
    static constexpr long EVT_StateChanged = 5005;
    static constexpr long EVT_Search = 5006;
    static constexpr long EVT_ActivateSubController = 5007;
    // The quit question's message number.
    static constexpr long MSG_Quit = 6501;
    static constexpr long lSUBPIXEL_PERIOD_MS = SubPixelSwitchC::lPERIOD_MS;

    enum StateE : int32_t
    {
        ST_Constructed = 0,
        ST_Ready = 1,
        ST_SubTask = 3,
        ST_TiepointCheck = 4,
        ST_Tracking = 5,
        ST_Busy = 6
    };
    // A pending switch of the sub-pixel mode, and whether the application ends after it.
    using SubPixelSwitchS = SubPixelSwitchC::RequestS;

    SteerwiseApplC();
    ~SteerwiseApplC() override;
    SteerwiseApplC(const SteerwiseApplC&) = delete;
    SteerwiseApplC& operator=(const SteerwiseApplC&) = delete;

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Start(long lApplicationId) override;
    void OnApplicationStarted() override;
    void OnApplicationExit() override;
    // Another station or sensor: the tie point is looked for again and, unless the
    // instrument is busy with the machine, its reflector height is 0 again.
    void OnMeasSysChanged(long lParameter) override;
    bool OnQuitRequest() override { return ConfirmQuit(false); }
    // The framework's close goes through the sub-pixel switch too.
    bool Close(long lExitCode) override { return Close(lExitCode, false); }
    bool Close(long lExitCode, bool bConfirm);
    bool ConfirmQuit(bool bFlag);
    // Ends the application now with the exit code.
    bool Shutdown(long lExitCode);

    int32_t GetState() const;
    void SetState(int32_t eState);
    ConfigModelC* GetConfigModel() const;
    OBS::SubjectC& GetEventSubject() { return m_oEventSubject; }
    MainTrackControllerC* GetMainTrackController() const { return m_poMainTrackController; }
    void SetSubPixel(const SubPixelSwitchS& oSwitch);
    // Runs the message box modally (innermost on the stack while it runs); the closing key.
    long ShowMessage(long lKind, long lNumber, const StringC& strText, long lButtons);
    // The framework message, on the same stack.
    long ShowMessage(const ABL::MessageC& oMessage);
    const StringC& GetReflectorName() const { return m_strReflectorName; }
    // The machine PC asked the application to end: an open message box is closed first and
    // the request carried out once it has gone; the kept command is answered then.
    void HandleStopRequest(bool bInstrumentShutdown);

    bool LoadApplSettings(unsigned long ulSelector);
    bool StoreApplSettings(unsigned long ulSelector) const;

    // Announces on the application's subject through the event queue.
    void Announce(long lId, long lValue);
    // The machine PC's requests; false when the application cannot carry one out now.
    bool StartTracking();
    bool StartTrackingAtPosition(const GMP::Point3DC& oPoint);
    bool StopTracking();
    // A search for the prism in the instrument's search window, or in the window between
    // two corners; tracking stops first.
    bool SearchManual();
    bool SearchManualInWindow(const GMP::Point3DC& oFirst, const GMP::Point3DC& oSecond);
    // Around a switch of the configuration set: a sub-screen of the main screen (the
    // configuration above all) closes first, and closes again after the switch; false when
    // the application is not ready, resp. when no sub-screen was open.
    bool PrepareSetConfiguration();
    bool ApplyConfiguration();
    // The machine PC's tie-point check, without messages, with the configured tolerances;
    // false when it could not start.
    bool StartTiepointCheck();

private:
    void OnConfigModelEvent(long lId, long lArgument);
    void OnSubPixelTimer(long lId, long lArgument);
    void OnApplEvent(long lId, long lValue);
    // A message box opened: the machine PC hears of it, unless it is of kind 4.
    void OnSystemMessageEvent(long lId, long lParameter);
    void ConfigureForTracking(TPI::MeasConfigC& oConfig) const;
    // Adds the machine's reflector (type 13) to the configuration's list unless it holds
    // one; remembered so that the end takes it away again.
    void AddMachineReflector(TPI::MeasConfigC& oConfig);
    // The main screen's active sub-controller closes with the code; false without one.
    bool CloseMainTrackSubController(long lExitCode);

    bool m_bSettingsChanged = false;
    bool m_bClosing = false;
    int32_t m_eState = ST_Constructed;
    ConfigModelC* m_poConfigModel = nullptr;
    std::unique_ptr<TPI::MeasConfigC> m_poSavedMeasConfig;
    std::vector<GUI::MessageDialogC*> m_vpoMessageDialogs;
    StringC m_strReflectorName;
    // The reflector added at the start; empty when the instrument had one of its kind.
    StringC m_strAddedReflector;
    OBS::MemberCommandC<SteerwiseApplC> m_oConfigModelObserver;
    OBS::MemberCommandC<SteerwiseApplC> m_oApplEventObserver;
    OBS::MemberCommandC<SteerwiseApplC> m_oSystemMessageObserver;
    SubPixelSwitchC m_oSubPixelSwitch{UTL::LOG_Debug, [this] { OnSubPixelTimer(0, 0); },
                                      [this](long lExitCode) { return Shutdown(lExitCode); }};
    OBS::SubjectC m_oEventSubject;
    MainTrackControllerC* m_poMainTrackController = nullptr;
    std::unique_ptr<GUI::BusyIndicatorC> m_poBusyIndicator;
    std::unique_ptr<TiepointCheckC> m_poTiepointCheck;
};
} // namespace STW

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start10140(int nArg1, int nArg2);
