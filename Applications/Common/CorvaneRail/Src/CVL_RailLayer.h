#pragma once
#include "CV_Layer.h"

#include <cstdint>

namespace CV
{
class RoadStringlineC;
}

namespace CVL
{
// Which stringline of a rail layer plays which part of the track.
struct TrackDefinitionS
{
    // RailLayerC::StateE bits.
    std::uint32_t ulState = 1;
    std::uint32_t ulLeftRailId = 0;
    std::uint32_t ulRightRailId = 0;
    // The line along which chainages count: the separate chainage centreline, else the
    // track centreline.
    std::uint32_t ulChainageCentrelineId = 0;
};

// The layer of a rail task: the road layer whose centreline is the track centreline,
// with the two rails (the lines of the layer's surface) sorted into left and right and an
// optional chainage centreline (a line outside the surface) on which the surveyor gives
// chainages that are carried across onto the track.
class RailLayerC : public CV::RoadLayerC
{
public:
    enum StateE : std::uint32_t
    {
        ST_Unchecked = 1,
        ST_TrackCentreline = 2,
        ST_TrackCentreline3D = 4,
        ST_ChainageCentreline = 8,
        ST_RailsSorted = 16,
        ST_RailSideUnknown = 32
    };

    RailLayerC();
    RailLayerC(const RailLayerC& oOther);
    RailLayerC& operator=(const RailLayerC& oOther);
    ~RailLayerC() override;

    // A chainage on the chainage centreline becomes the track centreline's chainage at
    // the normal there; without a chainage centreline only its validity counts.
    virtual bool CheckChainage(KRT::ChainageC& oChainage) const;

    // Classifies the layer's stringlines (spLayer is this layer); true when the track is
    // usable: a centreline, and either fewer than two rails or both sorted.
    bool CheckTrackDefinition(const GMP::RefCountPtrC<RailLayerC>& spLayer);
    // Whether every bit of the mask is set.
    bool HasFlags(std::uint32_t ulMask) const { return (m_poTrack->ulState & ulMask) == ulMask; }
    std::uint32_t GetLeftRailId() const { return m_poTrack->ulLeftRailId; }
    std::uint32_t GetRightRailId() const { return m_poTrack->ulRightRailId; }
    std::uint32_t GetChainageCentrelineId() const { return m_poTrack->ulChainageCentrelineId; }
    // Both chainages carried onto the track; the first that cannot be is told (messages
    // 154, 155) when bShowMessages is set. The caller's values stay as they are.
    bool CheckChainageRange(const KRT::ChainageC& oBegin, const KRT::ChainageC& oEnd, bool bShowMessages) const;

private:
    // The signed offset of a rail from the track centreline, or invalid.
    KRT::ValueC ComputeRailOffset(const CV::RoadStringlineC& oTrack, CV::RoadStringlineC& oRail) const;
    KRT::ValueC ProjectOnTrack(const CV::RoadStringlineC& oTrack, const GMP::Point3DC& oPoint) const;
    KRT::ValueC OffsetAtTrackStart(const CV::RoadStringlineC& oTrack, CV::RoadStringlineC& oRail) const;
    KRT::ValueC OffsetAlongRail(const CV::RoadStringlineC& oTrack, const CV::RoadStringlineC& oRail) const;
    bool SortRails(std::uint32_t ulRailA, std::uint32_t ulRailB);

    TrackDefinitionS* m_poTrack;
};
} // namespace CVL
