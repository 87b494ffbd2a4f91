#pragma once
#include "CVN_TunnelLineRefresh.h"
#include "CV_RoadComboLine.h"

namespace CVN
{
// A tunnel line that shows a set-out item as a distance; it never writes the item back.
class BaseDistanceCtrl : public CV::RoadComboLineC
{
public:
    BaseDistanceCtrl(long lItemId, TunnelLineRefreshE eRefresh);

    using CV::RoadComboLineC::UpdateFromModel;
    // Shows the item's number, or nothing while it is invalid.
    virtual void UpdateFromModel(long lItemId);
    void OnModelItemChanged(long lItemId, long lArgument) override;

private:
    TunnelLineRefreshE m_eRefresh;
};
} // namespace CVN
