#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

namespace CV
{
class SetoutModelC;

// The road map's panel of how far the measured point still is from the point to stake:
// the chainage difference (or the actual chainage), the offset with the side to go to
// and the cut or fill. It follows the active set-out model from its construction on.
class PlotDeltaValueCtrlC : public OBS::CommandC, public GUI::MultiTextValueCtrlC, public GUI::ModelHandlerC
{
public:
    enum LineE : short
    {
        LINE_Chainage = 1,
        LINE_Offset = 2,
        LINE_Height = 3
    };

    PlotDeltaValueCtrlC();
    ~PlotDeltaValueCtrlC() override;
    PlotDeltaValueCtrlC(const PlotDeltaValueCtrlC&) = delete;
    PlotDeltaValueCtrlC& operator=(const PlotDeltaValueCtrlC&) = delete;

    // Notifications addressed to the panel itself are not handled; its link calls it.
    void Execute(long lEventId, long lArgument) override;
    // All items (5001) and the chainage increment (50), whose sign says which way is right.
    virtual void OnModelItemChanged(long lItemId);

private:
    void ShowCurrent();
    void OnNotified(long lItemId, long lArgument);
    void ShowChainageLine(const SetoutModelC& oModel);
    void ShowOffsetLine(const SetoutModelC& oModel, long lMethodId);
    void ShowHeightLine(const SetoutModelC& oModel);
    void ShowValue(short nLine, const KRT::ValueC& oValue);

    OBS::MemberCommandC<PlotDeltaValueCtrlC> m_oModelObserver;
};
} // namespace CV
