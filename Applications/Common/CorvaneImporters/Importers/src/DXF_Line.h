#pragma once
#include "DXF_Attributes.h"
#include "GMP/LineC.h"

namespace DXF
{
// A LINE entity, or a straight segment of a polyline, from its first point to its second.
class LineC : public GMP::LineC, public AttributesC
{
public:
    LineC(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo) : GMP::LineC(oFrom, oTo) {}
    ~LineC() override = default;
};
} // namespace DXF
