#pragma once
#include "CV_RoadConfigModel.h"

class ConfigSetArchiveC;

namespace CVN
{
// Changes of the tunnel items announced on the configuration model's subject.
enum TunnelConfigChangeE : long
{
    TCC_ProfileType = 5100,
    TCC_JumboGuidance = 5101
};

// The tunnel applications' configuration (model 12): the road items and nine tunnel
// items, kept in configuration set (10130, 10130), version 3. The set holds the road
// record, the marker 10130 and the tunnel items in id order.
class TunnelConfigModelC : public CV::RoadConfigModelC
{
public:
    enum TunnelItemIdE : long
    {
        MI_nProfileDirectionType = 35,
        MI_nTunnelProfileType,
        MI_dQualityProfileLimit,
        MI_nScanRotationType,
        MI_nScanTightBehaviourType,
        MI_dScanTightTolerance,
        MI_dScanTightIgnore,
        MI_nScanAreaMethodType,
        MI_nJumboGuidanceType
    };
    enum ProfileDirectionE : short
    {
        PD_CLOCKWISE = 0,
        PD_COUNTERCLOCKWISE
    };
    enum TunnelProfileE : short
    {
        // The profile stands in a vertical plane, or perpendicular to the inclined centreline.
        TP_Vertical = 0,
        TP_Perpendicular
    };
    enum ScanRotationE : short
    {
        SRM_Angle = 0,
        SRM_Distance
    };
    enum ScanTightE : short
    {
        STORE_ALL = 0
    };
    enum ScanAreaMethodE : short
    {
        SAM_Distance = 0,
        SAM_Chainage
    };
    enum JumboGuidanceE : short
    {
        JQ_ParalellToAlign = 0,
        JQ_DrillingPattern
    };
    // The quality check of a stored point's profile offset against the profile limit.
    static constexpr short QUAL_Profile = 6;
    static constexpr unsigned long CFG_SET_TunnelConfig = 10130;
    static constexpr unsigned long CFG_VERSION_Tunnel = 3;
    static constexpr long TUNNEL_PART_MARKER = 10130;

    TunnelConfigModelC();
    ~TunnelConfigModelC() override;

    // The tunnel items and the three auto-position items of the tunnel; the other road
    // items keep their values.
    void SetDefaults() override;
    // The road record, then the tunnel part; a set of another version or without the
    // marker gives the tunnel defaults. False (defaults in place) when a field is missing.
    bool ReadConfigData(ConfigSetArchiveC* poArchive) override;
    // The tunnel part: the marker and the tunnel items; an empty real item is written as
    // the empty marker, which reads back empty.
    bool WriteTunnelConfigData(ConfigSetArchiveC& oArchive) const;

    // Announces a tunnel change once the subject was asked for.
    void NotifyTunnelChange(TunnelConfigChangeE eChange);

    static bool IsTunnelItem(long lId) { return lId >= MI_nProfileDirectionType && lId <= MI_nJumboGuidanceType; }
    static bool IsRealItem(long lId);

private:
    void DeclareTunnelItems();
};
} // namespace CVN
