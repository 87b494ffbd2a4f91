#pragma once
#include "ABLMap/MapDialogC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class GraphicsLayerC;
}

namespace CV
{
class AlignmentInfoModelC;

// The plot of the computed points, numbered as the result list, with a chooser of the
// point and the road task's design beside them.
class CogoAlignmentResultsPlotDialogC : public ABL::MapDialogC
{
public:
    static constexpr long DLG_ResultPlot = 65;
    static constexpr long LINE_PointChooser = 3;
    static constexpr long LAYERID_PLOTPOINTS = 1;

    CogoAlignmentResultsPlotDialogC();
    ~CogoAlignmentResultsPlotDialogC() override;

    void SetAlignmentInfoModel(AlignmentInfoModelC* poModel) { m_poModel = poModel; }
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    // A choice on the chooser (event 1, source the chooser) or a tap on the map.
    void OnCtrlChanged(long lEventId, long lSourceId);

private:
    void CreateLayers();
    void PlotPoints();
    ABL::GraphicsLayerC* GetPointsLayer() const;

    AlignmentInfoModelC* m_poModel = nullptr;
    OBS::MemberCommandC<CogoAlignmentResultsPlotDialogC> m_oObserver;
};
} // namespace CV
