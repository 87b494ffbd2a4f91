#pragma once
#include "GUI/TabbedDialogC.h"
#include "GUI/TimerC.h"
#include "OBS/MemberCommandC.h"

namespace STW
{
// The tabbed configuration screen that closes itself (exit code 2, back) once nobody has
// touched it for 15 s: the timer runs while the screen is shown, every key and every value
// entered starts the 15 s again, and the screens opened from it stop it meanwhile.
class TabbedConfigDialogC : public GUI::TabbedDialogC
{
public:
    static constexpr long lAUTO_CLOSE_MS = 15000;
    static constexpr long lEXIT_AutoClose = 2;

    TabbedConfigDialogC();
    ~TabbedConfigDialogC() override;
    TabbedConfigDialogC(const TabbedConfigDialogC&) = delete;
    TabbedConfigDialogC& operator=(const TabbedConfigDialogC&) = delete;

    virtual void EnableAutoClose();
    virtual void DisableAutoClose();
    virtual void RestartAutoClose();
    virtual void OnAutoCloseTimer(long lId = 0, long lArgument = 0);
    bool IsAutoCloseRunning() const { return m_oAutoCloseTimer.IsRunning(); }

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    bool OnInputEvent(long lKey, long lTaken) override;
    bool OnInputEvent2() override;

private:
    GUI::TimerC m_oAutoCloseTimer;
    OBS::MemberCommandC<TabbedConfigDialogC> m_oAutoCloseCommand;
};
} // namespace STW
