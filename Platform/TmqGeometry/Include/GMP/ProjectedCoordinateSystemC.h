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
};
} // namespace GMP
