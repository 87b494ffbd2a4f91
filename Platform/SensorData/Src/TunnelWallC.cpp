/*
 * Tells how far a point lies from a tunnel wall given as cross-section profiles along a
 * centreline, and where a sight first meets that wall or the face. GetWallDistance places the
 * point by chainage, offset and height, picks the profile there and joins nearest foot, inside
 * test and breaks into one value, negative inside the wall. FindWall follows the sign of that
 * value along the sight, FindFace cuts the sight with the face's plane, and FindHit combines both.
 * No face is hit until SetFace has succeeded once.
 */
#include "TPI/TunnelWallC.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace TPI
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;
// The sight is walked in steps this long, short beside any wall a sight can cross and
// leave again, and the crossing is then halved down to the tolerance.
constexpr double SIGHT_STEP = 0.05;
constexpr double HIT_TOLERANCE = 1.0e-7;
// A sign change whose middle lies this far off the wall is a jump, not the wall: the chord
// that closes an open profile, or the change from one profile to the next.
constexpr double JUMP_LIMIT = 1.0e-4;
// The face's plane is met where the centreline is; a crossing of its plane elsewhere on a
// curve is no face.
constexpr double FACE_CHAINAGE_TOLERANCE = 1.0e-3;

double Normalise(double dAngle)
{
    // fmod keeps the sign of its dividend, so a negative remainder is lifted by one turn: -pi/2
    // becomes 3pi/2.
    double d = std::fmod(dAngle, TWO_PI);
    return d < 0.0 ? d + TWO_PI : d;
}

double StartAngle(const TunnelWallC::ElementS& oElement)
{
    return std::atan2(oElement.dStartY - oElement.dCentreY, oElement.dStartX - oElement.dCentreX);
}

// How far round the arc an angle about its centre lies from the arc's start.
double TurnFromStart(const TunnelWallC::ElementS& oElement, double dAngle)
{
    const double d = dAngle - StartAngle(oElement);
    // The turn is measured in the arc's own sense. With the start at 90 degrees, an angle of 0 is
    // 90 degrees on for a clockwise arc and 270 for the other sense.
    return Normalise(oElement.bClockwise ? -d : d);
}

double Sweep(const TunnelWallC::ElementS& oElement)
{
    return TurnFromStart(oElement, std::atan2(oElement.dEndY - oElement.dCentreY, oElement.dEndX - oElement.dCentreX));
}

double Length(const TunnelWallC::ElementS& oElement)
{
    if (oElement.bArc)
    {
        return oElement.dRadius * Sweep(oElement);
    }
    return std::hypot(oElement.dEndX - oElement.dStartX, oElement.dEndY - oElement.dStartY);
}

// The distance of a point from the element and the foot's distance along it.
std::pair<double, double> Foot(const TunnelWallC::ElementS& oElement, double dX, double dY)
{
    const double dToStart = std::hypot(dX - oElement.dStartX, dY - oElement.dStartY);
    const double dToEnd = std::hypot(dX - oElement.dEndX, dY - oElement.dEndY);
    const double dLength = Length(oElement);
    // The nearer end is the answer whenever no foot falls within the element; a tie goes to the
    // start.
    std::pair<double, double> oEnd = dToStart <= dToEnd ? std::pair(dToStart, 0.0) : std::pair(dToEnd, dLength);
    if (oElement.bArc)
    {
        const double dTurn = TurnFromStart(oElement, std::atan2(dY - oElement.dCentreY, dX - oElement.dCentreX));
        // The nearest point of a circle lies on the radius through the point, so it counts only
        // where the arc really sweeps; beyond that an end is nearest.
        if (dTurn <= Sweep(oElement))
        {
            const double dFromCentre = std::hypot(dX - oElement.dCentreX, dY - oElement.dCentreY);
            return {std::fabs(dFromCentre - oElement.dRadius), dTurn * oElement.dRadius};
        }
        return oEnd;
    }
    // An element without length has no direction, and the divisions below would be by zero.
    if (dLength <= 0.0)
    {
        return oEnd;
    }
    const double dUx = (oElement.dEndX - oElement.dStartX) / dLength;
    const double dUy = (oElement.dEndY - oElement.dStartY) / dLength;
    // The clamp keeps the foot on the element: from (0, 0) to (4, 0), the point (5, 3) projects to
    // 5, is held at 4 and lies hypot(1, 3) = 3.16 away.
    const double dAlong = std::clamp((dX - oElement.dStartX) * dUx + (dY - oElement.dStartY) * dUy, 0.0, dLength);
    return {std::hypot(dX - (oElement.dStartX + dAlong * dUx), dY - (oElement.dStartY + dAlong * dUy)), dAlong};
}

