#pragma once
#include "Common/StringC.h"
#include "GUI/FunctionKeyEventI.h"
#include "GUI/FunctionKeyI.h"

namespace GUI
{
class ControllerC;

// A page of a controller: title, dialog number, help id and its own function keys.
// Virtual operations in the platform's order: destructor, Refresh, Close,
// OnDialogCreated, OnDialogActivated, OnDialogDeactivated, UpdateCtrls, StoreCtrls,
// OnGetFocus, OnLoseFocus, ShowCtrls, OnKey.
class BaseDialogC : public FunctionKeyEventI, public FunctionKeyI
{
public:
    BaseDialogC() = default;
    BaseDialogC(const BaseDialogC&) = delete;
    BaseDialogC& operator=(const BaseDialogC&) = delete;
    ~BaseDialogC() override;

    // Shows the controls' values again.
    virtual void Refresh() { UpdateCtrls(); }
    // Ends the dialog: its controller's OnActiveDialogClosed runs from the event queue.
    virtual bool Close(long lExitCode, long lArgument = 0);
    virtual void OnDialogCreated() {}
    // The default shows the model's values (UpdateCtrls).
    virtual void OnDialogActivated() { UpdateCtrls(); }
    virtual void OnDialogDeactivated() {}
    virtual void UpdateCtrls() {}
    virtual void StoreCtrls() {}
    // The dialog's window gets the input focus again (after it was activated), or loses it
    // (before it is deactivated).
    virtual void OnGetFocus() {}
    virtual void OnLoseFocus() {}
    // The framework draws the dialog's window anew: once after every command while the
    // dialog is shown, after its controllers' UpdateView.
    virtual void OnWindowRefresh() {}
    // A key of the keyboard by its code, one that is no function or navigation key, handed
    // to the dialog shown; lValue 1 for a press (0 for a release). A dialog that takes the
    // key answers non-zero; the default takes none.
    virtual int OnKey(long lKey, long lValue) { return 0; }

    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    const StringC& GetTitle() const { return m_strTitle; }
    void SetDialogNumber(long lNumber) { m_lDialogNumber = lNumber; }
    long GetDialogNumber() const { return m_lDialogNumber; }
    // The identifier by which a tabbed dialog finds the page (TabbedDialogC::GetDialogForId);
    // 0 for none.
    void SetPageId(long lPageId) { m_lPageId = lPageId; }
    long GetPageId() const { return m_lPageId; }
    // The help topic of the dialog, and the place within it (0 its start).
    void SetHelpId(long lHelpId, long lHelpContext = 0)
    {
        m_lHelpId = lHelpId;
        m_lHelpContext = lHelpContext;
    }
    long GetHelpId() const { return m_lHelpId; }
    long GetHelpContext() const { return m_lHelpContext; }
    // While the dialog rearranges its lines it is not redrawn; the calls nest.
    void SuspendRedraw() { ++m_nRedrawSuspended; }
    // False when the redraw was not suspended.
    bool ResumeRedraw();
    bool IsRedrawSuspended() const { return m_nRedrawSuspended > 0; }
    // The line of text under the title for short notes to the user.
    void SetMessageLine(const StringC& strMessage) { m_strMessage = strMessage; }
    const StringC& GetMessageLine() const { return m_strMessage; }

    ControllerC* GetController() const { return m_poController; }
    long GetId() const { return m_lId; }
    // The exit code of the controller whose end took the dialog off the screen, as its
    // OnDialogDeactivated may ask; 0 while it is shown and when a page change hid it.
    long GetExitCode() const { return m_lExitCode; }
    bool IsActive() const { return m_bActive; }

protected:
    // The dialog came onto the screen (before OnDialogActivated) or left it (after
    // OnDialogDeactivated): its lines hear of it.
    virtual void ShowCtrls(bool bShown) {}

private:
    friend class ControllerC;
    friend class TabbedDialogC;
    void Attach(ControllerC* poController, long lId);
    void Activate();
    void Deactivate();

    ControllerC* m_poController = nullptr;
    long m_lId = 0;
    bool m_bActive = false;
    StringC m_strTitle;
    StringC m_strMessage;
    long m_lDialogNumber = -1;
    long m_lPageId = 0;
    long m_lHelpId = -1;
    long m_lHelpContext = 0;
    long m_lExitCode = 0;
    int m_nRedrawSuspended = 0;
};
} // namespace GUI
