#pragma once
#include "GUI/ModelHandlerC.h"
#include "KRT/ValueC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "OBS/MemberCommandC.h"

namespace CVN
{
// The two values over the tunnel map's cross section: the chainage difference to the
// design chainage (stake-out) or the measured chainage, and the profile offset.
class TunnelPlotDeltaValueCtrlC : public OBS::CommandC, public GUI::MultiTextValueCtrlC, public GUI::ModelHandlerC
{
public:
    enum LineE : short
    {
        LINE_Chainage = 1,
        LINE_ProfileOffset = 2
    };

    TunnelPlotDeltaValueCtrlC();
    ~TunnelPlotDeltaValueCtrlC() override;
    TunnelPlotDeltaValueCtrlC(const TunnelPlotDeltaValueCtrlC&) = delete;
    TunnelPlotDeltaValueCtrlC& operator=(const TunnelPlotDeltaValueCtrlC&) = delete;

    // Notifications addressed to the box itself are not handled; its link calls it.
    void Execute(long lEventId, long lArgument) override;
    // All items (5001) refresh both lines.
    virtual void UpdateFromModel(long lItemId);

private:
    void OnNotified(long lItemId, long lArgument);
    void ShowValue(short nLine, unsigned long ulLabel, const KRT::ValueC& oValue);

    OBS::MemberCommandC<TunnelPlotDeltaValueCtrlC> m_oModelObserver;
};
} // namespace CVN
