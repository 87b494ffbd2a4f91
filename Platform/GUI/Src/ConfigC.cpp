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

short ConfigC::GetDistanceUnitCode() const
{
    switch (GetDistanceUnit())
    {
    case DU_InternationalFoot: return 1;
    case DU_UsSurveyFoot: return 3;
    default: return 0;
    }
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
