#pragma once
#include "GMP/Point2DC.h"

namespace MAT
{
// Where two unbounded lines (point and direction angle) meet; false when parallel.
bool IntersectDirections(const GMP::Point2DC& oA, double dDirectionA, const GMP::Point2DC& oB, double dDirectionB,
                         GMP::Point2DC& oCrossing);
// Where the line A1-A2 shifted by dOffsetA and the line B1-B2 shifted by dOffsetB meet
// (offsets positive to the right); false when parallel or a line has no length.
bool IntersectOffsetLines(const GMP::Point2DC& oA1, const GMP::Point2DC& oA2, double dOffsetA,
                          const GMP::Point2DC& oB1, const GMP::Point2DC& oB2, double dOffsetB,
                          GMP::Point2DC& oCrossing);
// The crossings of two circles: 0, 1 (touching) or 2, the first on the left of the line
// from the first centre to the second.
int IntersectCircles(const GMP::Point2DC& oCentreA, double dRadiusA, const GMP::Point2DC& oCentreB, double dRadiusB,
                     GMP::Point2DC& oFirst, GMP::Point2DC& oSecond);
// The crossings of the line P1-P2 shifted by dOffset with a circle: 0, 1 or 2, in the
// direction of the line.
int IntersectOffsetLineCircle(const GMP::Point2DC& oP1, const GMP::Point2DC& oP2, double dOffset,
                              const GMP::Point2DC& oCentre, double dRadius, GMP::Point2DC& oFirst,
                              GMP::Point2DC& oSecond);
} // namespace MAT
