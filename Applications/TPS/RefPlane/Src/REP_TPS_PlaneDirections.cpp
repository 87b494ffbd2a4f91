/*
 * Both functions build a PlaneSightsC for the single call, so plane and set-up are taken anew each
 * time; the grid iterator keeps one for all its nodes.
 */
#include "REP_TPS_PlaneDirections.h"
#include "REP_TPS_PlaneSights.h"

namespace REP::TPS
{
bool PlaneCoordsToHzV(const GMP::Point3DC& oPlanePoint, const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup,
                      ScanPointC& oResult)
{
    return PlaneSightsC(oPlane, oSetup).ToHzV(oPlanePoint, oResult);
}

bool PlanePointFromHzV(double dHz, double dV, const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup,
                       GMP::Point3DC& oPlanePoint)
{
    return PlaneSightsC(oPlane, oSetup).FromHzV(dHz, dV, oPlanePoint);
}
} // namespace REP::TPS
