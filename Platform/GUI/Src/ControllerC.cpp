/*
 * Runs a controller through setup, activation, deactivation and closing, and passes activation on
 * to its active dialog and child. Activate and Deactivate return at once when the state is already
 * reached, so the listener hears a change once. Close deactivates first and then tells the parent
 * through a posted call. Dialogs are kept by id and owned here.
 */
#include "GUI/ControllerC.h"

#include "GUI/AppManagerC.h"
#include "GUI/BaseDialogC.h"

namespace GUI
{
ControllerC::~ControllerC()
{
    // Close posts a call that captures this, so the cancelling comes before the children and
    // dialogs are deleted.
    AppManagerC::Instance().Cancel(this);
    DeleteControllers();
    for (auto& entry : m_dialogs)
    {
        delete entry.second;
    }
}

void ControllerC::Attach(AppBaseC* poParent, long lId)
{
    m_poParent = poParent;
    m_lId = lId;
}

ApplicationC* ControllerC::GetApplication() const
{
    return m_poParent == nullptr ? nullptr : m_poParent->GetApplication();
}

void ControllerC::PrepareActivation()
{
    if (!m_bSetupDone)
    {
        // Set before Setup runs, so that a Setup that leads back here is not started twice.
        m_bSetupDone = true;
        Setup();
    }
}

void ControllerC::Activate()
{
    if (IsActive())
    {
        return;
    }
    PrepareActivation();
    SetActiveFlag(true);
    // Close refuses while this flag is set; a closed controller that is shown again can be closed
    // again.
    m_bClosing = false;
    if (m_poActivateListener != nullptr)
        m_poActivateListener->OnApplicationActivated();
    OnControllerActivated();
}

void ControllerC::Deactivate(long lExitCode)
{
    if (!IsActive())
    {
        return;
    }
    SetActiveFlag(false);
    if (m_poActivateListener != nullptr)
        m_poActivateListener->OnApplicationDeactivated();
    OnControllerDeactivated(lExitCode);
}

void ControllerC::OnControllerActivated()
{
    BaseDialogC* poDialog = GetActiveDialog();
    if (poDialog != nullptr)
    {
        poDialog->Activate();
    }
    ActivateActiveChild();
}

void ControllerC::OnControllerDeactivated(long lExitCode)
{
    // The reverse of activation: the child goes first, then the dialog beneath it.
    DeactivateActiveChild(lExitCode);
    BaseDialogC* poDialog = GetActiveDialog();
    if (poDialog != nullptr)
    {
        poDialog->m_lExitCode = lExitCode;
        poDialog->Deactivate();
    }
}

bool ControllerC::Close(long lExitCode)
{
    // A page is not a screen of its own: its tabbed controller ends in its place.
    if (auto* poOwner = dynamic_cast<ControllerC*>(m_poParent); poOwner != nullptr && IsPage())
    {
        return poOwner->Close(lExitCode);
    }
    if (m_poParent == nullptr || m_bClosing)
    {
        return false;
    }
    // Stays set until the next Activate, so that a second Close returns false and the parent is
    // told once.
    m_bClosing = true;
    Deactivate(lExitCode);
    AppManagerC::Instance().Post(this, [this, lExitCode]() {
        // The parent may delete this controller in its handler.
        AppBaseC* poParent = m_poParent;
        poParent->OnActiveControllerClosed(m_lId, lExitCode);
    });
    return true;
}

bool ControllerC::RequestClose(long lExitCode)
{
    if (auto* poOwner = dynamic_cast<ControllerC*>(m_poParent); poOwner != nullptr && IsPage())
    {
        return poOwner->RequestClose(lExitCode);
    }
    if (m_poParent == nullptr || m_bClosing)
    {
        return false;
    }
    // A handler that answers false ends the request without closing, and the result is still true;
    // otherwise the result is that of Close.
    return !OnControllerEvent(true) || Close(lExitCode);
}

void ControllerC::OnActiveDialogClosed(long lExitCode)
{
    Close(lExitCode);
}

void ControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    RemoveController(lCtrlId);
    if (IsActive())
    {
        // With the child removed, the dialog beneath it becomes active again.
        OnControllerActivated();
    }
}

// Takes ownership even on failure: a dialog whose id is taken is deleted, so the caller must not
// use the pointer afterwards.
bool ControllerC::AddDialog(long lId, BaseDialogC* poDialog, bool bActivate)
{
    if (poDialog == nullptr)
    {
        return false;
    }
    if (m_dialogs.count(lId) != 0)
    {
        delete poDialog;
        return false;
    }
    poDialog->Attach(this, lId);
    m_dialogs[lId] = poDialog;
    poDialog->OnDialogCreated();
    return !bActivate || SetActiveDialog(lId);
}

bool ControllerC::SetActiveDialog(long lId, bool bUpdate)
{
    BaseDialogC* poDialog = GetDialog(lId);
    if (poDialog == nullptr)
    {
        return false;
    }
    BaseDialogC* poPrevious = GetActiveDialog();
    if (poPrevious != nullptr && poPrevious != poDialog)
    {
        poPrevious->Deactivate();
    }
    // An inactive controller only remembers the id; OnControllerActivated activates the dialog
    // later.
    m_lActiveDialogId = lId;
    if (IsActive())
    {
        poDialog->Activate();
    }
    else if (bUpdate)
    {
        poDialog->UpdateCtrls();
    }
    return true;
}

BaseDialogC* ControllerC::GetDialog(long lId) const
{
    const auto it = m_dialogs.find(lId);
    return it == m_dialogs.end() ? nullptr : it->second;
}

bool ControllerC::RemoveDialog(long lId)
{
    const auto it = m_dialogs.find(lId);
    if (it == m_dialogs.end())
    {
        return false;
    }
    BaseDialogC* poDialog = it->second;
    // Out of the map before Deactivate, so that code run from there no longer finds the dialog by
    // its id.
    m_dialogs.erase(it);
    if (m_lActiveDialogId == lId)
    {
        m_lActiveDialogId = NO_DIALOG;
    }
    poDialog->Deactivate();
    delete poDialog;
    return true;
}
} // namespace GUI
