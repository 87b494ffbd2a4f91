#pragma once
#include "KRT/ValueC.h"

#include <array>

namespace CV
{
// A straight line through two points A and B of the cross-section plane (offset,
// height) evaluated against a point P: gradient and its angles, the line's height at P's
// offset, P's distances from the line and the slope length from A. What cannot be formed
// (a vertical line, an undefined input) stays undefined.
class SectionLineC
{
public:
    SectionLineC() = default;
    SectionLineC(const KRT::ValueC& oOffsetA, const KRT::ValueC& oHeightA, const KRT::ValueC& oOffsetB,
                 const KRT::ValueC& oHeightB, const KRT::ValueC& oOffsetP, const KRT::ValueC& oHeightP);

    void Set(const KRT::ValueC& oOffsetA, const KRT::ValueC& oHeightA, const KRT::ValueC& oOffsetB,
             const KRT::ValueC& oHeightB, const KRT::ValueC& oOffsetP, const KRT::ValueC& oHeightP);

    const KRT::ValueC& GetGradient() const { return m_aoMembers[GRADIENT]; }
    const KRT::ValueC& GetRatio() const { return m_aoMembers[RATIO]; }
    const KRT::ValueC& GetRatioAngle() const { return m_aoMembers[RATIO_ANGLE]; }
    // The line's slope as its angle from the vertical, 0 to pi (pi/2 level, below pi/2
    // rising towards B); undefined for a vertical line.
    KRT::ValueC GetSlopeAngle() const;
    const KRT::ValueC& GetLineHeight() const { return m_aoMembers[LINE_HEIGHT]; }
    const KRT::ValueC& GetVertDist() const { return m_aoMembers[VERT_DIST]; }
    const KRT::ValueC& GetHorzDist() const { return m_aoMembers[HORZ_DIST]; }
    // Signed perpendicular distance of P from the line and its distance along it.
    const KRT::ValueC& GetPerpDist() const { return m_aoMembers[PERP_DIST]; }
    const KRT::ValueC& GetAlongDist() const { return m_aoMembers[ALONG_DIST]; }
    const KRT::ValueC& GetSlopeDist() const { return m_aoMembers[SLOPE_DIST]; }
    const KRT::ValueC& GetAngleDeg() const { return m_aoMembers[ANGLE_DEG]; }
    const KRT::ValueC& GetAngleGon() const { return m_aoMembers[ANGLE_GON]; }
    const KRT::ValueC& GetPercent() const { return m_aoMembers[PERCENT]; }

private:
    enum MemberE
    {
        OFFSET_P = 0, HEIGHT_P, OFFSET_A, HEIGHT_A, OFFSET_B, HEIGHT_B,
        DELTA_OFFSET_AB, DELTA_HEIGHT_AB, DELTA_OFFSET_AP, DELTA_HEIGHT_AP, DELTA_OFFSET_PB, DELTA_HEIGHT_PB,
        GRADIENT, RATIO, GRADIENT_ANGLE, RATIO_ANGLE, LINE_HEIGHT, LINE_OFFSET, VERT_DIST, HORZ_DIST,
        PERP_DIST, ALONG_DIST, SLOPE_DIST, ANGLE_DEG, ANGLE_GON, PERCENT, MEMBER_COUNT
    };

    void Compute();

    std::array<KRT::ValueC, MEMBER_COUNT> m_aoMembers;
};
} // namespace CV
