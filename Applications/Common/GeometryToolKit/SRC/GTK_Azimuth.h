#pragma once
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/SegmentC.h"

// The toolkit works in azimuths (radians clockwise from grid north: a unit step in azimuth a
// moves by sin a east and cos a north); the platform elements answer direction angles. These
// are the crossings.
namespace GTK
{
double StartAzimuth(const GMP::SegmentC& oSegment);
double EndAzimuth(const GMP::SegmentC& oSegment);
double LineAzimuth(const GMP::LineC& oLine);
// The azimuth of the vector (dx, dy), in [0, 2pi).
double AzimuthOf(double dDx, double dDy);
// The point moved by a distance in an azimuth, in the point's spatial reference; its height
// is not set.
GMP::Point3DC MoveByAzimuth(const GMP::Point3DC& oPoint, double dDistance, double dAzimuth);
// The azimuth turned round, in [0, 2pi).
double ReverseAzimuth(double dAzimuth);
// dFrom - dTo brought into (-pi, pi].
double AzimuthDifference(double dFrom, double dTo);
} // namespace GTK
