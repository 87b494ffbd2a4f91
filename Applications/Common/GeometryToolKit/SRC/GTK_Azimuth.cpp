/*
 * Converts the platform's direction angles into azimuths and does the toolkit's basic azimuth
 * arithmetic, without any state.
 */
#include "GTK_Azimuth.h"

#include "MAT/Angle.h"

#include <cmath>
#include <numbers>

namespace GTK
{
double StartAzimuth(const GMP::SegmentC& oSegment)
{
    return MAT::ConvertAzimuthDirection(oSegment.GetFromDir());
}

double EndAzimuth(const GMP::SegmentC& oSegment)
{
    return MAT::ConvertAzimuthDirection(oSegment.GetToDir());
}

double LineAzimuth(const GMP::LineC& oLine)
{
    return MAT::ConvertAzimuthDirection(oLine.GetAzimuth());
}

double AzimuthOf(double dDx, double dDy)
{
    // The arguments are swapped against the usual atan2(y, x), which makes north zero and
    // clockwise positive: (1, 0) gives pi/2, and (-1, 0) gives -pi/2, adjusted to 3pi/2.
    return MAT::AdjustAngle(std::atan2(dDx, dDy));
}

GMP::Point3DC MoveByAzimuth(const GMP::Point3DC& oPoint, double dDistance, double dAzimuth)
{
    GMP::Point3DC oMoved(oPoint.GetX() + dDistance * std::sin(dAzimuth), oPoint.GetY() + dDistance * std::cos(dAzimuth));
    oMoved.SetSpatialReference(oPoint.GetSpatialReference());
    return oMoved;
}

double ReverseAzimuth(double dAzimuth)
{
    return MAT::AdjustAngle(dAzimuth + std::numbers::pi);
}

double AzimuthDifference(double dFrom, double dTo)
{
    return MAT::AngleDifference(dFrom, dTo);
}
} // namespace GTK
