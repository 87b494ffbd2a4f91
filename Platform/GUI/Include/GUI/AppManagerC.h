#pragma once
#include "GUI/KeyC.h"
#include "OBS/SubjectC.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace GUI
{
class ApplicationC;
class BaseDialogC;
class ControllerC;
class FunctionKeyEventI;
class MessageDialogC;
struct FKeyDef;

// The framework's GUI thread: the running applications, the event queue through which
// everything that happens "later" is delivered (never re-entrantly), the key routing,
// and the answers of modal message boxes.
class AppManagerC
{
public:
    // Answers an open message box with a key; empty when no answer is left.
    using ModalAnswerT = std::function<std::optional<KeyC>(const MessageDialogC&)>;

    static AppManagerC& Instance();

    // Takes a started application on; it is owned by the framework from then on.
    void StartApplication(ApplicationC* poApplication, long lApplicationId);
    // The application that receives the keys (the last started that still runs).
    ApplicationC* GetActiveApplication() const;
    // The running application of that id, in front or not; null when none runs.
    ApplicationC* GetApplication(long lApplicationId) const;
    bool HasRunningApplication() const { return !m_vpoApplications.empty(); }
    // Whether an application of that id runs (and has not asked to close).
    bool IsRunning(long lApplicationId) const;
    // Exit code of the last application that ended with this id; empty while none did.
    std::optional<long> GetExitCode(long lApplicationId) const;
    // Ends every running application (the host's shutdown); none of them is told.
    void DeleteApplications();

    // Queues work for later. The owner names the object the work belongs to, so that it
    // can be dropped when the owner is deleted first. Work queued while a message box is
    // open waits until the box's modal run has returned.
    void Post(const void* poOwner, std::function<void()> fnWork);
    // The same for input from outside (a port's data): it comes also while a box is open,
    // and the program may close the box in it.
    void PostInput(const void* poOwner, std::function<void()> fnWork);
    // The same for a source's event (a port's data): when its turn comes, the event id is
    // delivered to its receivers (EventReceiverC::Deliver).
    void PostInput(const void* poOwner, long lEventId);
    // Cancels the owner's queued and timed work.
    void Cancel(const void* poOwner);
    // Queues work for when the clock reaches a time (ms of ClockC::GetMilliseconds);
    // work falling due at one time runs in the order it was posted.
    void PostAt(const void* poOwner, int64_t llDueMs, std::function<void()> fnWork);
    // Runs the timed work that has fallen due, then queued work in order until the queue
    // is empty (work may queue more).
    void DispatchEvents();
    // Moves the clock on by that many milliseconds: timed work falling due meanwhile runs
    // at its own time, each followed by the work it queued.
    void AdvanceClock(int64_t llMilliseconds);
    size_t GetPendingEventCount() const { return m_events.size(); }
    size_t GetTimedEventCount() const { return m_timed.size(); }

    // Ends a command: the controllers of the screen about to be shown update their views
    // (UpdateView), the application's first. Nothing while a message box is open: the box
    // is what is shown, and the screen below it is in the middle of a command.
    void UpdateViews();
    // Routes a key to the active application; false when nothing took it.
    bool PressKey(const KeyC& oKey);
    // The active controller deepest in the application's tree (null when none is active).
    static ControllerC* GetDeepestController(const ApplicationC* poApplication);
    // The dialog a controller's screen shows: a page controller shows its tabbed
    // controller's dialog (with its own dialog as the tab), any other its active dialog.
    static BaseDialogC* GetScreenDialog(const ControllerC* poController);
    // The controller below one on the way to the deepest: its active child while that is
    // active, else the chooser that the focused combo box of its shown dialog runs while
    // it is open; null when there is none.
    static ControllerC* GetActiveChild(const ControllerC* poController);
    // The key shown in a slot: the active dialog's own key wins over its controller's,
    // a controller's over its parents', and those over the application's. The receiver
    // is the definition's, else the owner of the key.
    static bool ResolveFunctionKey(const ApplicationC* poApplication, unsigned short unIndex, FKeyDef& oDef,
                                   FunctionKeyEventI*& poReceiver);

    void SetModalAnswer(ModalAnswerT fnAnswer) { m_fnModalAnswer = std::move(fnAnswer); }
    // Shows a box and waits for its answer; the box is the open box meanwhile.
    std::optional<KeyC> RunModal(const MessageDialogC& oBox);
    const MessageDialogC* GetOpenMessageBox() const;

    // The display the dialogs are drawn on: wider than high (landscape, the default) or
    // not. A change is announced on the application subject with EVT_DisplayChanged.
    static constexpr long EVT_DisplayChanged = 15;
    bool IsLandscapeDisplay() const { return m_bLandscapeDisplay; }
    void SetLandscapeDisplay(bool bLandscape);
    // The area a dialog has on the display between its title and the function keys, in
    // pixels, the right and bottom ones included.
    void GetClientRect(short& nLeft, short& nTop, short& nRight, short& nBottom) const;
    // Events of the framework that every application may follow.
    OBS::SubjectC& GetApplicationSubject() { return m_oApplicationSubject; }
    // The commands the framework ran by number (command id, 0), for the screens that
    // follow what a command changed.
    OBS::SubjectC& GetCommandSubject() { return m_oCommandSubject; }
    // Named framework events broadcast to whoever listens (event name, event class and
    // parameter text), e.g. "POINT_STORED" once a point is in the job.
    using BroadcastListenerT = std::function<void(const std::string&, short, const std::wstring&)>;
    void Broadcast(const std::string& strEvent, short nClass, const std::wstring& strParameter);
    // The framework's event 6, sent once stored changes of a point are in the job, so that
    // lists and maps of the job's points read them again.
    static constexpr const char* EVENT_POINT_STORED = "POINT_STORED";
    static constexpr short EVENT_CLASS_POINT_STORED = 6;
    void BroadcastPointStored() { Broadcast(EVENT_POINT_STORED, EVENT_CLASS_POINT_STORED, std::wstring()); }
    // Answers the listener's id for RemoveBroadcastListener.
    long AddBroadcastListener(BroadcastListenerT fnListener);
    void RemoveBroadcastListener(long lListener);

    // The controller's own shutdown. Asked first: 1 when it agrees, 0 when it refuses (once
    // after RefuseNextSystemShutdown). Told: every running application is closed with
    // EC_KEY_QUIT from the event queue, and the controller is switched off.
    long AskSystemShutdown();
    void RefuseNextSystemShutdown() { m_bRefuseShutdown = true; }
    void ShutdownSystem();
    bool IsSwitchedOff() const { return m_bSwitchedOff; }
    // Switched on again, agreeing to the next shutdown (a test's fresh start).
    void SwitchOn();
    // The measuring system changed under the applications (another sensor, another
    // station set-up): each running application hears of it from the event queue.
    void AnnounceMeasSysChanged(long lParameter);

    // A failure of the run that the host must report with a non-zero exit.
    void SetFatalError(const std::string& strError);
    const std::string& GetFatalError() const { return m_strFatalError; }
    void ClearFatalError() { m_strFatalError.clear(); }

private:
    friend class ApplicationC;
    AppManagerC() = default;
    void EndApplication(ApplicationC* poApplication, long lExitCode);

    // Work, or without work the event id delivered: a device's data event is a record of
    // its own rather than a callable object.
    struct EventS
    {
        const void* poOwner;
        std::function<void()> fnWork;
        long lEventId = 0;
    };
    std::vector<ApplicationC*> m_vpoApplications;
    std::map<long, long> m_exitCodes;
    std::deque<EventS> m_events;
    // The work queued while each open box runs, the innermost box's last.
    std::vector<std::deque<EventS>> m_vHeldEvents;
    // Timed work by due time, then by the order of posting.
    std::multimap<int64_t, EventS> m_timed;
    ModalAnswerT m_fnModalAnswer;
    std::vector<const MessageDialogC*> m_vpoOpenBoxes;
    std::string m_strFatalError;
    bool m_bLandscapeDisplay = true;
    bool m_bRefuseShutdown = false;
    bool m_bSwitchedOff = false;
    OBS::SubjectC m_oApplicationSubject;
    OBS::SubjectC m_oCommandSubject;
    std::map<long, BroadcastListenerT> m_mapBroadcastListeners;
    long m_lNextBroadcastListener = 1;
};
} // namespace GUI
