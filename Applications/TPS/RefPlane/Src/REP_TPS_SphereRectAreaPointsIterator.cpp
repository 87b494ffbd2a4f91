/*
 * Lays a grid of columns in Hz and rows in V over given limits and turns a column and row into a
 * direction. Init stores steps and limits before it sizes the grid, since the size is worked out
 * from them; ComputePoint then depends on that size to refuse nodes outside the grid.
 */
#include "REP_TPS_SphereRectAreaPointsIterator.h"
#include "MAT/Angle.h"
#include "UTL/Numeric.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace REP::TPS
{
namespace
{
constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double GON = std::numbers::pi / 200.0;
// Steeper sights than these the instrument cannot take over a surface.
constexpr double SMALLEST_ZENITH = 15.0 * GON;
constexpr double LARGEST_ZENITH = 160.0 * GON;
} // namespace

bool SphereRectAreaPointsIteratorC::Init(double dStepHz, double dStepV, double dHzLimit1, double dHzLimit2,
                                         double dVLimitA, double dVLimitB, bool b360DegreeScan)
{
    m_dStepHz = dStepHz;
    m_dStepV = dStepV;
    m_dHzLimit1 = dHzLimit1;
    m_dHzLimit2 = dHzLimit2;
    m_dVLimit1 = std::min(dVLimitA, dVLimitB);
    m_dVLimit2 = std::max(dVLimitA, dVLimitB);
    m_b360DegreeScan = b360DegreeScan;
    // A first limit above the second means that the interval crosses the seam: 6.0 to 0.5 becomes
    // 6.0 to 6.783.
    if (m_dHzLimit1 > m_dHzLimit2)
    {
        m_dHzLimit2 += TWO_PI;
    }
    m_nColumn = 0;
    m_nRow = 0;
    ComputeGridSize();
    m_bAtEnd = false;
    return true;
}

void SphereRectAreaPointsIteratorC::ComputeGridSize()
{
    // Clamping moves row 0 itself: an area starting at V 0.1 has its first row at 15 gon, about
    // 0.236.
    m_dVLimit1 = std::max(m_dVLimit1, SMALLEST_ZENITH);
    m_dVLimit2 = std::min(m_dVLimit2, LARGEST_ZENITH);
    const double dV = m_dVLimit2 - m_dVLimit1;
    if (m_b360DegreeScan)
    {
        m_nMaxColumn = WholeSteps(TWO_PI, m_dStepHz);
        m_nMaxRow = WholeSteps(dV, m_dStepV);
        // A column at 2pi would repeat column 0.
        if (m_nMaxColumn > 0 && UTL::IsEqual(m_nMaxColumn * m_dStepHz, TWO_PI, 3))
        {
            --m_nMaxColumn;
        }
        return;
    }
    const double dHz = MAT::AdjustAngle(m_dHzLimit2 - m_dHzLimit1);
    // The added column and row are the ones that IsBorder reports.
    m_nMaxColumn = WholeSteps(dHz, m_dStepHz) + 1;
    m_nMaxRow = WholeSteps(dV, m_dStepV) + 1;
}

bool SphereRectAreaPointsIteratorC::ComputePoint(uint32_t unColumn, uint32_t unRow, ScanPointC& oPoint) const
{
    // The maxima are the last valid indexes, not counts, so a maximum of 4 allows five columns.
    if (unColumn > m_nMaxColumn || unRow > m_nMaxRow)
    {
        return false;
    }
    oPoint.m_dHz = MAT::AdjustAngle(m_dHzLimit1 + unColumn * m_dStepHz);
    oPoint.m_dV = MAT::AdjustAngle(m_dVLimit1 + unRow * m_dStepV);
    oPoint.m_nColumn = static_cast<int>(unColumn);
    oPoint.m_nRow = static_cast<int>(unRow);
    oPoint.m_bInside = !IsBorder(unColumn, unRow);
    return true;
}

bool SphereRectAreaPointsIteratorC::IsBorder(uint32_t unColumn, uint32_t unRow) const
{
    return !m_b360DegreeScan && (unColumn == m_nMaxColumn || unRow == m_nMaxRow);
}
} // namespace REP::TPS
