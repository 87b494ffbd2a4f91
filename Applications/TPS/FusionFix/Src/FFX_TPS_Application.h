#pragma once
#include "FFX_Application.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"

#include <cstdint>

namespace GMP
{
class Point3DC;
}

namespace FFX::TPS
{
class ConfigControllerC;
class MainTrackControllerC;
class TpsConfigModelC;

// The total station serving a GNSS machine system (application 10142): the link on the
// serial ports, the settings, and the tracking controller the machine system drives. The
// instrument's sub-pixel mode follows the settings file and is switched off before the
// application ends, which waits at most ten retries for the automation to be idle.
class TpsFusionfixApplC : public FFX::FusionfixApplC
{
public:
    static constexpr long APP_ID = 10142;
    static constexpr int nSUBPIXEL_RETRIES = 10;
    static constexpr long lSUBPIXEL_PERIOD_MS = 200;
    // The exit code of a stop from the machine system.
    static constexpr long EXIT_Quit = 3;
    // A pending switch of the sub-pixel mode, and whether the application ends after it.
    struct SubPixelSwitchS
    {
        bool m_bValue = false;
        bool m_bShutdownAfter = false;
        int16_t m_nAttempts = 0;
        int32_t m_lExitCode = -1;
    };

    TpsFusionfixApplC();
    ~TpsFusionfixApplC() override;
    TpsFusionfixApplC(const TpsFusionfixApplC&) = delete;
    TpsFusionfixApplC& operator=(const TpsFusionfixApplC&) = delete;

    long GetState() const override;
    void OnApplEvent(long lId, long lValue) override;
    void Start(long lApplicationId) override;
    void OnApplicationStarted() override;
    void OnApplicationExit() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    bool Close(long lExitCode) override { return Close(lExitCode, false); }
    bool Close(long lExitCode, bool bFromController);

    // 1 when the GNSS side is known on a port, 2 for a peer of the third class, else 0.
    long GetDataSource() const;
    bool Shutdown(long lExitCode);
    void SetSubPixel(const SubPixelSwitchS& oSwitch);
    const SubPixelSwitchS& GetSubPixelSwitch() const { return m_oSubPixelSwitch; }

    TpsConfigModelC* GetTpsConfigModel() const;
    ConfigControllerC* GetConfigController() const;
    MainTrackControllerC* GetMainTrackController() const;

    bool StopApplication(bool bPowerOff);
    bool SearchPrism(long lMode);
    bool PositTelescope(GMP::Point3DC& oPoint);
    bool PositTelescopeAngles(double dHz, double dV);

private:
    void OnSubPixelTimer(long lId, long lArgument);
    void OnConfigChanged(long lId, long lValue) {}
    // A message box the framework opened goes to the machine system, but one of kind 4.
    void OnSystemMessageEvent(long lId, long lParameter);
    // One attempt at the pending switch; true once the mode is as asked.
    bool TrySubPixel();
    void EndAfterSubPixel();
    // The tracking controller when it may move the telescope: tracking stopped first.
    MainTrackControllerC* ControllerForMove();

    bool m_bClosing = false;
    SubPixelSwitchS m_oSubPixelSwitch;
    OBS::MemberCommandC<TpsFusionfixApplC> m_oConfigObserver{this, &TpsFusionfixApplC::OnConfigChanged};
    OBS::MemberCommandC<TpsFusionfixApplC> m_oSubPixelTimerCommand{this, &TpsFusionfixApplC::OnSubPixelTimer};
    OBS::MemberCommandC<TpsFusionfixApplC> m_oSystemMessageObserver{this, &TpsFusionfixApplC::OnSystemMessageEvent};
    GUI::TimerC m_oSubPixelTimer;
};

// The running application 10142; null (asserted) when there is none.
TpsFusionfixApplC* GetAppl();
unsigned long TimerTicks(double dMilliseconds);
} // namespace FFX::TPS

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start10142(int nArg1, int nArg2);
