/*
 * Keeps the one settings object of the process. A setter stores the new value before it calls that
 * setting's own notifier, and setting the current value again notifies nobody.
 */
#include "GUI/ConfigC.h"

namespace GUI
{
ConfigC* ConfigC::Instance()
{
    static ConfigC s_oConfig;
    return &s_oConfig;
}

void ConfigC::SetCoordinateOrder(CoordinateOrderE eOrder)
{
    if (eOrder == m_eCoordinateOrder)
    {
        return;
    }
    m_eCoordinateOrder = eOrder;
    m_oCoordinateOrderNotifier.Notify(EVT_SettingChanged, eOrder);
}

void ConfigC::SetDirectionFormat(short nFormat)
{
    if (nFormat == m_nDirectionFormat)
    {
        return;
    }
    m_nDirectionFormat = nFormat;
    m_oDirectionFormatNotifier.Notify(EVT_SettingChanged, nFormat);
}
} // namespace GUI