// How often the element crosses the ray from the point towards growing x.
int Crossings(const TunnelWallC::ElementS& oElement, double dX, double dY)
{
    if (!oElement.bArc)
    {
        // An end exactly at dY counts as not above, so a corner between two lines that pass
        // through the ray's height is counted once. Level lines leave here too, which keeps the
        // division below from zero.
        if ((oElement.dStartY > dY) == (oElement.dEndY > dY))
        {
            return 0;
        }
        const double dShare = (dY - oElement.dStartY) / (oElement.dEndY - oElement.dStartY);
        return oElement.dStartX + dShare * (oElement.dEndX - oElement.dStartX) > dX ? 1 : 0;
    }
    const double dDy = dY - oElement.dCentreY;
    // A ray that only touches the circle does not change sides, so it counts as no crossing.
    if (std::fabs(dDy) >= oElement.dRadius)
    {
        return 0;
    }
    // With radius 5 and the ray 3 above the centre this is 4, so the circle is met at 4 on either
    // side of the centre; the loop keeps those right of the point and on the arc.
    const double dHalf = std::sqrt(oElement.dRadius * oElement.dRadius - dDy * dDy);
    int nCount = 0;
    for (const double dCrossX : {oElement.dCentreX - dHalf, oElement.dCentreX + dHalf})
    {
        if (dCrossX > dX && TurnFromStart(oElement, std::atan2(dDy, dCrossX - oElement.dCentreX)) < Sweep(oElement))
        {
            ++nCount;
        }
    }
    return nCount;
}

// Distances are counted in lengths of oDirection, so it must be a unit vector for ranges and hits
// to be true distances.
TunnelWallC::PointS Along(const TunnelWallC::PointS& oFrom, const TunnelWallC::PointS& oDirection, double dDistance)
{
    return {oFrom.dEast + dDistance * oDirection.dEast, oFrom.dNorth + dDistance * oDirection.dNorth,
            oFrom.dHeight + dDistance * oDirection.dHeight};
}
} // namespace

TunnelWallC::TunnelWallC(LocateT fnLocate, FrameT fnFrame, std::vector<ProfileS> voProfiles)
    : m_fnLocate(std::move(fnLocate)), m_fnFrame(std::move(fnFrame)), m_voProfiles(std::move(voProfiles))
{
    // IsInside takes the first and last element of a profile, which an empty one does not have.
    std::erase_if(m_voProfiles, [](const ProfileS& oProfile) { return oProfile.voElements.empty(); });
    // ProfileAt searches by halves and needs this order. Profiles of equal station keep the order
    // given, so the last of them is the one found.
    std::stable_sort(m_voProfiles.begin(), m_voProfiles.end(),
                     [](const ProfileS& oA, const ProfileS& oB) { return oA.dStation < oB.dStation; });
}

// When the frame function has no answer for the chainage, the earlier face stays in force.
bool TunnelWallC::SetFace(double dChainage)
{
    const std::optional<FrameS> oFace = m_fnFrame(dChainage);
    if (!oFace)
    {
        return false;
    }
    m_oFace = oFace;
    m_dFaceChainage = dChainage;
    return true;
}

