/*
 * Implements a check box that is toggled by enter or set by the texts "1" and "0". Both ways end
 * in ChangeTo, which checks the state of the control and notifies the observers.
 */
#include "GUI/CheckBoxCtrlC.h"

namespace GUI
{
CheckBoxCtrlC::CheckBoxCtrlC(long lId, unsigned short unWidth, const StringC& strLabel, CtrlStateE eState)
    : BaseCtrlC(lId, strLabel), m_unWidth(unWidth)
{
    SetCtrlState(eState);
}

CheckBoxCtrlC::CheckBoxCtrlC(short nX, short nY, unsigned short unWidth, const StringC& strCaption)
    : BaseCtrlC(0, strCaption), m_unWidth(unWidth)
{
    // At 0, 0 the position is not set, so the box does not count as placed.
    if (nX != 0 || nY != 0)
    {
        SetPosition(nX, nY);
    }
}

StringC CheckBoxCtrlC::GetShownText() const
{
    return StringC(m_bChecked ? L"[x]" : L"[ ]");
}

bool CheckBoxCtrlC::OnEnter()
{
    return ChangeTo(!m_bChecked);
}

bool CheckBoxCtrlC::OnTextEntered(const StringC& strText)
{
    if (strText == StringC(L"1"))
    {
        return ChangeTo(true);
    }
    if (strText == StringC(L"0"))
    {
        return ChangeTo(false);
    }
    return false;
}

bool CheckBoxCtrlC::ChangeTo(bool bChecked)
{
    if (GetCtrlState() != CS_ReadWrite || IsGreyedOut())
    {
        return false;
    }
    // Setting the value it already has succeeds but sends no event: "1" on a checked box returns
    // true without EVT_Toggled.
    const bool bChanged = bChecked != m_bChecked;
    m_bChecked = bChecked;
    if (bChanged)
    {
        GetSubject().Notify(EVT_Toggled, GetId());
    }
    return true;
}
} // namespace GUI
