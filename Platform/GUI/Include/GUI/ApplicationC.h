#pragma once
#include "GUI/AppBaseC.h"
#include "GUI/FunctionKeyEventI.h"
#include "GUI/FunctionKeyI.h"

#include "GUI/ActivateListenerI.h"
#include "OBS/SubjectC.h"

#include <memory>
#include <vector>

namespace GUI
{

// The root of an application's controller tree. The framework owns a started
// application and deletes it when it has closed. Virtual operations keep the
// platform's order: destructor (slot 0), OnActiveControllerClosed (slot 4), Start
// (slot 10), Close (slot 15).
class ApplicationC : public AppBaseC, public FunctionKeyEventI, public FunctionKeyI
{
public:
    // Told on the application's notifier (command, 0) when an application started on top
    // of it has ended: what that one did to the jobs may show in lists built before.
    static constexpr long CMD_DataChanged = 600;

    ApplicationC() = default;
    ~ApplicationC() override;

    // The default ends the application with the closed controller's exit code.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Called by the framework when it takes the application on: the application and its
    // active controller become active.
    virtual void Start(long lApplicationId);
    // Asked by the framework when the application ends, before it is deactivated: the
    // application keeps its configuration where it belongs. False when it could not.
    virtual bool StoreApplConfig() { return true; }
    // Ends the application with an exit code; it is deactivated and deleted from the
    // event queue. False when a close is already pending.
    virtual bool Close(long lExitCode);
    // The same once the application lets the user quit (OnQuitRequest) when bConfirm is set;
    // false, the application going on, when it does not.
    bool Close(long lExitCode, bool bConfirm) { return (!bConfirm || OnQuitRequest()) && Close(lExitCode); }
    // Whether the application may quit now; the default lets it.
    virtual bool OnQuitRequest() { return true; }
    // Queued by the framework after Start: work that needs the application running.
    virtual void OnApplicationStarted() {}
    // Called by the framework as the application ends, before it keeps its configuration.
    virtual void OnApplicationExit() {}
    // Called by the framework after the measuring system changed (its parameter: what
    // changed, the framework's); the default does nothing.
    virtual void OnMeasSysChanged(long lParameter) {}

    // The application keeps the listener and deletes it with itself.
    void AddActivateListener(ActivateListenerI* poListener);

    ApplicationC* GetApplication() const override { return const_cast<ApplicationC*>(this); }
    // The commands the framework sends to the running application.
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    long GetId() const { return m_lApplicationId; }
    // Whether this is the application of that id and it is the one in front.
    bool IsActive(long lApplicationId) const { return IsActive() && m_lApplicationId == lApplicationId; }
    using AppBaseC::IsActive;
    bool IsClosing() const { return m_bClosing; }

private:
    friend class AppManagerC;
    void Activate();
    void Deactivate(long lExitCode);

    long m_lApplicationId = 0;
    bool m_bClosing = false;
    std::vector<std::unique_ptr<ActivateListenerI>> m_vpoListeners;
    OBS::SubjectC m_oNotifier;
};
} // namespace GUI
