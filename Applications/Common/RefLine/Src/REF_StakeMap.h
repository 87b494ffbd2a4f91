#pragma once
#include "REF_LineComputations.h"

#include "Common/StringC.h"
#include "SensorData/PositionC.h"

namespace ABL
{
class MapDialogC;
}
namespace GUI
{
class MultiTextValueCtrlC;
}
namespace STO
{
class StakeoutControllerC;
}

namespace REF
{
class ConfigModelC;
class RefLineModelC;

// What the map page of a sensor's stake-out to the line shows beside the framework's: the
// line in use, the normal from the measured position to it, the point to stake and the
// three differences (along the line or in chainage, across it, the cut or fill).
class StakeMapC
{
public:
    static constexpr long TRACK_Normal = 2;
    static constexpr long GEID_GridStakePoint = 1;
    static constexpr short nMTVCHLINEID = 1;
    static constexpr short nMTVOFFSETID = 2;
    static constexpr short nMTVCUTFILLID = 3;

    // The map page as the stake-out shows it: its layers, then the three differences
    // (owned by the map from then on); nothing without a map.
    void SetUp(ABL::MapDialogC* poMap, const ConfigModelC* poConfig);
    GUI::MultiTextValueCtrlC* GetDifferences() const { return m_poDistCut; }
    // The first line follows the settings' choice of distance or chainage.
    void SetAlongLineLabel(const ConfigModelC* poConfig);
    void ShowDifferences(const RefLineModelC* poModel, const ConfigModelC* poConfig);
    // The line (or the segment with its extensions) on the graphics layer, drawn anew.
    void DrawLine(ABL::MapDialogC* poMap, RefLineModelC* poModel);
    // The point staked (the grid point or the point defined on the line) with its id.
    void ShowStakePoint(ABL::MapDialogC* poMap, const RefLineModelC* poModel, const SensorData::PositionC& oDesign,
                        const StringC& strId);
    // The normal from the measured position to the foot of the last projection.
    void ShowNormal(STO::StakeoutControllerC& oController, const RefLineModelC* poModel,
                    const SensorData::PositionC& oCurrent);

private:
    // The job's points shown but never chosen (the point staked is the one defined on the
    // line), the CAD drawing off, the line and the point staked drawn.
    static void PrepareLayers(ABL::MapDialogC* poMap);
    void AddDifferences(ABL::MapDialogC* poMap, const ConfigModelC* poConfig);

    GUI::MultiTextValueCtrlC* m_poDistCut = nullptr;
    LinePtrT m_spLine;
    LinePtrT m_spWhole;
    unsigned long m_ulLineId = 0;
    long m_lTask = -1;
    unsigned long m_ulSegment = 0;
};
} // namespace REF
