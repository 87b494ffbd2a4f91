#pragma once
#include <cstdio>
#include "TRI_Triangulation.h"

namespace TRI
{
// Writes the triangulation as a DXF R12 file: a header naming the version, empty classes,
// tables and blocks sections and one 3DFACE on the layer "Triangulation" per triangle (its
// third corner repeated as the fourth). X is multiplied by dScale * dFactorX, Y by
// dScale * dFactorY and Z by dScale; numbers have six decimals and a decimal point in any
// locale. The stream is flushed, not closed; false when a write or the flush failed.
bool WriteDxf(const TriangulationC& oTriangulation, std::FILE* poStream, double dScale, double dFactorX,
              double dFactorY);
} // namespace TRI
