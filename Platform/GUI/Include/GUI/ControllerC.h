#pragma once
#include "Common/StringC.h"
#include "GUI/ActivateListenerI.h"
#include "GUI/AppBaseC.h"
#include "GUI/FunctionKeyEventI.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/ModelHandlerC.h"

#include <map>
#include <memory>

namespace GUI
{
class BaseDialogC;

// A screen of an application: owns its dialogs (one of them active) and its
// sub-controllers, shares its model through the model handler, and ends with Close,
// after which its parent's OnActiveControllerClosed runs from the event queue.
// Virtual operations keep the platform's order: destructor, OnActiveDialogClosed,
// Close, GetActiveDialogId, OnActiveControllerClosed (slot 4, from AppBaseC), UpdateView, Setup,
// OnControllerActivated, OnControllerDeactivated, OnControllerEvent, TestControllerFlags.
// A controller marked as a page is the page of a tabbed controller: its active dialog is
// shown as a tab of the tabbed controller's dialog, and it ends with its tabbed controller.
class ControllerC : public AppBaseC, public ModelHandlerC, public FunctionKeyEventI, public FunctionKeyI
{
public:
    static constexpr long NO_DIALOG = -1;
    // Flags of a controller: a screen of its own, or a page of a tabbed controller.
    static constexpr unsigned long CF_Screen = 1;
    static constexpr unsigned long CF_Page = 2;

    ControllerC() = default;
    ~ControllerC() override;

    // The active dialog closed with an exit code; the default closes the controller
    // with the same code.
    virtual void OnActiveDialogClosed(long lExitCode);
    // Ends the controller: it is deactivated at once and its parent is told through
    // the event queue. False when it is not in a tree or already closing.
    virtual bool Close(long lExitCode);
    // The user's request to end the screen: a page asks its tabbed controller; the
    // controller ends when OnControllerEvent (true) lets it. False when nothing could
    // take the request.
    bool RequestClose(long lExitCode);
    virtual long GetActiveDialogId() const { return m_lActiveDialogId; }
    // Brings what the controller shows up to date with its model. The framework calls it
    // once after every command on each controller of the screen about to be shown, from
    // the application's down to the active page, so that a view follows changes made
    // elsewhere without every changer knowing it.
    virtual void UpdateView() {}
    // Runs once, before the controller is first activated.
    virtual void Setup() {}
    // The default activates the active dialog and the active sub-controller.
    virtual void OnControllerActivated();
    virtual void OnControllerDeactivated(long lExitCode);
    // Whether the controller may end: asked with true when the user asks it to end (the
    // back key), with false otherwise. A controller that answers false stays.
    virtual bool OnControllerEvent(bool bCloseRequest) { return true; }
    // Whether the controller carries the flag (CF_Page once it was marked as a page).
    virtual bool TestControllerFlags(unsigned long ulFlag) const { return (m_ulFlags & ulFlag) != 0; }

    // Makes the controller a page of the tabbed controller it is added to (AddPage).
    void MarkAsPage() { m_ulFlags |= CF_Page; }
    bool IsPage() const { return TestControllerFlags(CF_Page); }
    // Gets a controller ready to be shown before it is made active: it is set up then,
    // if it was not yet, so that what it prepares in Setup is there at once.
    void PrepareActivation();

    // Registers a dialog under an id (the controller owns it, also when refused);
    // false for a null dialog or a taken id.
    bool AddDialog(long lId, BaseDialogC* poDialog, bool bActivate = false);
    bool SetActiveDialog(long lId, bool bUpdate = true);
    BaseDialogC* GetDialog(long lId) const;
    BaseDialogC* GetActiveDialog() const { return GetDialog(m_lActiveDialogId); }
    bool RemoveDialog(long lId);

    // Told whenever the controller becomes active or inactive (a lock of the measuring
    // system while the controller runs); owned from then on.
    void SetActivateListener(ActivateListenerI* poListener) { m_poActivateListener.reset(poListener); }
    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    const StringC& GetTitle() const { return m_strTitle; }
    // The text module of the controller's texts.
    void SetApplType(long lApplType) { m_lApplType = lApplType; }
    long GetApplType() const { return m_lApplType; }

    ApplicationC* GetApplication() const override;
    AppBaseC* GetParent() const { return m_poParent; }
    long GetId() const { return m_lId; }
    bool IsClosing() const { return m_bClosing; }

    // The default parent handling: remove the closed child and show this controller again.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;

private:
    friend class AppBaseC;
    void Attach(AppBaseC* poParent, long lId);
    void Activate();
    void Deactivate(long lExitCode);

    AppBaseC* m_poParent = nullptr;
    long m_lId = 0;
    unsigned long m_ulFlags = 0;
    bool m_bSetupDone = false;
    bool m_bClosing = false;
    std::map<long, BaseDialogC*> m_dialogs;
    long m_lActiveDialogId = NO_DIALOG;
    StringC m_strTitle;
    long m_lApplType = 0;
    std::unique_ptr<ActivateListenerI> m_poActivateListener;
};
} // namespace GUI
