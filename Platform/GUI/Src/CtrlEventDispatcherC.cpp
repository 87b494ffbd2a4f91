/*
 * Attaches one observer to the subjects of a dialog's controls. Connect lets go of the former
 * dialog first, so a null dialog leaves it disconnected.
 */
#include "GUI/CtrlEventDispatcherC.h"

#include "GUI/StandardDialogC.h"
#include "GUI/TabbedDialogC.h"

namespace GUI
{
CtrlEventDispatcherC::~CtrlEventDispatcherC() { Disconnect(); }

bool CtrlEventDispatcherC::Connect(BaseDialogC* poDialog, ModelC* poModel)
{
    Disconnect();
    if (poDialog == nullptr)
    {
        return false;
    }
    m_poDialog = poDialog;
    m_poModel = poModel;
    Follow(poDialog);
    return true;
}

// Calls itself for the pages of a tabbed dialog, which may be tabbed too. A dialog neither tabbed
// nor standard attaches nothing.
void CtrlEventDispatcherC::Follow(BaseDialogC* poDialog)
{
    if (auto* poTabbed = dynamic_cast<TabbedDialogC*>(poDialog))
    {
        // A page controller hears its own page's lines.
        for (short n = 0; n < poTabbed->GetPageCount(); ++n)
        {
            if (poTabbed->GetPageController(n) == nullptr)
            {
                Follow(poTabbed->GetPage(n));
            }
        }
        return;
    }
    auto* poStandard = dynamic_cast<StandardDialogC*>(poDialog);
    for (size_t n = 0; poStandard != nullptr && n < poStandard->GetCtrlCount(); ++n)
    {
        OBS::SubjectC& oSubject = poStandard->GetCtrlAt(n)->GetSubject();
        // A subject met twice is attached once, so that one event is not heard twice.
        if (!IsAttachedTo(&oSubject))
        {
            oSubject.Attach(this);
        }
    }
}

void CtrlEventDispatcherC::Disconnect()
{
    DetachAll();
    m_poDialog = nullptr;
    m_poModel = nullptr;
}
} // namespace GUI
