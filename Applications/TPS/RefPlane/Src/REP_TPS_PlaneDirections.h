#pragma once
#include "GMP/Point3DC.h"
#include "REP_TPS_ScanPoint.h"

namespace TPI
{
class InstrumentSetupC;
}

namespace REP
{
class REP_PlaneC;
}

namespace REP::TPS
{
// The circle reading and zenith angle at which the instrument of the set-up sees a point of
// the plane (plane-local coordinates); only Hz and V of the result are written.
bool PlaneCoordsToHzV(const GMP::Point3DC& oPlanePoint, const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup,
                      ScanPointC& oResult);
// Where the sight of a circle reading and zenith angle meets the plane in front of the
// instrument, in plane-local coordinates.
bool PlanePointFromHzV(double dHz, double dV, const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup,
                       GMP::Point3DC& oPlanePoint);
} // namespace REP::TPS
