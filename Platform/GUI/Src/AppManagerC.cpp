#include "GUI/AppManagerC.h"
#include "GUI/MessageDialogC.h"

#include "GUI/ClockC.h"
#include "GUI/EventReceiverC.h"
#include "GUI/InfoMessage.h"

#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/BaseDialogC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ControllerC.h"
#include "GUI/ListMultiColCtrlC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <iterator>

namespace GUI
{
namespace
{
// Taken off the queue before it runs: the work may cancel its owner's work, itself among
// it. Apart from the dispatch, whose data events take the short way.
template <class QueueT>
[[gnu::noinline]] void RunFrontWork(QueueT& oQueue)
{
    auto oEvent = std::move(oQueue.front());
    oQueue.pop_front();
    oEvent.fnWork();
}

template <class TimedT>
[[gnu::noinline]] void RunFirstTimedWork(TimedT& oTimed)
{
    auto oEvent = std::move(oTimed.begin()->second);
    oTimed.erase(oTimed.begin());
    oEvent.fnWork();
}

// The line that has the focus on the page a screen shows (its shown tab's page); null when
// there is none.
BaseCtrlC* FocusOfShownPage(BaseDialogC* poScreen)
{
    auto* poPage = dynamic_cast<StandardDialogC*>(TabbedDialogC::GetShownDialog(poScreen));
    return poPage == nullptr ? nullptr : poPage->GetFocusCtrl();
}
} // namespace

[[gnu::hot]] AppManagerC& AppManagerC::Instance()
{
    static AppManagerC s_oManager;
    return s_oManager;
}

void AppManagerC::StartApplication(ApplicationC* poApplication, long lApplicationId)
{
    m_vpoApplications.push_back(poApplication);
    poApplication->Start(lApplicationId);
    Post(poApplication, [poApplication]() { poApplication->OnApplicationStarted(); });
}

ApplicationC* AppManagerC::GetApplication(long lApplicationId) const
{
    const auto it = std::find_if(m_vpoApplications.begin(), m_vpoApplications.end(),
                                 [lApplicationId](const ApplicationC* poApplication) { return poApplication->GetId() == lApplicationId; });
    return it == m_vpoApplications.end() ? nullptr : *it;
}

ApplicationC* AppManagerC::GetActiveApplication() const
{
    return m_vpoApplications.empty() ? nullptr : m_vpoApplications.back();
}

bool AppManagerC::IsRunning(long lApplicationId) const
{
    return std::any_of(m_vpoApplications.begin(), m_vpoApplications.end(), [lApplicationId](const ApplicationC* poApplication) {
        return poApplication->GetId() == lApplicationId && !poApplication->IsClosing();
    });
}

std::optional<long> AppManagerC::GetExitCode(long lApplicationId) const
{
    const auto it = m_exitCodes.find(lApplicationId);
    return it == m_exitCodes.end() ? std::nullopt : std::optional<long>(it->second);
}

void AppManagerC::EndApplication(ApplicationC* poApplication, long lExitCode)
{
    poApplication->OnApplicationExit();
    if (!poApplication->StoreApplConfig())
    {
        UTL_LOG(UTL::LOG_Error, "StoreApplConfig() failed for application %ld\n", poApplication->GetId());
    }
    poApplication->Deactivate(lExitCode);
    const long lApplicationId = poApplication->GetId();
    m_exitCodes[lApplicationId] = lExitCode;
    const auto it = std::find(m_vpoApplications.begin(), m_vpoApplications.end(), poApplication);
    // Only an application the framework took on is the framework's to delete.
    if (it != m_vpoApplications.end())
    {
        m_vpoApplications.erase(it);
        delete poApplication;
        if (ApplicationC* poBelow = GetActiveApplication())
        {
            poBelow->GetNotifier().Notify(ApplicationC::CMD_DataChanged, 0);
            // A command that ran as an application of its own has finished: the screens
            // that started it follow what it changed.
            m_oCommandSubject.Notify(lApplicationId, 0);
        }
    }
}

long AppManagerC::AskSystemShutdown()
{
    const bool bRefused = m_bRefuseShutdown;
    m_bRefuseShutdown = false;
    return bRefused ? 0 : 1;
}

void AppManagerC::ShutdownSystem()
{
    m_bSwitchedOff = true;
    for (ApplicationC* poApplication : m_vpoApplications)
    {
        Post(poApplication, [poApplication]() { poApplication->Close(EC_KEY_QUIT); });
    }
}

void AppManagerC::SwitchOn()
{
    m_bSwitchedOff = false;
    m_bRefuseShutdown = false;
}

void AppManagerC::AnnounceMeasSysChanged(long lParameter)
{
    for (ApplicationC* poApplication : m_vpoApplications)
    {
        Post(poApplication, [poApplication, lParameter]() { poApplication->OnMeasSysChanged(lParameter); });
    }
}

void AppManagerC::DeleteApplications()
{
    while (!m_vpoApplications.empty())
    {
        ApplicationC* poApplication = m_vpoApplications.back();
        m_vpoApplications.pop_back();
        delete poApplication;
    }
    m_events.clear();
    m_vHeldEvents.clear();
    m_timed.clear();
}

void AppManagerC::Post(const void* poOwner, std::function<void()> fnWork)
{
    (m_vHeldEvents.empty() ? m_events : m_vHeldEvents.back()).push_back({poOwner, std::move(fnWork)});
}

void AppManagerC::PostInput(const void* poOwner, std::function<void()> fnWork)
{
    m_events.push_back({poOwner, std::move(fnWork)});
}

void AppManagerC::PostInput(const void* poOwner, long lEventId)
{
    m_events.push_back({poOwner, std::function<void()>(), lEventId});
}

void AppManagerC::Cancel(const void* poOwner)
{
    const auto fnOwned = [poOwner](const EventS& oEvent) { return oEvent.poOwner == poOwner; };
    std::erase_if(m_events, fnOwned);
    for (std::deque<EventS>& oHeld : m_vHeldEvents)
    {
        std::erase_if(oHeld, fnOwned);
    }
    std::erase_if(m_timed, [poOwner](const auto& oEntry) { return oEntry.second.poOwner == poOwner; });
}

void AppManagerC::PostAt(const void* poOwner, int64_t llDueMs, std::function<void()> fnWork)
{
    m_timed.emplace(llDueMs, EventS{poOwner, std::move(fnWork)});
}

void AppManagerC::AdvanceClock(int64_t llMilliseconds)
{
    ClockC& oClock = ClockC::Instance();
    if (!oClock.IsVirtual())
    {
        // Real time moves on by itself; what has fallen due runs.
        DispatchEvents();
        return;
    }
    const int64_t llEnd = oClock.GetMilliseconds() + std::max<int64_t>(llMilliseconds, 0);
    DispatchEvents();
    while (!m_timed.empty() && m_timed.begin()->first <= llEnd)
    {
        oClock.Advance(std::max<int64_t>(m_timed.begin()->first - oClock.GetMilliseconds(), 0));
        DispatchEvents();
    }
    oClock.Advance(std::max<int64_t>(llEnd - oClock.GetMilliseconds(), 0));
    DispatchEvents();
}

[[gnu::hot]] void AppManagerC::DispatchEvents()
{
    const int64_t llNow = ClockC::Instance().GetMilliseconds();
    while (!m_timed.empty() && m_timed.begin()->first <= llNow) [[unlikely]]
    {
        RunFirstTimedWork(m_timed);
    }
    while (!m_events.empty())
    {
        EventS& oFront = m_events.front();
        if (oFront.fnWork)
        {
            RunFrontWork(m_events);
            continue;
        }
        const long lEventId = oFront.lEventId;
        m_events.pop_front();
        EventReceiverC::Deliver(lEventId);
    }
}

void AppManagerC::UpdateViews()
{
    ApplicationC* poApplication = GetActiveApplication();
    if (poApplication == nullptr || poApplication->IsClosing() || GetOpenMessageBox() != nullptr)
    {
        return;
    }
    // The path is taken first: a view's update may change what is active below it.
    std::vector<ControllerC*> vpoPath;
    for (ControllerC* poController = poApplication->GetActiveController();
         poController != nullptr && poController->IsActive(); poController = GetActiveChild(poController))
    {
        vpoPath.push_back(poController);
    }
    for (ControllerC* poController : vpoPath)
    {
        poController->UpdateView();
    }
    for (ControllerC* poController : vpoPath)
    {
        BaseDialogC* poDialog = poController->IsActive() ? poController->GetActiveDialog() : nullptr;
        if (poDialog != nullptr && poDialog->IsActive())
        {
            poDialog->OnWindowRefresh();
        }
    }
}

ControllerC* AppManagerC::GetDeepestController(const ApplicationC* poApplication)
{
    if (poApplication == nullptr)
    {
        return nullptr;
    }
    ControllerC* poDeepest = nullptr;
    ControllerC* poController = poApplication->GetActiveController();
    while (poController != nullptr && poController->IsActive())
    {
        poDeepest = poController;
        poController = GetActiveChild(poController);
    }
    return poDeepest;
}

BaseDialogC* AppManagerC::GetScreenDialog(const ControllerC* poController)
{
    if (poController == nullptr)
    {
        return nullptr;
    }
    // A page shows in its tabbed controller's dialog; a dialog of its own that is no tab
    // (a choice it asks for) takes the screen.
    const auto* poOwner = dynamic_cast<const ControllerC*>(poController->GetParent());
    BaseDialogC* poOwn = poController->GetActiveDialog();
    // A controller without a dialog (a positioning) works on its owner's screen.
    if (poOwn == nullptr && poOwner != nullptr)
    {
        return GetScreenDialog(poOwner);
    }
    BaseDialogC* poOwnerDialog = poOwner == nullptr || !poController->IsPage() ? nullptr : GetScreenDialog(poOwner);
    return poOwnerDialog != nullptr && TabbedDialogC::GetShownDialog(poOwnerDialog) == poOwn ? poOwnerDialog : poOwn;
}

ControllerC* AppManagerC::GetActiveChild(const ControllerC* poController)
{
    ControllerC* poChild = poController->GetActiveController();
    if (poChild != nullptr && poChild->IsActive())
    {
        return poChild;
    }
    // A box's chooser hangs below the box, which is no node of the tree: it is reached
    // through the focused line of the screen it opened from.
    const auto* poLine = dynamic_cast<const ComboLineCtrlC*>(FocusOfShownPage(GetScreenDialog(poController)));
    // A line that runs a chooser of its own (a point line's list) is the host itself.
    const auto* poHost = dynamic_cast<const AppBaseC*>(poLine);
    if (poHost == nullptr && poLine != nullptr)
    {
        poHost = dynamic_cast<const AppBaseC*>(poLine->GetComboBoxInputCtrl());
    }
    ControllerC* poChooser = poHost == nullptr ? nullptr : poHost->GetActiveController();
    return poChooser != nullptr && poChooser->IsActive() ? poChooser : nullptr;
}

bool AppManagerC::ResolveFunctionKey(const ApplicationC* poApplication, unsigned short unIndex, FKeyDef& oDef,
                                     FunctionKeyEventI*& poReceiver)
{
    ControllerC* poController = GetDeepestController(poApplication);
    BaseDialogC* poDialog = GetScreenDialog(poController);
    // The focused line's own keys (a point line's list key) come before its page's.
    BaseCtrlC* poFocus = FocusOfShownPage(poDialog);
    const auto* poLineKeys = dynamic_cast<const FunctionKeyI*>(poFocus);
    auto* poLineReceiver = dynamic_cast<FunctionKeyEventI*>(poFocus);
    if (poLineKeys != nullptr && poLineReceiver != nullptr && poLineKeys->GetFunctionKey(unIndex, oDef))
    {
        poReceiver = oDef.poReceiver != nullptr ? oDef.poReceiver : poLineReceiver;
        return true;
    }
    // A tabbed dialog's shown page comes before the tabbed dialog itself.
    for (BaseDialogC* poStep : {TabbedDialogC::GetShownDialog(poDialog), poDialog})
    {
        if (poStep != nullptr && poStep->GetFunctionKey(unIndex, oDef))
        {
            poReceiver = oDef.poReceiver != nullptr ? oDef.poReceiver : poStep;
            return true;
        }
    }
    for (AppBaseC* poNode = poController; poNode != nullptr;)
    {
        ControllerC* poStep = static_cast<ControllerC*>(poNode);
        if (poStep->GetFunctionKey(unIndex, oDef))
        {
            poReceiver = oDef.poReceiver != nullptr ? oDef.poReceiver : poStep;
            return true;
        }
        // A controller that shows a screen of its own ends the search: its parent's keys
        // belong to the screen below it and must not act on what this one shows. A page
        // and a controller without a dialog show their owner's screen and take its keys.
        const bool bOwnsScreen = !poStep->IsPage() && poStep->GetActiveDialog() != nullptr;
        AppBaseC* poParent = poStep->GetParent();
        poNode = bOwnsScreen || poParent == poApplication ? nullptr : poParent;
    }
    if (poApplication != nullptr && poApplication->GetFunctionKey(unIndex, oDef))
    {
        poReceiver = oDef.poReceiver != nullptr ? oDef.poReceiver
                                                : static_cast<FunctionKeyEventI*>(const_cast<ApplicationC*>(poApplication));
        return true;
    }
    return false;
}

bool AppManagerC::PressKey(const KeyC& oKey)
{
    ClearInfoMessage();
    ApplicationC* poApplication = GetActiveApplication();
    if (poApplication == nullptr || poApplication->IsClosing())
    {
        return false;
    }
    ControllerC* poController = GetDeepestController(poApplication);
    BaseDialogC* poActive = GetScreenDialog(poController);
    auto* poTabbed = dynamic_cast<TabbedDialogC*>(poActive);
    auto* poDialog = dynamic_cast<StandardDialogC*>(TabbedDialogC::GetShownDialog(poActive));
    BaseCtrlC* poFocus = poDialog == nullptr ? nullptr : poDialog->GetFocusCtrl();
    switch (oKey.GetKind())
    {
    case KeyC::KEY_Function:
    {
        FKeyDef oDef;
        FunctionKeyEventI* poReceiver = nullptr;
        if (!ResolveFunctionKey(poApplication, oKey.GetFunctionIndex(), oDef, poReceiver) || !oDef.bEnabled)
        {
            return false;
        }
        if (poTabbed != nullptr)
        {
            poTabbed->OnInputEvent(oKey.GetKind(), 1);
        }
        poReceiver->DispatchFunctionKey(oKey.GetFunctionIndex());
        return true;
    }
    case KeyC::KEY_Esc:
        // Back is the framework's default handling: the screen shown ends with EC_KEY_ESC
        // unless its controller keeps it.
        return poController != nullptr ? poController->RequestClose(EC_KEY_ESC) : poApplication->Close(EC_KEY_ESC);
    case KeyC::KEY_Up:
    case KeyC::KEY_Down:
        if (poDialog == nullptr)
        {
            return false;
        }
        if (poTabbed != nullptr)
        {
            poTabbed->OnInputEvent(oKey.GetKind(), 1);
        }
        // In a table the keys move the current row; the focus stays on it.
        if (auto* poTable = dynamic_cast<ListMultiColCtrlC*>(poFocus))
        {
            return poTable->MoveSelection(oKey.GetKind() == KeyC::KEY_Down);
        }
        poDialog->MoveFocus(oKey.GetKind() == KeyC::KEY_Down);
        return true;
    case KeyC::KEY_Enter:
        if (poTabbed != nullptr && poFocus != nullptr)
        {
            poTabbed->OnInputEvent(oKey.GetKind(), 1);
        }
        return poFocus != nullptr && poFocus->OnEnter();
    case KeyC::KEY_Left:
    case KeyC::KEY_Right:
        // On a tabbed screen the keys change the page; there is no page before the first
        // or after the last.
        if (poTabbed != nullptr)
        {
            poTabbed->OnInputEvent(oKey.GetKind(), 1);
            return poTabbed->SetActivePage(
                static_cast<short>(poTabbed->GetActivePageIndex() + (oKey.GetKind() == KeyC::KEY_Right ? 1 : -1)));
        }
        return poFocus != nullptr && poFocus->OnLeftRight(oKey.GetKind() == KeyC::KEY_Right);
    case KeyC::KEY_Text:
    case KeyC::KEY_Select:
        if (poFocus == nullptr)
        {
            return false;
        }
        if (poTabbed != nullptr)
        {
            poTabbed->OnInputEvent2();
        }
        return oKey.GetKind() == KeyC::KEY_Text ? poFocus->OnTextEntered(oKey.GetText())
                                                : poFocus->OnSelectKey(oKey.GetEntryId());
    }
    return false;
}

std::optional<KeyC> AppManagerC::RunModal(const MessageDialogC& oBox)
{
    if (!m_fnModalAnswer)
    {
        SetFatalError("a message box opened and nothing can answer it");
        return std::nullopt;
    }
    m_vpoOpenBoxes.push_back(&oBox);
    m_vHeldEvents.emplace_back();
    std::optional<KeyC> oAnswer = m_fnModalAnswer(oBox);
    m_vpoOpenBoxes.pop_back();
    // What waited for the box is queued once it has gone, in its order.
    std::deque<EventS> oHeld = std::move(m_vHeldEvents.back());
    m_vHeldEvents.pop_back();
    std::deque<EventS>& oQueue = m_vHeldEvents.empty() ? m_events : m_vHeldEvents.back();
    std::move(oHeld.begin(), oHeld.end(), std::back_inserter(oQueue));
    if (!oAnswer && !oBox.IsClosed())
    {
        SetFatalError("a message box opened and no answer was left");
    }
    return oAnswer;
}

const MessageDialogC* AppManagerC::GetOpenMessageBox() const
{
    return m_vpoOpenBoxes.empty() ? nullptr : m_vpoOpenBoxes.back();
}

void AppManagerC::SetFatalError(const std::string& strError)
{
    if (m_strFatalError.empty())
    {
        m_strFatalError = strError;
    }
}
void AppManagerC::SetLandscapeDisplay(bool bLandscape)
{
    if (m_bLandscapeDisplay != bLandscape)
    {
        m_bLandscapeDisplay = bLandscape;
        m_oApplicationSubject.Notify(EVT_DisplayChanged, bLandscape ? 1 : 0);
    }
}

void AppManagerC::GetClientRect(short& nLeft, short& nTop, short& nRight, short& nBottom) const
{
    // A VGA display, 640 by 480 pixels, less the title and the function-key bar.
    nLeft = 0;
    nTop = 0;
    nRight = m_bLandscapeDisplay ? 639 : 479;
    nBottom = m_bLandscapeDisplay ? 399 : 559;
}
void AppManagerC::Broadcast(const std::string& strEvent, short nClass, const std::wstring& strParameter)
{
    // A listener may remove itself while it hears the event.
    const std::map<long, BroadcastListenerT> mapListeners = m_mapBroadcastListeners;
    for (const auto& [lId, fnListener] : mapListeners)
    {
        fnListener(strEvent, nClass, strParameter);
    }
}

long AppManagerC::AddBroadcastListener(BroadcastListenerT fnListener)
{
    const long lId = m_lNextBroadcastListener++;
    m_mapBroadcastListeners.emplace(lId, std::move(fnListener));
    return lId;
}

void AppManagerC::RemoveBroadcastListener(long lListener) { m_mapBroadcastListeners.erase(lListener); }
} // namespace GUI
