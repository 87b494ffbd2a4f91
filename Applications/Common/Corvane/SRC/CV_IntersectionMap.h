#pragma once
#include "CV_RoadBaseMapController.h"

#include <vector>

namespace KRT
{
class Intersect3DResultC;
}

namespace CV
{
// The crossings of the task's stringline with its second line in plan, each a flag named
// by its chainage; the surveyor chooses one in the list or by tapping its flag, and F1
// stakes it. A crossing whose chainage cannot be found is neither listed nor drawn: every
// entry and flag names the crossing of its index in item 196.
class IntersectionMapControllerC : public RoadBaseMapControllerC
{
public:
    static constexpr long MAP_DLG_ID = 61;
    static constexpr long LID_Crossings = 8;
    enum MapCtrlE : long
    {
        CTRL_Crossing = 1
    };

    IntersectionMapControllerC();
    ~IntersectionMapControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    bool CentreMap(long lFlag) override;
    void UpdateMapCtrls() override;
    void AddMapCtrls() override;
    void GetCentrelineIdentity(ElementIdentityC& oIdentity) override;
    void GetChainage(KRT::ChainageC& oChainage) override;
    void GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer) override;
    int GetSelectedLayerIndex() override;
    size_t GetLayerCount() override;
    void InitPlotViewTypes() override;
    void OnCtrlChanged(long lEvent, long lCtrlId) override;
    void OnMapEvent(long lFlag, long lDetail) override;
    void HighlightLines(bool bForce) override;
    virtual void DrawIntersectionPoints();

    void OnF1Pressed() override;

    // The index in item 196 of the crossing chosen now.
    long GetSelectedIndex() const { return m_iSelectedPtIndex; }

private:
    bool GetIntersectionChainage(const KRT::Intersect3DResultC& oCrossing, KRT::ChainageC& oChainage) const;
    void HighlightSelectedPoint();
    // The window takes in every flag.
    void ShowAllCrossings();
    ABL::GraphicsLayerC* GetCrossingsLayer() const;

    long m_iSelectedPtIndex = 0;
    // The index in item 196 of each crossing offered, and its point id.
    std::vector<long> m_vecCrossingIndex;
    std::vector<StringC> m_vecPointId;
};
} // namespace CV
