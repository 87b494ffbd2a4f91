#pragma once
#include "GMP/Point3DC.h"
#include "REP_TPS_PlaneSights.h"
#include "REP_TPS_RectAreaPointsIterator.h"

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
// The grid on the reference plane between two limit points of the grid frame (plane-local
// X and Z, turned by the plane's grid orientation when it has one), each node seen from the
// station of the set-up. The walk starts at the corner from which Hz grows along the first
// row and V from row to row.
class PlaneRectAreaPointsIteratorC : public RectAreaPointsIteratorC
{
public:
    PlaneRectAreaPointsIteratorC(const REP_PlaneC& oPlane, const TPI::InstrumentSetupC& oSetup)
        : m_oPlane(oPlane), m_oSights(oPlane, oSetup)
    {
    }
    // Takes the set-up as it is now.
    bool Init(double dStepX, double dStepZ, const GMP::Point3DC& oPointA, const GMP::Point3DC& oPointB);
    bool ComputePoint(uint32_t unColumn, uint32_t unRow, ScanPointC& oPoint) const override;
    bool IsBorder(uint32_t unColumn, uint32_t unRow) const override;
    // In the plane's own frame (x, 0, z).
    bool ComputePlanePoint(uint32_t unColumn, uint32_t unRow, GMP::Point3DC& oPoint) const;
    bool GetCurrentPlanePoint(GMP::Point3DC& oPoint) const;

private:
    void ComputeGridSize();

    const REP_PlaneC& m_oPlane;
    GMP::Point3DC m_oLimitPoint1;
    GMP::Point3DC m_oLimitPoint2;
    double m_dStepX = 0.0;
    double m_dStepZ = 0.0;
    bool m_bReverseX = false;
    bool m_bReverseZ = false;
    // The station of the manager's set-up.
    PlaneSightsC m_oSights;
};
} // namespace REP::TPS
