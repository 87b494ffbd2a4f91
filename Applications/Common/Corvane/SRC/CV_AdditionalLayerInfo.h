#pragma once
#include "CV_ElementIdentity.h"
#include "CV_RoadMapMeasController.h"

namespace GUI
{
class MultiTextValueCtrlC;
}

namespace CV
{
// The map of the layer under the current position: the cross section at its chainage
// with one edge picked (the one picked last time, else the leftmost), its slope, how far
// the position lies above or below it and, for each of its two lines, the distance and
// height difference from the position. F2 and F3 step to the neighbouring edges, a tap
// picks one, F1 ends.
class AdditionalLayerInfoMapControllerC : public RoadMapMeasControllerC
{
public:
    enum MapCtrlE : long
    {
        CTRL_Edge = 1,
        CTRL_LeftNode = 2,
        CTRL_RightNode = 3
    };

    AdditionalLayerInfoMapControllerC();
    ~AdditionalLayerInfoMapControllerC() override;

    void Setup() override;
    void OnControllerActivated() override;
    // The section with the picked edge drawn over it and labelled with its lines.
    bool UpdatePlot() override;
    void UpdateMapCtrls() override;
    void AddMapCtrls() override;
    void InitPlotViewTypes() override;
    void OnMapEvent(long lFlag, long lLayerId) override;
    void OnModelItemChanged(long lItemId, long lParameter) override;
    virtual void SetupFunctionKeys();

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;

private:
    void Refresh();
    bool SetSelectedEdge();
    bool SelectDefaultEdge(CrossSectionC& oSection);
    void MoveSelectedEdge(bool bNext);
    void UpdateFunctionKeys();
    bool TakeSelectedEdge(const CrossSectionC& oSection);
    GUI::MultiTextValueCtrlC* GetInfoLine(long lCtrlId) const;

    ElementIdentityC m_oLeftIdentity;
    ElementIdentityC m_oRightIdentity;
};
} // namespace CV
