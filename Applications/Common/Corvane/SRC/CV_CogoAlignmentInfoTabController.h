#pragma once
#include "ABL/JobHelperC.h"
#include "Common/StringC.h"
#include "GUI/TabbedControllerC.h"

namespace ABL
{
class MapDialogC;
}
namespace GUI
{
class LayerC;
}

namespace CV
{
class AlignmentInfoModelC;
class CogoAlignmentInfoPointsDialogC;

// The input of the alignment information: the points of the chosen job on a list and a
// map, where the surveyor marks the points to compute; CALC computes them and shows the
// results.
class CogoAlignmentInfoTabControllerC : public GUI::TabbedControllerC
{
public:
    static constexpr long CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_INFO = 2037;
    static constexpr long CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT = 2038;
    static constexpr long DLG_Map = 65;
    static constexpr long LAYERID_POINTS = 1;

    CogoAlignmentInfoTabControllerC();
    ~CogoAlignmentInfoTabControllerC() override;

    // The job whose points are used; the one opened before is closed. A job that cannot be
    // opened is told with its error: false, and no job's points are used.
    bool OpenJob(unsigned long ulDevice, const StringC& strJobName);

    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void Setup() override;
    void OnControllerActivated() override;
    void OnActivePageChanged(short nNewPage, short nPreviousPage) override;

    void OnF1Pressed() override;
    void OnF4Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    AlignmentInfoModelC* GetAlignmentInfoModel() const;
    CogoAlignmentInfoPointsDialogC* GetPointsDialog() const { return m_poPointsDialog; }
    ABL::MapDialogC* GetMapDialog() const { return m_poMapDialog; }

    // The marked points: how many can be computed and how many cannot (those lose
    // their mark).
    struct UsedCountsS
    {
        long lGood = 0;
        long lFailed = 0;
    };
    UsedCountsS CheckUsedPoints();
    // The results of the marked points, in the job's point order.
    void ComputePointInfos();
    void SetUseForAllPoints(bool bUse);
    // Within the caller's transaction; 1 when the point was there.
    int SetUseForPoint(const StringC& strPointId, bool bUse);
    // Exactly the points selected on the map carry the mark.
    void ApplyMapSelectionToUse();
    void ShowUsedPointsInMap();

private:
    // The map's layer of the job's points, while the model walks them; else null.
    GUI::LayerC* GetMapPointsLayer() const;
    void RefreshPointsDialog();
    void ShowPointsKeys(bool bShow);

    CogoAlignmentInfoPointsDialogC* m_poPointsDialog = nullptr;
    ABL::MapDialogC* m_poMapDialog = nullptr;
    ABL::JobHelperC m_oJob;
};
} // namespace CV
