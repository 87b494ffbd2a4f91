#pragma once
#include "CVN_TunnelLineRefresh.h"
#include "CV_RoadComboLine.h"

namespace CVN
{
// A tunnel line that shows a set-out item as a chainage; it never writes the item back.
class BaseChainageCtrl : public CV::RoadComboLineC
{
public:
    BaseChainageCtrl(long lItemId, TunnelLineRefreshE eRefresh);

    using CV::RoadComboLineC::UpdateFromModel;
    // Shows the chainage, or nothing while it is invalid.
    virtual void UpdateFromModel(long lItemId);
    void OnModelItemChanged(long lItemId, long lArgument) override;

private:
    TunnelLineRefreshE m_eRefresh;
};
} // namespace CVN
