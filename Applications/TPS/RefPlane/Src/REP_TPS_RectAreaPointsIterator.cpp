/*
 * Walks a grid of nodes in zig-zag, keeping only a column and a row index. Derived classes supply
 * the maximum indices and turn an index pair into a direction through ComputePoint.
 */
#include "REP_TPS_RectAreaPointsIterator.h"
#include <cmath>

namespace REP::TPS
{
// An extent of 0.3 with a step of 0.1 gives 2.9999999999999996, which STEP_ROUNDING lifts so that
// floor yields 3.
uint32_t WholeSteps(double dExtent, double dStep)
{
    // An extent of whole steps stays whole although its quotient may fall just short.
    return static_cast<uint32_t>(std::floor(std::fabs(dExtent / dStep) + STEP_ROUNDING));
}

void RectAreaPointsIteratorC::Reset()
{
    m_nColumn = 0;
    m_nRow = 0;
    m_bAtEnd = false;
}

void RectAreaPointsIteratorC::Next()
{
    // With maximum column 2 and maximum row 1 the nodes come as (0,0), (1,0), (2,0), (2,1), (1,1),
    // (0,1), then the end.
    if (m_nRow % 2 == 1 && m_nColumn > 0)
    {
        --m_nColumn;
        return;
    }
    if (m_nRow % 2 == 0 && m_nColumn < m_nMaxColumn)
    {
        ++m_nColumn;
        return;
    }
    // The next row starts where this one ended.
    if (m_nRow >= m_nMaxRow)
    {
        m_bAtEnd = true;
        return;
    }
    ++m_nRow;
}

bool RectAreaPointsIteratorC::GetGridPoint(ScanPointC& oPoint) const
{
    return !m_bAtEnd && ComputePoint(m_nColumn, m_nRow, oPoint);
}

bool RectAreaPointsIteratorC::GetPointDir(double& dHz, double& dV)
{
    ScanPointC oPoint;
    if (!GetGridPoint(oPoint))
    {
        return false;
    }
    dHz = oPoint.m_dHz;
    dV = oPoint.m_dV;
    return true;
}

bool RectAreaPointsIteratorC::GetPointInfo(int& nColumn, int& nRow)
{
    nColumn = static_cast<int>(m_nColumn);
    nRow = static_cast<int>(m_nRow);
    return true;
}

uint32_t RectAreaPointsIteratorC::GetPointCount() const
{
    if (m_nMaxColumn == 0 || m_nMaxRow == 0)
    {
        return 0;
    }
    return (m_nMaxColumn + 1) * (m_nMaxRow + 1);
}
} // namespace REP::TPS
