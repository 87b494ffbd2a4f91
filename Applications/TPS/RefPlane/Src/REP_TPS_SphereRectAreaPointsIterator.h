#pragma once
#include "REP_TPS_RectAreaPointsIterator.h"

namespace REP::TPS
{
// The grid in the Hz/V directions around the instrument, the zenith kept between 15 and
// 160 gon. Column 0 lies at the first Hz limit; a 360-degree scan goes all the way round
// without repeating its first column and has no border nodes.
class SphereRectAreaPointsIteratorC : public RectAreaPointsIteratorC
{
public:
    bool Init(double dStepHz, double dStepV, double dHzLimit1, double dHzLimit2, double dVLimitA, double dVLimitB,
              bool b360DegreeScan);
    bool ComputePoint(uint32_t unColumn, uint32_t unRow, ScanPointC& oPoint) const override;
    bool IsBorder(uint32_t unColumn, uint32_t unRow) const override;
    bool Is360DegreeScan() const { return m_b360DegreeScan; }

private:
    void ComputeGridSize();

    double m_dHzLimit1 = 0.0;
    // May exceed 2pi.
    double m_dHzLimit2 = 0.0;
    double m_dVLimit1 = 0.0;
    double m_dVLimit2 = 0.0;
    bool m_b360DegreeScan = false;
    double m_dStepHz = 0.0;
    double m_dStepV = 0.0;
};
} // namespace REP::TPS
