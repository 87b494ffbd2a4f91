/*
 * Holds the place, label and text of a control; entered text is reported through its subject, and
 * focus is asked of its parent.
 */
#include "GUI/BaseCtrlC.h"

#include "GUI/StandardDialogC.h"

namespace GUI
{
BaseCtrlC::BaseCtrlC(long lId, const StringC& strLabel) : m_lId(lId), m_strLabel(strLabel)
{
}

bool BaseCtrlC::SetPosition(short nX, short nY)
{
    // A refused position leaves the old one and m_bPlaced as they were.
    if (nX < 0 || nY < 0)
    {
        return false;
    }
    m_nPosX = nX;
    m_nPosY = nY;
    m_bPlaced = true;
    return true;
}

bool BaseCtrlC::OnTextEntered(const StringC& strText)
{
    if (m_eState != CS_ReadWrite || m_bGreyedOut)
    {
        return false;
    }
    m_strText = strText;
    m_oSubject.Notify(EVT_ValueEntered, m_lId);
    return true;
}
bool BaseCtrlC::SetFocus()
{
    return m_poParent != nullptr && m_poParent->SetFocus(m_lId);
}
} // namespace GUI
