#pragma once
#include "GMP/GeometryBaseC.h"

#include <utility>
#include <vector>

namespace ABL
{
// The plot coordinates of a geometry as drawn: a point, or a curve followed at steps short
// enough to show its bends; empty for what cannot be drawn.
std::vector<std::pair<double, double>> SampleGeometry(const GMP::GeometryBaseC* poGeometry);
// The plan distance from a point to a drawn line; a very large value for an empty one.
double DistanceToPolyline(const std::vector<std::pair<double, double>>& vecCoords, double dX, double dY);
} // namespace ABL
