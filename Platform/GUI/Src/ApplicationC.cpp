/*
 * Carries an application from start to end. Start activates it unless a close was already asked
 * for, and Activate and Deactivate pass the change on to the listeners and the active child.
 * Close, also reached when the active controller closes, leaves the ending itself to the queue of
 * AppManagerC. Nothing here resets m_bClosing, so only the first Close counts.
 */
#include "GUI/ApplicationC.h"

#include "GUI/ActivateListenerI.h"
#include "GUI/AppManagerC.h"

namespace GUI
{
ApplicationC::~ApplicationC()
{
    // Work posted by Close holds this pointer, so it is cancelled before the object goes.
    AppManagerC::Instance().Cancel(this);
    DeleteControllers();
}

void ApplicationC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    RemoveController(lCtrlId);
    Close(lExitCode);
}

void ApplicationC::Start(long lApplicationId)
{
    m_lApplicationId = lApplicationId;
    // An application that asked to close while it was built never shows.
    if (!m_bClosing)
    {
        Activate();
    }
}

bool ApplicationC::Close(long lExitCode)
{
    if (m_bClosing)
    {
        return false;
    }
    m_bClosing = true;
    // Posted rather than called, so that a controller whose closing led here can return before the
    // application ends.
    AppManagerC::Instance().Post(this, [this, lExitCode]() { AppManagerC::Instance().EndApplication(this, lExitCode); });
    return true;
}

void ApplicationC::AddActivateListener(ActivateListenerI* poListener)
{
    if (poListener != nullptr)
    {
        m_vpoListeners.emplace_back(poListener);
        // A listener added late is told at once, since it missed the round in Activate.
        if (IsActive())
        {
            poListener->OnApplicationActivated();
        }
    }
}

void ApplicationC::Activate()
{
    if (IsActive())
    {
        return;
    }
    SetActiveFlag(true);
    for (auto& poListener : m_vpoListeners)
    {
        poListener->OnApplicationActivated();
    }
    ActivateActiveChild();
}

void ApplicationC::Deactivate(long lExitCode)
{
    if (!IsActive())
    {
        return;
    }
    // The reverse of Activate: the child goes first, while the application still counts as active.
    DeactivateActiveChild(lExitCode);
    SetActiveFlag(false);
    for (auto& poListener : m_vpoListeners)
    {
        poListener->OnApplicationDeactivated();
    }
}
} // namespace GUI
