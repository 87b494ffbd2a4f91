#pragma once
#include "REP_TPS_PointsIterator.h"
#include "REP_TPS_ScanPoint.h"
#include <cstdint>

namespace REP::TPS
{
inline constexpr double STEP_ROUNDING = 1e-9;
// How many whole steps an extent holds.
uint32_t WholeSteps(double dExtent, double dStep);

// The rectangular grid of nodes over the limits of a scan area, walked row by row with the
// direction alternating from row to row (zig-zag). Beyond an area that does not go all the
// way round the grid reaches one step past the limits: the nodes of that last column and
// last row are border nodes, walked but outside.
class RectAreaPointsIteratorC : public PointsIteratorI
{
public:
    void Reset() override;
    void Next() override;
    bool IsAtEnd() const override { return m_bAtEnd; }
    bool GetPointDir(double& dHz, double& dV) override;
    bool GetPointInfo(int& nColumn, int& nRow) override;

    // False beyond the last column or row.
    virtual bool ComputePoint(uint32_t unColumn, uint32_t unRow, ScanPointC& oPoint) const = 0;
    // The current node; false at the end.
    virtual bool GetGridPoint(ScanPointC& oPoint) const;
    virtual bool IsBorder(uint32_t unColumn, uint32_t unRow) const = 0;
    bool IsCurrentBorder() const { return IsBorder(m_nColumn, m_nRow); }
    // 0 for a grid of a single column or row index 0, although its nodes are still walked.
    uint32_t GetPointCount() const;
    uint32_t GetColumn() const { return m_nColumn; }
    uint32_t GetRow() const { return m_nRow; }
    uint32_t GetMaxColumn() const { return m_nMaxColumn; }
    uint32_t GetMaxRow() const { return m_nMaxRow; }

protected:
    uint32_t m_nColumn = 0;
    uint32_t m_nRow = 0;
    uint32_t m_nMaxColumn = 0;
    uint32_t m_nMaxRow = 0;
    bool m_bAtEnd = false;
};
} // namespace REP::TPS
