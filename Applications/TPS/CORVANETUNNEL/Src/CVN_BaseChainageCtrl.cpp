/*
 * Fills a chainage line from the set-out model, when asked to or when a model notification passes
 * the line's refresh rule.
 */
#include "CVN_BaseChainageCtrl.h"

#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"

namespace CVN
{
BaseChainageCtrl::BaseChainageCtrl(long lItemId, TunnelLineRefreshE eRefresh)
    : CV::RoadComboLineC(IC_Chainage, lItemId, SCALE_None), m_eRefresh(eRefresh)
{
}

void BaseChainageCtrl::UpdateFromModel(long lItemId)
{
    const CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    ShowChainage(poModel->GetChainage(static_cast<int>(lItemId)));
}

void BaseChainageCtrl::OnModelItemChanged(long lItemId, long)
{
    if (TakesNotification(m_eRefresh, lItemId, GetItemId()))
    {
        // The line's own item is read, whatever item the notification named.
        UpdateFromModel(GetItemId());
    }
}
} // namespace CVN
