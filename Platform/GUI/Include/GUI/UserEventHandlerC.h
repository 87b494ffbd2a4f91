#pragma once
#include "OBS/SubjectC.h"

namespace GUI
{
class BaseCtrlC;
class BaseDialogC;
class ComboLineCtrlC;
class ControllerC;
class CtrlEventDispatcherC;
class ModelC;

// Handles the line events of a controller's pages as (event, line id), where a line's id
// names the model item it stands for. It reaches the controller's model and the lines of
// the dialog it serves by id; connected to a dispatcher it hears that dispatcher's events.
class UserEventHandlerC : public OBS::CommandC
{
public:
    UserEventHandlerC() = default;
    UserEventHandlerC(const UserEventHandlerC&) = delete;
    UserEventHandlerC& operator=(const UserEventHandlerC&) = delete;
    ~UserEventHandlerC() override;

    virtual void OnUserEvent(long lEvent, unsigned long ulCtrlId) = 0;
    // Serves the controller; with a dispatcher, its lines are the dispatcher's dialog and
    // its events reach OnUserEvent. A handler connected before is let go of its dispatcher.
    virtual void Connect(ControllerC* poController, CtrlEventDispatcherC* poDispatcher = nullptr);

    ControllerC* GetController() const { return m_poController; }
    // The controller's model, null while there is none.
    ModelC* GetModel() const;
    // The line with that id (its low 16 bits) on the dialog served, any page of a tabbed
    // one; null when there is none.
    BaseCtrlC* GetCtrl(unsigned long ulCtrlId) const;
    // The same line when it is a combo line, else null.
    ComboLineCtrlC* GetComboLineCtrl(unsigned long ulCtrlId) const;

    // The page shown shows its model's values again; what its lines announce meanwhile is
    // no change by the user and reaches no handler.
    void RefreshShownPage();
    bool IsRefreshing() const { return m_bRefreshing; }

    void Execute(long lEventId, long lArgument) override
    {
        if (!m_bRefreshing)
        {
            OnUserEvent(lEventId, static_cast<unsigned long>(lArgument));
        }
    }

private:
    BaseDialogC* GetServedDialog() const;

    ControllerC* m_poController = nullptr;
    CtrlEventDispatcherC* m_poDispatcher = nullptr;
    bool m_bRefreshing = false;
};
} // namespace GUI
