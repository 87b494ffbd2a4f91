#pragma once
#include "GMP/EnvelopeC.h"
#include "GMP/RefCountPtrC.h"
#include "GMP/Result.h"
#include "GMP/SpatialReferenceC.h"

namespace GMP
{
// Grid systems made for a piece of the earth, for constructions the plane geometry can do.
class ProjectionHelperC
{
public:
    // A transverse Mercator grid on WGS84 centred on the envelope, which must be given in
    // global geographic coordinates; fails, spSR untouched, otherwise.
    static ResultT CreateProjectedCoordinateSystem(const EnvelopeC& oEnvelope, RefCountPtrC<SpatialReferenceC>& spSR);
};
} // namespace GMP
