/*
 * Keeps the settings as they are given and notifies observers after a change, without checking or
 * comparing values, so setting the same value again notifies too.
 */
#include "FFX_TPS_TpsConfigModel.h"

namespace FFX::TPS
{
void TpsConfigModelC::SetOperatingRange(uint16_t unMinimum, uint16_t unMaximum)
{
    m_unMinimumRange = unMinimum;
    m_unMaximumRange = unMaximum;
    // Both limits are stored before the notice, so an observer reading the range back gets a
    // matching pair.
    GetNotifier().Notify(EVT_Changed, 0);
}

void TpsConfigModelC::GetOperatingRange(uint16_t& unMinimum, uint16_t& unMaximum) const
{
    unMinimum = m_unMinimumRange;
    unMaximum = m_unMaximumRange;
}

void TpsConfigModelC::SetReflectorHeight(double dHeight)
{
    m_dReflectorHeight = dHeight;
    GetNotifier().Notify(EVT_Changed, 0);
}
} // namespace FFX::TPS
