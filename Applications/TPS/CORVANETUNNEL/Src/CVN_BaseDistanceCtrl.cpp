/*
 * Fills a distance line from the set-out model, when asked to or when a notification passes the
 * line's refresh rule. Definition lines take their own path on a notification: the raw number is
 * set in the input and announced as entered, while the others go through UpdateFromModel.
 */
#include "CVN_BaseDistanceCtrl.h"

#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"

namespace CVN
{
BaseDistanceCtrl::BaseDistanceCtrl(long lItemId, TunnelLineRefreshE eRefresh)
    : CV::RoadComboLineC(IC_Distance, lItemId, SCALE_None), m_eRefresh(eRefresh)
{
}

void BaseDistanceCtrl::UpdateFromModel(long lItemId)
{
    const CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        // Without a model the line keeps what it shows.
        return;
    }
    ShowDistance(poModel->GetDouble(static_cast<int>(lItemId)));
}

void BaseDistanceCtrl::OnModelItemChanged(long lItemId, long)
{
    if (!TakesNotification(m_eRefresh, lItemId, GetItemId()))
    {
        return;
    }
    if (m_eRefresh == TLR_Definition)
    {
        const CV::SetoutModelC* poModel = GetSetoutModel();
        if (poModel == nullptr)
        {
            return;
        }
        // The defined value as it stands, announced even when it did not change.
        GetDistanceInputCtrl()->SetValue(poModel->GetDouble(static_cast<int>(GetItemId())).GetDbl());
        AnnounceValueEntered(*this);
        return;
    }
    UpdateFromModel(GetItemId());
}
} // namespace CVN
