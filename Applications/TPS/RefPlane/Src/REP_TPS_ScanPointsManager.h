#pragma once
#include "REP_TPS_ScanPoint.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace REP::TPS
{
class AreaManagerC;
class AreaPointsIteratorC;
class RectAreaPointsIteratorC;

// Turns a scan area and two spacings into the directions the instrument measures one after
// the other: the grid nodes inside the area in zig-zag order and, when wanted, the points
// where the grid lines cross the border and the area's corners, each at its place in the
// walk. The points are computed a small batch at a time as the walk goes on.
class ScanPointsManagerC
{
public:
    virtual ~ScanPointsManagerC() = default;
    ScanPointsManagerC(const ScanPointsManagerC&) = delete;
    ScanPointsManagerC& operator=(const ScanPointsManagerC&) = delete;

    // To follow the last change of the area or the spacings before points are computed.
    virtual bool Init(double dStep1, double dStep2, bool bScanBoundary) = 0;
    // The walk from its first point.
    virtual void RestartPoints();
    virtual bool AddScanAreaPoint(double dHz, double dV, bool bConvert) = 0;
    virtual void RemoveLastScanAreaPoint();
    virtual void ClearScanArea();
    virtual uint16_t GetScanAreaPointCount() const;
    // The extent of the area in the units of the spacings.
    virtual bool GetLimits(double& dLimit1a, double& dLimit1b, double& dLimit2a, double& dLimit2b) const = 0;
    // The points of a scan with these spacings, stopping at the maximum (which then comes
    // back) unless it is negative; kept for the spacings of the last Init.
    virtual int32_t GetNumberOfPoints(double dStep1, double dStep2, int32_t nMaximum, bool bScanBoundary);
    // Square metres; 0 where the area is no surface.
    virtual double GetAreaSize() const = 0;
    // Restarts the walk; the iterator reads this manager's batch and must not outlive it.
    virtual std::unique_ptr<AreaPointsIteratorC> CreatePointsIterator();
    // The next batch of the walk, empty at its end.
    virtual void ComputeNextPoints();
    virtual bool IsGridPointInArea(uint32_t unColumn, uint32_t unRow) const = 0;
    virtual bool GetBorderIntersections(const ScanPointC& oA, const ScanPointC& oB,
                                        std::vector<ScanPointC>& vecResult) const = 0;
    virtual bool ArePointsDifferent(const ScanPointC& oA, const ScanPointC& oB) const;
    // The area's corners between the levels of two grid rows, the first row's included.
    virtual void GetBorderPoints(uint32_t unRowA, uint32_t unRowB, std::vector<ScanPointC>& vecResult) const = 0;
    virtual bool HzVToPlaneCoords(double dHz, double dV, double& dX, double& dZ) const = 0;
    virtual void TraceAreaDefinition() const = 0;

    void SetPointBudget(bool bActive, int32_t nBudget);
    bool IsBudgetExhausted() const { return m_bBudgetActive && m_nPointBudget < 1; }
    // The current grid node, inside when in the area.
    bool GetCurrentGridPoint(ScanPointC& oPoint) const;
    const AreaManagerC& GetAreaManager() const { return m_roAreaManager; }

protected:
    ScanPointsManagerC(RectAreaPointsIteratorC& roGrid, AreaManagerC& roAreaManager);
    // A manager of the same kind over copies of the corners.
    virtual std::unique_ptr<ScanPointsManagerC> CreateCountingManager() const = 0;

    double m_dStep1 = 0.0;
    double m_dStep2 = 0.0;
    int32_t m_nCachedPointCount = 0;
    bool m_bScanBoundary = false;

private:
    int32_t CountPoints(double dStep1, double dStep2, int32_t nMaximum, bool bScanBoundary) const;
    bool IsTwoCornerArea() const;
    void SetInside(ScanPointC& oNode) const;
    void Append(ScanPointC oPoint);
    void AddCrossings(const ScanPointC& oA, const ScanPointC& oB);
    void MergeCorners(const ScanPointC& oCurrent, const ScanPointC& oNext);
    void SortBatch();
    // The iterator's current node, inside when in the area.
    bool TakeCurrentNode(ScanPointC& oNode);
    void AddCrossingsBelow(const ScanPointC& oCurrent);
    void ForgetRowsAbove(int nRow);

    int32_t m_nPointBudget = 0;
    bool m_bBudgetActive = false;
    int32_t m_nLastRow = -1;
    RectAreaPointsIteratorC& m_roGrid;
    AreaManagerC& m_roAreaManager;
    std::vector<ScanPointC> m_vecBatch;
    std::vector<ScanPointC> m_vecBorderPoints;
    // Whether the nodes of the rows walked now lie in the area, by row and column: each is
    // asked about as the current node, the next one and the one below.
    mutable std::unordered_map<uint64_t, bool> m_mapInside;
    // The node after the current one, looked at for the crossings between them.
    std::optional<ScanPointC> m_oNextNode;
};
} // namespace REP::TPS
