/*
 * Converting coordinates between two spatial references is left to one process-wide callback;
 * until SetProjector installs one, or while either side has no projection, ProjectBetween returns
 * false and leaves adXyz untouched.
 */
#include "GMP/SpatialReferenceC.h"

namespace GMP
{
namespace
{
SpatialReferenceC::ProjectorT& Projector()
{
    static SpatialReferenceC::ProjectorT s_fnProjector = nullptr;
    return s_fnProjector;
}
} // namespace

void SpatialReferenceC::SetProjector(ProjectorT fnProjector)
{
    Projector() = fnProjector;
}

bool SpatialReferenceC::ProjectBetween(const SpatialReferenceC& oFrom, const SpatialReferenceC& oTo,
                                       std::array<double, 3>& adXyz)
{
    return oFrom.HasProjection() && oTo.HasProjection() && Projector() != nullptr &&
           Projector()(oFrom.GetDefinition(), oTo.GetDefinition(), adXyz);
}
} // namespace GMP
