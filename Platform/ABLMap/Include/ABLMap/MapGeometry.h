#pragma once
#include "GMP/GeometryBaseC.h"
#include "GUI/MapDrawingInfo.h"

#include <utility>
#include <vector>

namespace ABL
{
// The plot coordinates of a geometry as drawn: a point, or a curve followed at steps short
// enough to show its bends; empty for what cannot be drawn.
std::vector<std::pair<double, double>> SampleGeometry(const GMP::GeometryBaseC* poGeometry);
using GUI::DistanceToPolyline;
} // namespace ABL
