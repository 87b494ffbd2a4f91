#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

#include <memory>

namespace GUI
{
class GModelC;
class StandardDialogC;
class UserEventHandlerC;

// A controller over a typed model (GModelC): what the user changes on a line of its
// dialogs reaches OnCtrlValueChanged (event, line id), so that the controller writes the
// model and reacts at once instead of waiting for the dialog to close.
class GControllerC : public ControllerC
{
public:
    GControllerC();
    ~GControllerC() override;

    // The typed model, null while the controller has none (or another kind of model).
    GModelC* GetGModel() const;
    // A line of a dialog of the controller announced an event (EVT_ChoiceChanged, ...).
    virtual void OnCtrlValueChanged(long lEventId, long lLineId) {}
    // The handler hears every line event of the controller's dialogs after
    // OnCtrlValueChanged; the controller owns it from then on (a null one lets the
    // handler before go). False for a null handler.
    bool SetUserEventHandler(UserEventHandlerC* poHandler);
    UserEventHandlerC* GetUserEventHandler() const { return m_poUserEventHandler.get(); }

    // The lines of the active dialog are followed from every activation on, so that
    // lines a dialog adds later are followed too.
    void OnControllerActivated() override;
    // A dialog made active while the controller is (SetActiveDialog) is followed from then on.
    void FollowActiveDialog();

private:
    void FollowLines(StandardDialogC& oDialog);
    void OnLineEvent(long lEventId, long lLineId);

    OBS::MemberCommandC<GControllerC> m_oLineObserver;
    std::unique_ptr<UserEventHandlerC> m_poUserEventHandler;
};
} // namespace GUI
