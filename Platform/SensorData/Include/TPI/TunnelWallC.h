#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace TPI
{
// The wall of an excavated tunnel as reflectorless sights meet it: at each chainage of the
// centreline the design profile in force there (the last at or before it; none before the
// first) stands in the vertical plane square to the centreline, offsets positive right and
// heights above the centreline's height there. Breaks move stretches of the wall off the
// design; a face may end the excavation at a chainage. The centreline is the caller's: it
// says where a plan point lies on it and where a chainage lies.
class TunnelWallC
{
public:
    struct PointS
    {
        double dEast;
        double dNorth;
        double dHeight;
    };
    // Where a plan point lies against the centreline: its chainage, its offset (positive
    // right) and the centreline's height at that chainage.
    struct StationS
    {
        double dChainage;
        double dOffset;
        double dHeight;
    };
    // The centreline at a chainage and its plan direction (counter-clockwise from east).
    struct FrameS
    {
        PointS oPoint;
        double dDirection;
    };
    using LocateT = std::function<std::optional<StationS>(double dEast, double dNorth)>;
    using FrameT = std::function<std::optional<FrameS>(double dChainage)>;

    // A line, or an arc about its centre turning clockwise or not, in the profile's plane
    // (x the offset, y the height).
    struct ElementS
    {
        double dStartX;
        double dStartY;
        double dEndX;
        double dEndY;
        bool bArc = false;
        double dCentreX = 0.0;
        double dCentreY = 0.0;
        double dRadius = 0.0;
        bool bClockwise = false;
    };
    struct ProfileS
    {
        double dStation;
        std::vector<ElementS> voElements;
    };
    // In that chainage range and that stretch of the profile (distance along it from its
    // start) the wall lies the offset outside the design (negative inside).
    struct BreakS
    {
        double dFromChainage;
        double dToChainage;
        double dFromAlong;
        double dToAlong;
        double dOffset;
    };
    // How far a reflectorless sight reaches.
    static constexpr double MAX_RANGE = 300.0;

    // The profiles in any order; those without elements are left out.
    TunnelWallC(LocateT fnLocate, FrameT fnFrame, std::vector<ProfileS> voProfiles);

    void AddBreak(const BreakS& oBreak) { m_voBreaks.push_back(oBreak); }
    void ClearBreaks() { m_voBreaks.clear(); }
    // False, the face unchanged, where the centreline has no such chainage.
    bool SetFace(double dChainage);
    void ClearFace() { m_oFace.reset(); }
    const std::optional<FrameS>& GetFace() const { return m_oFace; }

    // How far a point lies outside the wall (negative inside); empty where no profile is
    // in force or the centreline does not reach.
    std::optional<double> GetWallDistance(const PointS& oPoint) const;
    // The distance along the sight (a unit direction) to the nearest of the wall and the
    // face, up to the range; empty when it meets neither.
    std::optional<double> FindHit(const PointS& oFrom, const PointS& oDirection, double dRange = MAX_RANGE) const;

private:
    struct FootS
    {
        double dDistance;
        double dAlong;
    };
    const ProfileS* ProfileAt(double dChainage) const;
    static FootS NearestOnProfile(const ProfileS& oProfile, double dX, double dY);
    static bool IsInside(const ProfileS& oProfile, double dX, double dY);
    double BreakOffset(double dChainage, double dAlong) const;
    std::optional<double> FindWall(const PointS& oFrom, const PointS& oDirection, double dRange) const;
    std::optional<double> FindFace(const PointS& oFrom, const PointS& oDirection, double dRange) const;

    LocateT m_fnLocate;
    FrameT m_fnFrame;
    std::vector<ProfileS> m_voProfiles;
    std::vector<BreakS> m_voBreaks;
    std::optional<FrameS> m_oFace;
    double m_dFaceChainage = 0.0;
};
} // namespace TPI
