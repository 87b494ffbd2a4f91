#pragma once
#include <array>

namespace Dxf
{
using Corner = std::array<double, 3>;

// Whether three corners of a face span an area: a face whose corners repeat or lie on one
// line is a line drawn as a face, no triangle. The bound is relative, as corners carry their
// coordinates' rounding.
bool SpansArea(const Corner& oA, const Corner& oB, const Corner& oC);
} // namespace Dxf