const TunnelWallC::ProfileS* TunnelWallC::ProfileAt(double dChainage) const
{
    // A profile holds from its station up to the next one. With stations 0, 10 and 20, chainages
    // 10 and 19.9 both give the profile at 10, and -1 gives null.
    const auto it = std::upper_bound(m_voProfiles.begin(), m_voProfiles.end(), dChainage,
                                     [](double d, const ProfileS& oProfile) { return d < oProfile.dStation; });
    return it == m_voProfiles.begin() ? nullptr : &*std::prev(it);
}

TunnelWallC::FootS TunnelWallC::NearestOnProfile(const ProfileS& oProfile, double dX, double dY)
{
    FootS oNearest{std::numeric_limits<double>::infinity(), 0.0};
    double dStart = 0.0;
    for (const ElementS& oElement : oProfile.voElements)
    {
        const auto [dDistance, dAlong] = Foot(oElement, dX, dY);
        if (dDistance < oNearest.dDistance)
        {
            // The foot is counted from the start of the profile, as the breaks are: 0.5 along the
            // second element, after a first of length 3, is 3.5.
            oNearest = {dDistance, dStart + dAlong};
        }
        dStart += Length(oElement);
    }
    return oNearest;
}

// A ray from an inside point leaves the outline an odd number of times; an even count, zero
// included, means outside.
bool TunnelWallC::IsInside(const ProfileS& oProfile, double dX, double dY)
{
    int nCount = 0;
    for (const ElementS& oElement : oProfile.voElements)
    {
        nCount += Crossings(oElement, dX, dY);
    }
    // An open profile is closed by its chord for this test only.
    const ElementS& oFirst = oProfile.voElements.front();
    const ElementS& oLast = oProfile.voElements.back();
    // The ends are compared exactly, so even a gap from rounding is closed; a ray slipping through
    // it would turn the count from odd to even.
    if (oLast.dEndX != oFirst.dStartX || oLast.dEndY != oFirst.dStartY)
    {
        nCount += Crossings(ElementS{oLast.dEndX, oLast.dEndY, oFirst.dStartX, oFirst.dStartY}, dX, dY);
    }
    return nCount % 2 == 1;
}

double TunnelWallC::BreakOffset(double dChainage, double dAlong) const
{
    double dOffset = 0.0;
    for (const BreakS& oBreak : m_voBreaks)
    {
        // Both ranges include their limits, and the offsets of breaks that overlap add up.
        if (dChainage >= oBreak.dFromChainage && dChainage <= oBreak.dToChainage && dAlong >= oBreak.dFromAlong &&
            dAlong <= oBreak.dToAlong)
        {
            dOffset += oBreak.dOffset;
        }
    }
    return dOffset;
}

std::optional<double> TunnelWallC::GetWallDistance(const PointS& oPoint) const
{
    const std::optional<StationS> oStation = m_fnLocate(oPoint.dEast, oPoint.dNorth);
    if (!oStation)
    {
        return std::nullopt;
    }
    const ProfileS* poProfile = ProfileAt(oStation->dChainage);
    if (poProfile == nullptr)
    {
        return std::nullopt;
    }
    const double dX = oStation->dOffset;
    const double dY = oPoint.dHeight - oStation->dHeight;
    const FootS oFoot = NearestOnProfile(*poProfile, dX, dY);
    const double dSigned = IsInside(*poProfile, dX, dY) ? -oFoot.dDistance : oFoot.dDistance;
    // A positive break offset moves the wall outwards: a point 0.1 outside the profile, at a break
    // of 0.3, gets -0.2 and counts as inside.
    return dSigned - BreakOffset(oStation->dChainage, oFoot.dAlong);
}

