/*
 * Guards the input of a part: text reaches AcceptText only in the read-write state, and the part
 * is marked as modified once it is taken.
 */
#include "GUI/ComboLineInputC.h"

namespace GUI
{
bool ComboLineInputC::SetCtrlState(BaseCtrlC::CtrlStateE eState)
{
    switch (eState)
    {
    case BaseCtrlC::CS_ReadWrite:
    case BaseCtrlC::CS_FocusUnable:
    case BaseCtrlC::CS_Disabled:
        m_eState = eState;
        return true;
    }
    // A value outside the three states changes nothing.
    return false;
}

bool ComboLineInputC::TakeText(const StringC& strText)
{
    if (m_eState != BaseCtrlC::CS_ReadWrite || (strText.IsEmpty() && !IsEmptyAllowed()))
    {
        return false;
    }
    if (!AcceptText(strText))
    {
        return false;
    }
    SetUserModified(true);
    return true;
}
} // namespace GUI
