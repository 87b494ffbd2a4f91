#pragma once
#include "FFX_Application.h"
#include "OBS/MemberCommandC.h"
#include "STW_SubPixelSwitch.h"
#include "STW_TimerTicks.h"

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
    // The exit code of a stop from the machine system.
    static constexpr long EXIT_Quit = 3;
    // The kind the instrument is told the machine system's reflector height is of.
    static constexpr int REFLECTOR_HEIGHT_KIND = 3;
    // A pending switch of the sub-pixel mode, and whether the application ends after it.
    using SubPixelSwitchS = STW::SubPixelSwitchC::RequestS;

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
    const SubPixelSwitchS& GetSubPixelSwitch() const { return m_oSubPixelSwitch.GetRequest(); }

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
    // The tracking controller when it may move the telescope: tracking stopped first.
    MainTrackControllerC* ControllerForMove();

    bool m_bClosing = false;
    OBS::MemberCommandC<TpsFusionfixApplC> m_oConfigObserver{this, &TpsFusionfixApplC::OnConfigChanged};
    OBS::MemberCommandC<TpsFusionfixApplC> m_oSystemMessageObserver{this, &TpsFusionfixApplC::OnSystemMessageEvent};
    STW::SubPixelSwitchC m_oSubPixelSwitch{UTL::LOG_Debug, [this] { OnSubPixelTimer(0, 0); },
                                           [this](long lExitCode) { return Shutdown(lExitCode); }};
};

// The running application 10142; null (asserted) when there is none.
TpsFusionfixApplC* GetAppl();
using STW::TimerTicks;
} // namespace FFX::TPS

// The framework starts the application through this named export.
extern "C" __attribute__((visibility("default"))) int Start10142(int nArg1, int nArg2);
