/*
 * Walks the grid node by node and collects what each step yields into a batch, which the iterator
 * from CreatePointsIterator reads. ComputeNextPoints drives this: it takes the current node, looks
 * ahead to the next one and to the one below, adds border crossings between them and merges in the
 * area's corners, then sorts the batch. The grid position, the remembered next node, the inside
 * answers and the pending corners belong to one walk and are reset together by RestartPoints. Init
 * of the derived class has to come before a walk. Counting runs the same walk on a separate
 * manager.
 */
#include "REP_TPS_ScanPointsManager.h"
#include "REP_TPS_AreaManager.h"
#include "REP_TPS_AreaPointsIterator.h"
#include "REP_TPS_RectAreaPointsIterator.h"
#include "REP_TPS_SphereAreaManager.h"
#include "UTL/Numeric.h"
#include <algorithm>
#include <cmath>

namespace REP::TPS
{
namespace
{
// Two directions closer than this are one point to the instrument (radians).
constexpr double DIRECTION_RESOLUTION = 1e-5;
} // namespace

// Only binds the references: a derived class passes members that are constructed after this base,
// so nothing may be called on them here.
ScanPointsManagerC::ScanPointsManagerC(RectAreaPointsIteratorC& roGrid, AreaManagerC& roAreaManager)
    : m_roGrid(roGrid), m_roAreaManager(roAreaManager)
{
}

// Everything remembered from an earlier walk goes before the first batch is computed, since the
// inside answers and the next node may belong to an area or grid that has changed. The point
// budget is not touched.
void ScanPointsManagerC::RestartPoints()
{
    m_roGrid.Reset();
    // The corners of the first band are collected anew: a walk stopped in its first row
    // has taken some of them already.
    m_nLastRow = -1;
    m_vecBorderPoints.clear();
    m_mapInside.clear();
    m_oNextNode.reset();
    ComputeNextPoints();
}

void ScanPointsManagerC::RemoveLastScanAreaPoint()
{
    m_roAreaManager.RemoveLastPoint();
    m_nCachedPointCount = 0;
}

void ScanPointsManagerC::ClearScanArea()
{
    m_roAreaManager.Clear();
    m_nCachedPointCount = 0;
}

uint16_t ScanPointsManagerC::GetScanAreaPointCount() const
{
    return m_roAreaManager.GetPointCount();
}

// Append lowers the budget whether it is active or not, but IsBudgetExhausted heeds it only when
// active. It has to be set before the walk starts, as the first batch already draws on it.
void ScanPointsManagerC::SetPointBudget(bool bActive, int32_t nBudget)
{
    m_bBudgetActive = bActive;
    m_nPointBudget = nBudget;
}

bool ScanPointsManagerC::IsTwoCornerArea() const
{
    return GetScanAreaPointCount() == 2;
}

void ScanPointsManagerC::SetInside(ScanPointC& oNode) const
{
    // Two corners span the grid's own extent: the grid knows which nodes lie beyond it.
    if (IsTwoCornerArea())
    {
        return;
    }
    const uint32_t unColumn = static_cast<uint32_t>(oNode.m_nColumn);
    const uint32_t unRow = static_cast<uint32_t>(oNode.m_nRow);
    // The row fills the upper 32 bits and the column the lower: row 2, column 3 gives
    // 0x0000000200000003. ForgetRowsAbove reads the row back from the upper half.
    const uint64_t ullKey = (static_cast<uint64_t>(unRow) << 32) | unColumn;
    const auto it = m_mapInside.find(ullKey);
    oNode.m_bInside = it != m_mapInside.end() ? it->second : (m_mapInside[ullKey] = IsGridPointInArea(unColumn, unRow));
}

bool ScanPointsManagerC::GetCurrentGridPoint(ScanPointC& oPoint) const
{
    if (!m_roGrid.GetGridPoint(oPoint))
    {
        return false;
    }
    SetInside(oPoint);
    return true;
}

bool ScanPointsManagerC::ArePointsDifferent(const ScanPointC& oA, const ScanPointC& oB) const
{
    return std::fabs(oA.m_dHz - oB.m_dHz) > DIRECTION_RESOLUTION || std::fabs(oA.m_dV - oB.m_dV) > DIRECTION_RESOLUTION;
}

void ScanPointsManagerC::Append(ScanPointC oPoint)
{
    m_vecBatch.push_back(oPoint);
    --m_nPointBudget;
}

void ScanPointsManagerC::AddCrossings(const ScanPointC& oA, const ScanPointC& oB)
{
    // Two nodes on the same side of the border add nothing; only a change between inside and
    // outside calls for a crossing.
    if (oA.m_bInside == oB.m_bInside)
    {
        return;
    }
    const ScanPointC& oInside = oA.m_bInside ? oA : oB;
    std::vector<ScanPointC> vecCrossings;
    GetBorderIntersections(oA, oB, vecCrossings);
    for (ScanPointC oCrossing : vecCrossings)
    {
        // A crossing that falls on the inside node is dropped, because that node is measured
        // itself.
        if (ArePointsDifferent(oCrossing, oInside))
        {
            oCrossing.m_bInside = true;
            oCrossing.m_nColumn = -1;
            oCrossing.m_nRow = -1;
            Append(oCrossing);
        }
    }
}

// Moves the pending corners that lie between the current node and the next into the batch. The
// interval includes the current node and excludes the next: with nodes at Hz 1.00 and 1.02, a
// corner at 1.01 is taken now and one at 1.02 is left for the following step. At column 0, corners
// at or before the node in Hz are taken too, as no node lies beyond to pair them with. A corner
// taken is erased, so it enters the walk once.
void ScanPointsManagerC::MergeCorners(const ScanPointC& oCurrent, const ScanPointC& oNext)
{
    const bool bSameRow = oNext.m_nRow == oCurrent.m_nRow;
    for (auto it = m_vecBorderPoints.begin(); it != m_vecBorderPoints.end();)
    {
        // Compared as the telescope turns, also where the row crosses the 0/2pi seam.
        double dCurrent = oCurrent.m_dHz;
        double dCorner = it->m_dHz;
        double dNext = oNext.m_dHz;
        // Raw angles would miss a corner at 6.283 between nodes at 6.28 and 0.01, since 6.283 is
        // not below 0.01.
        UnwrapHz({&dCurrent, &dCorner, &dNext});
        const bool bTaken = (bSameRow && dCurrent <= dCorner && dCorner < dNext) ||
                            (bSameRow && dCurrent >= dCorner && dCorner > dNext) ||
                            (oCurrent.m_nColumn == 0 && dCorner <= dCurrent);
        if (!bTaken)
        {
            ++it;
            continue;
        }
        ScanPointC oCorner = *it;
        oCorner.m_bInside = true;
        oCorner.m_nColumn = -1;
        oCorner.m_nRow = -1;
        Append(oCorner);
        it = m_vecBorderPoints.erase(it);
    }
}

void ScanPointsManagerC::SortBatch()
{
    if (m_vecBatch.size() < 2)
    {
        return;
    }
    // The last point keeps its place.
    std::stable_sort(m_vecBatch.begin(), m_vecBatch.end() - 1, [](const ScanPointC& oA, const ScanPointC& oB) {
        return UTL::IsEqual(oA.m_dHz, oB.m_dHz) ? oA.m_dV < oB.m_dV : oA.m_dHz < oB.m_dHz;
    });
    // Of neighbours too close to tell apart the earlier stays. After an erase the index stands
    // still, because the following point has moved into its place and must be compared with the
    // same predecessor.
    for (size_t i = 1; i < m_vecBatch.size();)
    {
        if (ArePointsDifferent(m_vecBatch[i - 1], m_vecBatch[i]))
        {
            ++i;
            continue;
        }
        m_vecBatch.erase(m_vecBatch.begin() + static_cast<long>(i));
        // Gives back what Append took, so the budget counts only points that remain.
        ++m_nPointBudget;
    }
}

bool ScanPointsManagerC::TakeCurrentNode(ScanPointC& oNode)
{
    // The node looked ahead to last is the current one now.
    if (m_oNextNode && !m_roGrid.IsAtEnd() && m_oNextNode->m_nColumn == static_cast<int>(m_roGrid.GetColumn()) &&
        m_oNextNode->m_nRow == static_cast<int>(m_roGrid.GetRow()))
    {
        oNode = *m_oNextNode;
        return true;
    }
    return GetCurrentGridPoint(oNode);
}

void ScanPointsManagerC::AddCrossingsBelow(const ScanPointC& oCurrent)
{
    const uint32_t unColumn = static_cast<uint32_t>(oCurrent.m_nColumn);
    const uint32_t unRow = static_cast<uint32_t>(oCurrent.m_nRow) + 1;
    if (unRow > m_roGrid.GetMaxRow())
    {
        return;
    }
    // Its direction only counts where the border runs between the two.
    ScanPointC oBelow;
    oBelow.m_nColumn = static_cast<int>(unColumn);
    oBelow.m_nRow = static_cast<int>(unRow);
    // For a two-corner area this flag is the answer, since SetInside leaves it alone; for other
    // areas SetInside replaces it.
    oBelow.m_bInside = !m_roGrid.IsBorder(unColumn, unRow);
    SetInside(oBelow);
    if (oBelow.m_bInside != oCurrent.m_bInside && m_roGrid.ComputePoint(unColumn, unRow, oBelow))
    {
        // Set again because ComputePoint was handed the node to fill. For areas with more corners
        // the answer now comes from the map.
        SetInside(oBelow);
        AddCrossings(oCurrent, oBelow);
    }
}

void ScanPointsManagerC::ForgetRowsAbove(int nRow)
{
    // Keeps the map down to the row being walked and the one below: on entering row 3, the entries
    // of rows 0 to 2 go.
    std::erase_if(m_mapInside, [nRow](const auto& oEntry) { return static_cast<int>(oEntry.first >> 32) < nRow; });
}

void ScanPointsManagerC::ComputeNextPoints()
{
    m_vecBatch.clear();
    // A step can yield nothing, as outside the area, so the walk goes on until a point turns up.
    // An empty batch therefore means the end, not a gap.
    while (m_vecBatch.empty() && !m_roGrid.IsAtEnd())
    {
        ScanPointC oCurrent;
        if (!TakeCurrentNode(oCurrent))
        {
            break;
        }
        if (oCurrent.m_bInside)
        {
            Append(oCurrent);
        }
        // Moves the grid ahead before the batch is complete, because the crossings need the next
        // node. From here on oCurrent is the only record of the node being handled.
        m_roGrid.Next();
        if (!m_bScanBoundary)
        {
            continue;
        }
        ScanPointC oNext;
        if (!GetCurrentGridPoint(oNext))
        {
            break;
        }
        m_oNextNode = oNext;
        // Nodes of different rows are not paired here; crossings between rows come from
        // AddCrossingsBelow.
        if (oNext.m_nRow == oCurrent.m_nRow)
        {
            AddCrossings(oCurrent, oNext);
        }
        AddCrossingsBelow(oCurrent);
        // The first node of a row fetches the corners of its band, which has to happen before
        // MergeCorners. The start value -1 makes this true for the first row as well.
        if (oCurrent.m_nRow != m_nLastRow)
        {
            ForgetRowsAbove(oCurrent.m_nRow);
            m_nLastRow = oCurrent.m_nRow;
            GetBorderPoints(static_cast<uint32_t>(oCurrent.m_nRow), static_cast<uint32_t>(oCurrent.m_nRow) + 1,
                            m_vecBorderPoints);
        }
        MergeCorners(oCurrent, oNext);
    }
    SortBatch();
}

std::unique_ptr<AreaPointsIteratorC> ScanPointsManagerC::CreatePointsIterator()
{
    RestartPoints();
    return std::make_unique<AreaPointsIteratorC>(*this, m_vecBatch);
}

int32_t ScanPointsManagerC::GetNumberOfPoints(double dStep1, double dStep2, int32_t nMaximum, bool bScanBoundary)
{
    if (!UTL::IsEqual(dStep1, m_dStep1) || !UTL::IsEqual(dStep2, m_dStep2) || bScanBoundary != m_bScanBoundary)
    {
        return CountPoints(dStep1, dStep2, nMaximum, bScanBoundary);
    }
    // A kept count of 0 reads as not counted, so an area without points is counted anew on each
    // call.
    if (m_nCachedPointCount == 0)
    {
        m_nCachedPointCount = CountPoints(dStep1, dStep2, nMaximum, bScanBoundary);
    }
    return m_nCachedPointCount;
}

int32_t ScanPointsManagerC::CountPoints(double dStep1, double dStep2, int32_t nMaximum, bool bScanBoundary) const
{
    if (GetScanAreaPointCount() < 2)
    {
        return 0;
    }
    std::unique_ptr<ScanPointsManagerC> poCounter = CreateCountingManager();
    if (nMaximum >= 0)
    {
        // A negative maximum sets no budget and the walk is counted to its end.
        poCounter->SetPointBudget(true, nMaximum);
    }
    if (!poCounter->Init(dStep1, dStep2, bScanBoundary))
    {
        return 0;
    }
    std::unique_ptr<AreaPointsIteratorC> poPoints = poCounter->CreatePointsIterator();
    int32_t nCount = 0;
    while (!poPoints->IsAtEnd() && !poCounter->IsBudgetExhausted())
    {
        ++nCount;
        poPoints->Next();
    }
    // The budget drops by whole batches and runs ahead of nCount. With a maximum of 5 and two
    // batches of 3 points it stands at 5 - 6 = -1, and 5 is returned whatever nCount has reached.
    return poCounter->IsBudgetExhausted() ? nMaximum : nCount;
}
} // namespace REP::TPS
