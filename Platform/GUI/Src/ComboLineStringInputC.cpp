#include "GUI/ComboLineStringInputC.h"

namespace GUI
{
bool ComboLineStringInputC::SetString(const StringC& strText)
{
    if (!Fits(strText, m_nMax))
    {
        return false;
    }
    m_strText = strText;
    return true;
}

bool ComboLineStringInputC::AcceptText(const StringC& strText)
{
    return EditCtrlC::IsAllowedText(m_eAllowed, strText) && SetString(strText);
}

bool ComboLineStringInputC::SetCharsCountMax(size_t nMax)
{
    if (!Fits(m_strText, nMax))
    {
        return false;
    }
    m_nMax = nMax;
    return true;
}
} // namespace GUI
