#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"

namespace ABL
{
class DbPointLayerC;
class MapDialogC;
} // namespace ABL
namespace GUI
{
class LayerC;
}

namespace SOA
{
class SetsModelC;

// The base of the controllers with a map page (page 4 of their tabbed dialog 1): the job's
// points, lines and areas, the station with the direction to every target of set 1, the
// job points of the targets measured with a distance, and the measured position.
class MapViewControllerC : public GUI::ControllerC
{
public:
    enum LayerE : long
    {
        LID_DbPoint = 1,
        LID_DbLine = 2,
        LID_DbArea = 3,
        LID_Graphics = 4,
        LID_Track = 5,
        LID_CAD = 6,
        LID_SurveyPoint = 7
    };
    static constexpr long DLG_Tabbed = 1;
    static constexpr long PAGE_Map = 4;
    // The map key that fits the view to the targets.
    static constexpr long KEY_GROUP_Fit = 10;
    static constexpr long KEY_FitToTargets = 100;
    static constexpr long TRACK_Position = 4711;
    static constexpr unsigned int BITMAP_Position = 127;
    // The length of a direction without a distance, when no target has one.
    static constexpr double DEFAULT_LENGTH = 100.0;

    MapViewControllerC();
    ~MapViewControllerC() override;

    SetsModelC* GetSetsModel() const;
    void Setup() override;
    void DrawTargets();
    void FitToTargets();
    bool IsPageActive(long lPageId) const;

protected:
    ABL::MapDialogC* GetMapDialog() const;

private:
    void OnPositionNotify(long lEventId, long lArgument);
    void AddLayer(ABL::MapDialogC& oMap, GUI::LayerC* poLayer, const char* pszAssertion);
    // Half the sum of the smallest and the largest horizontal distance of set 1.
    double ScaleLength() const;

    ABL::DbPointLayerC* m_poSurveyPointLayer = nullptr;
    OBS::MemberCommandC<MapViewControllerC> m_oPositionObserver;
    bool m_bTrackShown = false;
};
} // namespace SOA
