#pragma once
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"
#include "UTL/Report.h"

#include <cstdint>
#include <functional>

namespace STW
{
// The switch of the instrument's sub-pixel mode, which changes only while its automation
// is idle: tried at once, else the automation is locked out and the switch tried again on
// every tick of 200 ms, ten ticks at most. A close that waits for it ends the application
// once the mode is as asked or the ticks are over.
class SubPixelSwitchC
{
public:
    static constexpr int nRETRIES = 10;
    static constexpr long lPERIOD_MS = 200;
    // A pending switch, and whether the application ends after it.
    struct RequestS
    {
        bool m_bValue = false;
        bool m_bShutdownAfter = false;
        int16_t m_nAttempts = 0;
        int32_t m_lExitCode = -1;
    };

    // Each try is logged at the level; the timer's ticks go to fnTick (the application's
    // own handler, which calls Retry); fnShutdown ends the application with the exit code.
    SubPixelSwitchC(UTL::LogLevelE nLogLevel, std::function<void()> fnTick,
                    std::function<bool(long lExitCode)> fnShutdown);
    ~SubPixelSwitchC();
    SubPixelSwitchC(const SubPixelSwitchC&) = delete;
    SubPixelSwitchC& operator=(const SubPixelSwitchC&) = delete;

    void Set(const RequestS& oRequest);
    // One tick's try.
    void Retry();
    const RequestS& GetRequest() const { return m_oRequest; }

private:
    // One attempt at the pending switch; true once the mode is as asked.
    bool TrySwitch();
    void EndAfterSwitch();
    void OnTick(long lId, long lArgument);

    UTL::LogLevelE m_nLogLevel;
    RequestS m_oRequest;
    std::function<void()> m_fnTick;
    std::function<bool(long)> m_fnShutdown;
    GUI::TimerC m_oTimer;
    OBS::MemberCommandC<SubPixelSwitchC> m_oTickCommand{this, &SubPixelSwitchC::OnTick};
};
} // namespace STW
