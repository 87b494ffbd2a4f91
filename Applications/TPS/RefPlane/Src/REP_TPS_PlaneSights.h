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
// The sights between the instrument of a set-up and points of a plane, the station taken
// into the grid once (Update) rather than for every sight of a scan.
class PlaneSightsC
{
public:
    PlaneSightsC(const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup);
    // After the set-up changed.
    void Update();
    // The circle reading and zenith angle at which the point of the plane (plane-local
    // coordinates) is seen; only Hz and V of the result are written.
    bool ToHzV(const GMP::Point3DC& oPlanePoint, ScanPointC& oResult) const;
    // Where the sight of a circle reading and zenith angle meets the plane in front of the
    // instrument, in plane-local coordinates.
    bool FromHzV(double dHz, double dV, GMP::Point3DC& oPlanePoint) const;

private:
    const REP_PlaneC& m_roPlane;
    const TPI::InstrumentSetupC& m_roSetup;
    // In the grid, at the station's height; empty without a set-up.
    GMP::Point3DC m_oStation;
};
} // namespace REP::TPS
