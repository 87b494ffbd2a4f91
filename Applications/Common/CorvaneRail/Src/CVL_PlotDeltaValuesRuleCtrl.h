#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

namespace CVL
{
// A row of the track-gauge device's differences over the rail map while a gauge method
// runs: kind 0 the offsets to go and the gauge difference (stake and check with the
// gauge) or the chainage (rails-position check), kind 1 the heights to go and the
// reference rail's offset, or the measured gauge and cant. Differences read in
// millimetres in metric units, each with the direction to move the rail as its caption.
class PlotDeltaValuesRuleCtrlC : public OBS::CommandC, public GUI::MultiTextValueCtrlC, public GUI::ModelHandlerC
{
public:
    explicit PlotDeltaValuesRuleCtrlC(int nKind);
    PlotDeltaValuesRuleCtrlC(const PlotDeltaValuesRuleCtrlC&) = delete;
    PlotDeltaValuesRuleCtrlC& operator=(const PlotDeltaValuesRuleCtrlC&) = delete;

    // Notifications addressed to the row itself are not handled; its link calls it.
    void Execute(long lEventId, long lArgument) override;
    virtual void OnModelItemChanged(long lItemId, long lArgument);

    int GetRowKind() const { return m_nKind; }

private:
    void AddLines(long lMethodId);
    // The chainage of the rails-position check, which only its own item refreshes.
    void ShowChainage(const KRT::ValueC& oChainage);

    OBS::MemberCommandC<PlotDeltaValuesRuleCtrlC> m_oModelObserver;
    int m_nKind;
};
} // namespace CVL