std::optional<double> TunnelWallC::FindWall(const PointS& oFrom, const PointS& oDirection, double dRange) const
{
    std::optional<double> oLast = GetWallDistance(oFrom);
    double dLast = 0.0;
    // The last step is cut to end exactly at dRange: a range of 0.12 is tested at 0.05, 0.10 and
    // 0.12. A range of zero or less tests nothing.
    for (double dAt = std::min(SIGHT_STEP, dRange); dLast < dRange; dAt = std::min(dAt + SIGHT_STEP, dRange))
    {
        const std::optional<double> oHere = GetWallDistance(Along(oFrom, oDirection, dAt));
        // A crossing counts in either direction, into the wall or out of it, but only between two
        // places that both have a distance.
        if (oLast && oHere && (*oLast < 0.0) != (*oHere < 0.0))
        {
            double dLow = dLast;
            double dHigh = dAt;
            const bool bLowInside = *oLast < 0.0;
            // Each pass halves the bracket, so a full step of 0.05 takes 19 passes.
            while (dHigh - dLow > HIT_TOLERANCE)
            {
                const double dMiddle = 0.5 * (dLow + dHigh);
                // A middle without a distance is taken as the far side, so the search draws back
                // towards the near end.
                const std::optional<double> oMiddle = GetWallDistance(Along(oFrom, oDirection, dMiddle));
                (oMiddle && (*oMiddle < 0.0) == bLowInside ? dLow : dHigh) = dMiddle;
            }
            const double dHit = 0.5 * (dLow + dHigh);
            const std::optional<double> oHit = GetWallDistance(Along(oFrom, oDirection, dHit));
            if (oHit && std::fabs(*oHit) < JUMP_LIMIT)
            {
                return dHit;
            }
        }
        // After a rejected jump the walk goes on from the new side, so a real wall further along
        // is still found.
        oLast = oHere;
        dLast = dAt;
    }
    return std::nullopt;
}

std::optional<double> TunnelWallC::FindFace(const PointS& oFrom, const PointS& oDirection, double dRange) const
{
    if (!m_oFace)
    {
        return std::nullopt;
    }
    const double dNormalEast = std::cos(m_oFace->dDirection);
    const double dNormalNorth = std::sin(m_oFace->dDirection);
    const double dTowards = oDirection.dEast * dNormalEast + oDirection.dNorth * dNormalNorth;
    // A sight parallel to the face's plane never meets it, and the division below would blow up.
    if (std::fabs(dTowards) < 1.0e-12)
    {
        return std::nullopt;
    }
    // The plane is upright, so heights play no part. A face 10 ahead, with dTowards 0.5, is met at
    // 20 along the sight.
    const double dAt = ((m_oFace->oPoint.dEast - oFrom.dEast) * dNormalEast +
                        (m_oFace->oPoint.dNorth - oFrom.dNorth) * dNormalNorth) /
                       dTowards;
    if (dAt <= 0.0 || dAt > dRange)
    {
        return std::nullopt;
    }
    const PointS oHit = Along(oFrom, oDirection, dAt);
    const std::optional<StationS> oStation = m_fnLocate(oHit.dEast, oHit.dNorth);
    const std::optional<double> oWall = GetWallDistance(oHit);
    // The plane reaches beyond the tunnel, so a hit counts only strictly inside the wall and at
    // the face's own chainage.
    if (!oStation || std::fabs(oStation->dChainage - m_dFaceChainage) > FACE_CHAINAGE_TOLERANCE || !oWall || *oWall >= 0.0)
    {
        return std::nullopt;
    }
    return dAt;
}

std::optional<double> TunnelWallC::FindHit(const PointS& oFrom, const PointS& oDirection, double dRange) const
{
    const std::optional<double> oFace = FindFace(oFrom, oDirection, dRange);
    // The wall is searched only as far as the face. With the face at 20, a wall at 12 wins, while
    // one at 30 is not looked for and the face is the hit.
    const std::optional<double> oWall = FindWall(oFrom, oDirection, oFace ? *oFace : dRange);
    return oWall ? oWall : oFace;
}
} // namespace TPI
