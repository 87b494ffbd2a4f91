#pragma once
#include "Common/StringC.h"
#include "MAT/StatAccumulatorC.h"
#include "SensorData/PositionC.h"

#include <vector>

namespace TPI
{
class MeasDataC;
}

namespace REP
{
class REP_PlaneC;
}

namespace REP::TPS
{
// The verification of a grid scan on the plane: every stored point against its row and
// column neighbours (the spacings asked for) and against the plane, each point a line of
// the log, then the statistics and the verdict, which the surveyor is shown too. The
// tolerances come from the platform entry that switches the verification on.
class IntegrationTestHelperC
{
public:
    static constexpr const wchar_t* ENTRY_KEY = L"REP_SCAN_GRID_ON_PLANE_INTEGRATION_TEST";
    // Milligon and metres while the entry gives none.
    static constexpr float DEFAULT_ANGLE_TOL_MGON = 5.0F;
    static constexpr float DEFAULT_DIST_TOL = 0.02F;

    // The plane is the caller's and outlives the helper.
    IntegrationTestHelperC(double dSpacingHz, double dSpacingV, const REP_PlaneC* poPlane);
    virtual ~IntegrationTestHelperC();

    // A column or row of -1 marks a boundary point.
    void AddPoint(const StringC& strPointId, const TPI::MeasDataC& oMeasurement, const SensorData::PositionC& oPosition,
                  long lColumn, long lRow);
    void WriteReport();

    float GetAngleTolerance() const { return m_fAngleTol; }
    float GetDistTolerance() const { return m_fDistTol; }
    bool HasFailed() const { return m_bFailed; }

private:
    struct GridPointS
    {
        StringC strPointId;
        SensorData::PositionC oPosition;
        long lColumn;
        long lRow;
    };
    void ReadEntry();
    void WriteHeader();
    // The distance from the point to its neighbour of the row, or of the column, before it.
    bool FindNeighbours(const GridPointS& oPoint, double& dHzDist, bool& bHz, double& dVDist, bool& bV);
    // Composes the line within the buffer the log takes and logs it as text.
    static void Log(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

    bool m_bFailed = false;
    bool m_bHeaderPending = true;
    std::vector<GridPointS> m_vPoints;
    MAT::StatAccumulatorC m_oStatV;
    MAT::StatAccumulatorC m_oStatHz;
    MAT::StatAccumulatorC m_oStatPlane;
    double m_dSpacingHz;
    double m_dSpacingV;
    float m_fAngleTol;
    float m_fDistTol;
    const REP_PlaneC* m_poPlane;
};
} // namespace REP::TPS
