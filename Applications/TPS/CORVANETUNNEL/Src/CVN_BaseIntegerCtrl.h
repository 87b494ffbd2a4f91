#pragma once
#include "CVN_TunnelLineRefresh.h"
#include "CV_RoadComboLine.h"

namespace CVN
{
// A tunnel line that shows a set-out item as a whole number; it never writes the item back.
class BaseIntegerCtrl : public CV::RoadComboLineC
{
public:
    BaseIntegerCtrl(long lItemId, TunnelLineRefreshE eRefresh);

    using CV::RoadComboLineC::UpdateFromModel;
    // Shows the number when it is above 0, else nothing.
    virtual void UpdateFromModel(long lItemId);
    void OnModelItemChanged(long lItemId, long lArgument) override;

private:
    TunnelLineRefreshE m_eRefresh;
};
} // namespace CVN
