#include "GUI/BaseCtrlC.h"

namespace GUI
{
BaseCtrlC::BaseCtrlC(long lId, const StringC& strLabel) : m_lId(lId), m_strLabel(strLabel)
{
}

bool BaseCtrlC::OnTextEntered(const StringC& strText)
{
    if (m_eState != CS_ReadWrite)
    {
        return false;
    }
    m_strText = strText;
    m_oSubject.Notify(EVT_ValueEntered, m_lId);
    return true;
}
} // namespace GUI
