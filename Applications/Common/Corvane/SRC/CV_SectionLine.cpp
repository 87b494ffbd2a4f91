/*
 * Computes how a point P lies relative to the straight line through A and B in an offset and
 * height plane. Set takes the six coordinates and runs Compute, which fills the rest of the shared
 * member array: differences, gradient and ratio, angles and distances. Later values build on
 * earlier ones, so the order of the assignments matters.
 */
#include "CV_SectionLine.h"

#include "CV_ApiGeneralRoutines.h"

#include <cmath>
#include <numbers>

namespace CV
{
namespace
{
// A function of a road value; undefined stays undefined.
KRT::ValueC Apply(double (*pfnFunction)(double), const KRT::ValueC& oValue)
{
    return oValue.IsValid() ? KRT::ValueC(pfnFunction(oValue.GetDbl())) : KRT::ValueC();
}
} // namespace

SectionLineC::SectionLineC(const KRT::ValueC& oOffsetA, const KRT::ValueC& oHeightA, const KRT::ValueC& oOffsetB,
                           const KRT::ValueC& oHeightB, const KRT::ValueC& oOffsetP, const KRT::ValueC& oHeightP)
{
    Set(oOffsetA, oHeightA, oOffsetB, oHeightB, oOffsetP, oHeightP);
}

void SectionLineC::Set(const KRT::ValueC& oOffsetA, const KRT::ValueC& oHeightA, const KRT::ValueC& oOffsetB,
                       const KRT::ValueC& oHeightB, const KRT::ValueC& oOffsetP, const KRT::ValueC& oHeightP)
{
    m_aoMembers[OFFSET_A] = oOffsetA;
    m_aoMembers[HEIGHT_A] = oHeightA;
    m_aoMembers[OFFSET_B] = oOffsetB;
    m_aoMembers[HEIGHT_B] = oHeightB;
    m_aoMembers[OFFSET_P] = oOffsetP;
    m_aoMembers[HEIGHT_P] = oHeightP;
    Compute();
}

void SectionLineC::Compute()
{
    auto& m = m_aoMembers;
    // Some members below are assigned only under a condition and would otherwise keep values from
    // an earlier Set. The loop relies on the six inputs having indices below DELTA_OFFSET_AB.
    for (int i = DELTA_OFFSET_AB; i < MEMBER_COUNT; ++i)
    {
        m[i].SetInvalid();
    }
    m[DELTA_OFFSET_AB] = m[OFFSET_B] - m[OFFSET_A];
    m[DELTA_HEIGHT_AB] = m[HEIGHT_B] - m[HEIGHT_A];
    m[DELTA_OFFSET_AP] = m[OFFSET_P] - m[OFFSET_A];
    m[DELTA_HEIGHT_AP] = m[HEIGHT_P] - m[HEIGHT_A];
    m[DELTA_OFFSET_PB] = m[OFFSET_B] - m[OFFSET_P];
    m[DELTA_HEIGHT_PB] = m[HEIGHT_B] - m[HEIGHT_P];
    m[GRADIENT] = m[DELTA_HEIGHT_AB] / m[DELTA_OFFSET_AB];
    m[RATIO] = KRT::ValueC(1.0) / m[GRADIENT];
    if (m[RATIO].IsValid())
    {
        // Adding pi for a negative ratio keeps the angle between 0 and pi: ratio 2 gives about
        // 1.107, ratio -2 gives -1.107 + 3.142, about 2.034.
        m[RATIO_ANGLE] = std::atan(m[RATIO].GetDbl()) + (m[RATIO].GetDbl() < 0.0 ? std::numbers::pi : 0.0);
    }
    m[GRADIENT_ANGLE] = Apply(std::atan, m[GRADIENT]);
    // With A (0, 0), B (10, 5) and P (4, 1) the gradient is 0.5. The line has height 2 at P's
    // offset and offset 2 at P's height, so VERT_DIST is 1 (P is below the line) and HORZ_DIST is
    // -2.
    m[LINE_HEIGHT] = m[HEIGHT_A] + m[DELTA_OFFSET_AP] * m[GRADIENT];
    m[LINE_OFFSET] = m[OFFSET_A] + m[DELTA_HEIGHT_AP] / m[GRADIENT];
    m[VERT_DIST] = m[LINE_HEIGHT] - m[HEIGHT_P];
    m[HORZ_DIST] = m[LINE_OFFSET] - m[OFFSET_P];
    // Offset and height taken as easting and northing: directions turn from the offset
    // axis towards the height axis.
    KRT::ValueC oDirection;
    const KRT::ValueC oDistance =
        GetDistance2DValue(m[OFFSET_P], m[HEIGHT_P], m[OFFSET_A], m[HEIGHT_A], &oDirection);
    const KRT::ValueC oTurn = oDirection - m[GRADIENT_ANGLE];
    if (oTurn.IsValid())
    {
        m[PERP_DIST] = oDistance * Apply(std::sin, oTurn);
        m[ALONG_DIST] = oDistance * Apply(std::cos, oTurn);
    }
    const KRT::ValueC oAlongSquare = m[DELTA_OFFSET_AP] * m[DELTA_OFFSET_AP];
    const KRT::ValueC oRise = m[DELTA_OFFSET_AP] / m[RATIO];
    const KRT::ValueC oRiseSquare = oRise * oRise;
    if (oAlongSquare.IsValid() && oRiseSquare.IsValid() && m[OFFSET_P].IsValid() && m[OFFSET_A].IsValid())
    {
        const double dLength = std::sqrt(oAlongSquare.GetDbl() + oRiseSquare.GetDbl());
        // The length along the line between A's offset and P's offset, negative when P has the
        // larger offset. In the example above the run is 4 and the rise 4 / 2 = 2, which gives
        // about -4.47.
        m[SLOPE_DIST] = m[OFFSET_P] > m[OFFSET_A] ? -dLength : dLength;
    }
    m[PERCENT] = KRT::ValueC(100.0) / m[RATIO];
    if (m[RATIO].IsValid())
    {
        // For ratio 2 the angle is atan(0.5), about 26.57 degrees or 29.52 gon, and PERCENT is 50.
        const double dAngle = std::atan(1.0 / m[RATIO].GetDbl());
        m[ANGLE_DEG] = dAngle * 180.0 / std::numbers::pi;
        m[ANGLE_GON] = dAngle * 200.0 / std::numbers::pi;
    }
}

KRT::ValueC SectionLineC::GetSlopeAngle() const
{
    const KRT::ValueC& oGradient = m_aoMembers[GRADIENT];
    // The angle is measured from the height axis, in radians: gradient 0.5 gives about 1.107 and a
    // level line gives pi / 2. It uses the gradient directly and so does not depend on the ratio.
    return oGradient.IsValid() ? KRT::ValueC(std::numbers::pi / 2.0 - std::atan(oGradient.GetDbl())) : KRT::ValueC();
}
} // namespace CV
