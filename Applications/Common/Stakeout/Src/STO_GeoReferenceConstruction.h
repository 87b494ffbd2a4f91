#pragma once
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Point3DC.h"
#include "GMP/Result.h"

#include <vector>

namespace STO
{
// Reference lines and arcs on points given by latitude and longitude on a global datum: the
// plane construction is made in a grid laid around the start point and its result brought
// back to latitude and longitude. A point that is not so given answers
// GMP::GMP_E_NOT_GEOGRAPHIC and leaves the result as it was.

// From the start in a direction angle over a length, rising at a vertical angle.
GMP::ResultT CreateGeoLine(GMP::Point3DC oStart, double dDirection, double dLength, double dVerticalAngle,
                           GMP::LineC& oLine);
// Through the three points in their order.
GMP::ResultT CreateGeoArcThreePoints(GMP::Point3DC oStart, GMP::Point3DC oSecond, GMP::Point3DC oEnd,
                                     GMP::CircularArcC& oArc);
// Between two points with the radius's absolute value, clockwise with bSide.
GMP::ResultT CreateGeoArcRadius(GMP::Point3DC oStart, GMP::Point3DC oEnd, double dRadius, bool bSide,
                                GMP::CircularArcC& oArc);
// Points given so, brought into the grid laid around the first, so that their distances are
// metres; points of which any is not given so stay as they are.
void ProjectAroundFirst(std::vector<GMP::Point3DC>& vecPoints);
} // namespace STO
