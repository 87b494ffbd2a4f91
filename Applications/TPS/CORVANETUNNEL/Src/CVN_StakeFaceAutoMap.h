#pragma once
#include "CV_RoadBaseMapController.h"
#include "OBS/MemberCommandC.h"

namespace CVN
{
// The automatic face stake-out's map page: the drilling pattern on the face, each hole at
// its offsets with its id, and the two offset axes through the origin. The holes chosen in
// the map (a tap takes one in or out, the context menu clears them all) are those staked,
// and the map's choice follows the use flags the points page switches.
class StakeFaceAutoMapControllerC : public CV::RoadBaseMapControllerC
{
public:
    static constexpr long MAP_DLG_ID = 3;

    StakeFaceAutoMapControllerC();
    ~StakeFaceAutoMapControllerC() override;

    void Setup() override;
    void UpdateView() override;
    bool CentreMap(long lFlag) override;
    // Draws the pattern anew.
    bool UpdatePlot() override;
    void AddMapCtrls() override {}
    void GetCentrelineIdentity(CV::ElementIdentityC& oIdentity) override;
    void GetChainage(KRT::ChainageC& oChainage) override;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override;
    int GetSelectedLayerIndex() override;
    size_t GetLayerCount() override;
    void InitPlotViewTypes() override;
    void OnMapEvent(long lCode, long lKind) override;

    // The map's choice made equal to the use flags; with bFitAll the view shows the whole.
    void SyncMapSelection(bool bFitAll);

private:
    void OnContainerNotify(long lEventId, long lArgument);

    bool m_bFirstDisplay = true;
    bool m_bResync = true;
    bool m_bRedraw = true;
    OBS::MemberCommandC<StakeFaceAutoMapControllerC> m_oPatternObserver;
};
} // namespace CVN
