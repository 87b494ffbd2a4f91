#pragma once
#include "CV_RoadMapMeasController.h"

namespace CVL
{
// The map page of a rail task's measuring: the road's map, and for the gauge-device
// methods in the cross section the rails' design heads, the heads the device measured and
// the line of the device between them, the section mirrored when the chainage runs
// against the design, and the device's difference rows in place of the road's.
class RailMapMeasControllerC : public CV::RoadMapMeasControllerC
{
public:
    enum TrackE : long
    {
        TRACK_DefLftRail = 54,
        TRACK_DefRgtRail = 55,
        TRACK_MeasLftRail = 56,
        TRACK_MeasRgtRail = 57,
        TRACK_RuleLine = 58
    };
    static constexpr long MAP_HELP_ID = 518;
    static constexpr unsigned int BMP_MAP_PEG = 241;
    static constexpr unsigned int BMP_P_MEAS_GREY = 153;
    static constexpr unsigned int BMP_NONE = 65535;

    explicit RailMapMeasControllerC(ODM::DbDatabaseC* poRoadJobDatabase);
    ~RailMapMeasControllerC() override;

    void Setup() override;
    void AddMapCtrls() override;
    // Through the track: a chainage of a chainage centreline is carried onto it.
    bool IsValidChainage(const KRT::ChainageC& oChainage) override;
    void OnModelItemChanged(long lItemId, long lParameter) override;
    void UpdateTrackingObjects() override;
    void GetDefinedPoint(GMP::RefCountPtrC<GMP::Point3DC>& spPoint) override;

private:
    // A rail head at (offset, height) shown, moved or, without both values, removed.
    void ShowRailHead(ABL::TrackLayerC& oTrack, long lId, const KRT::ValueC& oOffset, const KRT::ValueC& oHeight,
                      unsigned int unBitmap, GUI::BitmapAnchorE eAnchor);
    void UpdateDesignRailHeads(ABL::TrackLayerC& oTrack);
    void UpdateMeasuredRailHeads(ABL::TrackLayerC& oTrack);
    void MirrorByChainageDirection();
};
} // namespace CVL
