#include "GUI/DialogModifierC.h"

#include "GUI/BaseCtrlC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
bool DialogModifierC::SetCtrlInvisible(BaseCtrlC* poCtrl, bool bInvisible)
{
    return Hide(poCtrl, bInvisible);
}

bool DialogModifierC::SetCtrlRemoved(BaseCtrlC* poCtrl, bool bRemoved)
{
    return Hide(poCtrl, bRemoved);
}

bool DialogModifierC::Hide(BaseCtrlC* poCtrl, bool bHidden)
{
    if (m_poDialog == nullptr || poCtrl == nullptr || m_poDialog->GetCtrl(poCtrl->GetId()) != poCtrl)
    {
        return false;
    }
    poCtrl->SetVisible(!bHidden);
    // A dialog whose focused line went, or that had none to focus, focuses the next one.
    if (m_poDialog->GetFocusCtrl() == nullptr)
    {
        m_poDialog->MoveFocus(true);
    }
    return true;
}
} // namespace GUI
