/*
 * Fills a whole-number line from the set-out model, when asked to or when a notification passes
 * the refresh rule. On a notification, definition lines bypass UpdateFromModel, so a 0 is then
 * handed to the input as it is instead of emptying the line.
 */
#include "CVN_BaseIntegerCtrl.h"

#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"

namespace CVN
{
BaseIntegerCtrl::BaseIntegerCtrl(long lItemId, TunnelLineRefreshE eRefresh)
    : CV::RoadComboLineC(IC_Integer, lItemId, SCALE_None), m_eRefresh(eRefresh)
{
}

void BaseIntegerCtrl::UpdateFromModel(long lItemId)
{
    const CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        return;
    }
    const long lValue = poModel->GetLong(static_cast<int>(lItemId));
    // Element numbers count from 1: 0 is none.
    if (lValue <= 0 || !GetIntegerInputCtrl()->SetValue(static_cast<double>(lValue)))
    {
        // Also reached when SetValue returns false, so that the line does not go on showing an
        // earlier number.
        GetIntegerInputCtrl()->SetEmpty();
    }
}

void BaseIntegerCtrl::OnModelItemChanged(long lItemId, long)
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
        GetIntegerInputCtrl()->SetValue(static_cast<double>(poModel->GetLong(static_cast<int>(GetItemId()))));
        AnnounceValueEntered(*this);
        return;
    }
    UpdateFromModel(GetItemId());
}
} // namespace CVN
