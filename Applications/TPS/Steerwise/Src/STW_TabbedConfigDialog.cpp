/*
 * Runs the inactivity timer of the tabbed configuration screen. Activation starts it, deactivation
 * stops it, and input restarts it through OnInputEvent or OnInputEvent2; when it expires,
 * OnAutoCloseTimer closes the screen. The command is attached once, on creation, and detached on
 * destruction.
 */
#include "STW_TabbedConfigDialog.h"

#include "STW_Util.h"

namespace STW
{
TabbedConfigDialogC::TabbedConfigDialogC() : m_oAutoCloseCommand(this, &TabbedConfigDialogC::OnAutoCloseTimer) {}

TabbedConfigDialogC::~TabbedConfigDialogC()
{
    m_oAutoCloseTimer.Stop();
    m_oAutoCloseCommand.DetachAll();
}

void TabbedConfigDialogC::OnDialogCreated()
{
    GUI::TabbedDialogC::OnDialogCreated();
    m_oAutoCloseTimer.GetSubject().Attach(&m_oAutoCloseCommand);
}

void TabbedConfigDialogC::OnDialogActivated()
{
    GUI::TabbedDialogC::OnDialogActivated();
    EnableAutoClose();
}

void TabbedConfigDialogC::OnDialogDeactivated()
{
    GUI::TabbedDialogC::OnDialogDeactivated();
    DisableAutoClose();
}

bool TabbedConfigDialogC::OnInputEvent(long, long lTaken)
{
    // Only a key reported with a nonzero lTaken counts as activity.
    if (lTaken != 0)
    {
        RestartAutoClose();
    }
    return true;
}

bool TabbedConfigDialogC::OnInputEvent2()
{
    RestartAutoClose();
    return true;
}

void TabbedConfigDialogC::EnableAutoClose()
{
    const unsigned long ulTicks = TimerTicks(static_cast<double>(lAUTO_CLOSE_MS));
    m_oAutoCloseTimer.Start(ulTicks, ulTicks);
}

void TabbedConfigDialogC::DisableAutoClose()
{
    m_oAutoCloseTimer.Stop();
}

void TabbedConfigDialogC::RestartAutoClose()
{
    DisableAutoClose();
    EnableAutoClose();
}

void TabbedConfigDialogC::OnAutoCloseTimer(long, long)
{
    // The timer was started with a repeat interval, so it is stopped before closing to keep a
    // second expiry from closing again.
    DisableAutoClose();
    Close(lEXIT_AutoClose);
}
} // namespace STW
