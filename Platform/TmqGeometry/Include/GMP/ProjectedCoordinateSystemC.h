#pragma once
#include "GMP/SpatialReferenceC.h"

namespace GMP
{
// A projected (grid) coordinate system; made by default it is the unnamed local grid
// that positions of a job are given in.
class ProjectedCoordinateSystemC : public SpatialReferenceC
{
public:
    ProjectedCoordinateSystemC() = default;
    // The grid of a definition the coordinate converter knows, named by it.
    explicit ProjectedCoordinateSystemC(const std::string& strDefinition) : SpatialReferenceC(strDefinition, strDefinition) {}
    SpatialReferenceC* Clone() const override { return new ProjectedCoordinateSystemC(*this); }
};
} // namespace GMP
