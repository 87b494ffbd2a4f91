/*
 * Switches a dialog on and off and reports its closing to the attached controller. Activate and
 * Deactivate act only on a change of state and run their steps in opposite order, so the hooks run
 * while the controls are shown.
 */
#include "GUI/BaseDialogC.h"

#include "GUI/AppManagerC.h"
#include "GUI/ControllerC.h"

namespace GUI
{
BaseDialogC::~BaseDialogC()
{
    AppManagerC::Instance().Cancel(this);
}

void BaseDialogC::Attach(ControllerC* poController, long lId)
{
    m_poController = poController;
    m_lId = lId;
}

void BaseDialogC::Activate()
{
    if (!m_bActive)
    {
        m_bActive = true;
        ShowCtrls(true);
        OnDialogActivated();
        OnGetFocus();
    }
}

void BaseDialogC::Deactivate()
{
    if (m_bActive)
    {
        m_bActive = false;
        OnLoseFocus();
        OnDialogDeactivated();
        ShowCtrls(false);
    }
    // Cleared even if the dialog was not active.
    m_lExitCode = 0;
}

bool BaseDialogC::ResumeRedraw()
{
    if (m_nRedrawSuspended == 0)
    {
        return false;
    }
    --m_nRedrawSuspended;
    return true;
}

bool BaseDialogC::Close(long lExitCode, long lArgument)
{
    if (m_poController == nullptr)
    {
        return false;
    }
    Deactivate();
    ControllerC* poController = m_poController;
    // The dialog is the owner of the queued work, so its destructor can cancel the call to the
    // controller.
    AppManagerC::Instance().Post(this, [poController, lExitCode]() { poController->OnActiveDialogClosed(lExitCode); });
    return true;
}
} // namespace GUI
