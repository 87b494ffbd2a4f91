#pragma once
#include "GMP/Point3DC.h"

namespace GMP
{
// A position that anchors something drawn (a text's insertion point): three coordinates as
// a point has.
class VertexC : public Point3DC
{
public:
    VertexC() = default;
    VertexC(double dX, double dY, double dZ = UNDEFINED_DOUBLE) : Point3DC(dX, dY, dZ) {}
    explicit VertexC(const Point3DC& oPoint) : Point3DC(oPoint) {}
};
} // namespace GMP
