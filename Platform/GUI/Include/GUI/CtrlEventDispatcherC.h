#pragma once
#include "OBS/SubjectC.h"

#include <vector>

namespace GUI
{
class BaseDialogC;
class ModelC;

// Collects the line events of a dialog bound to a model, a tabbed dialog's pages all
// together, and announces each on one subject as (event, line id): a controller follows
// one subject however many pages it shows.
class CtrlEventDispatcherC : public OBS::CommandC
{
public:
    CtrlEventDispatcherC() = default;
    ~CtrlEventDispatcherC() override;

    // Follows the lines the dialog has now (every page a tabbed dialog owns, not those of
    // its page controllers); a dialog connected before is let go. False, and nothing
    // followed, for a null dialog.
    bool Connect(BaseDialogC* poDialog, ModelC* poModel);
    void Disconnect();
    BaseDialogC* GetDialog() const { return m_poDialog; }
    ModelC* GetModel() const { return m_poModel; }
    OBS::SubjectC& GetChangeSubject() { return m_oChangeSubject; }

    void Execute(long lEventId, long lArgument) override { m_oChangeSubject.Notify(lEventId, lArgument); }

private:
    void Follow(BaseDialogC* poDialog);

    BaseDialogC* m_poDialog = nullptr;
    ModelC* m_poModel = nullptr;
    OBS::SubjectC m_oChangeSubject;
};
} // namespace GUI
