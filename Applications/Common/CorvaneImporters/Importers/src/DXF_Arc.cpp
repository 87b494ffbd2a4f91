#include "DXF_Arc.h"
#include "MAT/Angle.h"
#include <cmath>
#include <numbers>

namespace DXF
{
namespace
{
constexpr int ARC_FAILED = 1;
constexpr double PI = std::numbers::pi;
} // namespace

int ArcC::CreateInWcs(const GMP::Point3DC& oFrom, const GMP::Point3DC& oMiddle, const GMP::Point3DC& oTo)
{
    GMP::Point3DC oWcsFrom, oWcsMiddle, oWcsTo;
    m_oExtrusion.ToWcs(oWcsFrom, oFrom);
    m_oExtrusion.ToWcs(oWcsMiddle, oMiddle);
    m_oExtrusion.ToWcs(oWcsTo, oTo);
    return Create(oWcsFrom, oWcsMiddle, oWcsTo) >= 0 ? 0 : ARC_FAILED;
}

int ArcC::SetFromCentre(const GMP::Point3DC& oCentre, double dRadius, double dStart, double dEnd)
{
    if (!MAT::AdjustAngle(dStart, 0.0, 2.0 * PI) || !MAT::AdjustAngle(dEnd, 0.0, 2.0 * PI))
    {
        return ARC_FAILED;
    }
    double dMiddle = (dStart + dEnd) / 2.0;
    if (dStart > dEnd)
    {
        dMiddle -= PI; // counter-clockwise through 0
    }
    // The three points are taken in the OCS and transformed together, so that the middle
    // point chooses the arc the file means under any extrusion.
    const auto At = [&](double dAngle) {
        return GMP::Point3DC(oCentre.GetX() + dRadius * std::cos(dAngle), oCentre.GetY() + dRadius * std::sin(dAngle),
                             oCentre.GetZ());
    };
    return CreateInWcs(At(dStart), At(dMiddle), At(dEnd));
}

int ArcC::SetFromBulge(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double dBulge)
{
    double dChordAngle = 0.0;
    double dChord = 0.0;
    GetDirectionAndDistance(oTo, oFrom, &dChordAngle, &dChord);
    if (GMP::IsEmptyValue(dChordAngle))
    {
        return ARC_FAILED;
    }
    const double dAngle = dChordAngle - std::atan(dBulge);
    const double dToMiddle = std::sqrt(dChord * dChord / 4.0 + (dChord * dBulge / 2.0) * (dChord * dBulge / 2.0));
    // The middle lies in the plane of the segment's ends in the OCS, so that all three
    // points of the arc go to world coordinates the same way as the straights do.
    const GMP::Point3DC oMiddle(oFrom.GetX() + dToMiddle * std::cos(dAngle), oFrom.GetY() + dToMiddle * std::sin(dAngle),
                                oFrom.GetZ());
    return CreateInWcs(oFrom, oMiddle, oTo);
}

void ArcDataC::Reset()
{
    m_oCentre.Reset();
    m_dRadius = GMP::EmptyValue();
    m_dStartAngle = GMP::EmptyValue();
    m_dEndAngle = GMP::EmptyValue();
}
} // namespace DXF
