#include "GUI/NearestLineIndexC.h"

#include "GUI/CellFiling.h"
#include "GUI/MapDrawingInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GUI
{
namespace
{
constexpr double MARGIN = 64.0;
// A piece whose square distance exceeds the shortest found by more than rounding can differ
// needs no exact distance; below the least, the square of the shortest loses its digits.
constexpr double SQUARE_TOLERANCE = 1.0 + 1e-9;
constexpr double LEAST_SQUARED = 1e-100;
} // namespace

NearestLineIndexC::NearestLineIndexC(double dWidth, double dHeight, double dCell)
    : m_dCell(dCell), m_oCovered{-MARGIN, -MARGIN, std::max(0.0, dWidth) + MARGIN, std::max(0.0, dHeight) + MARGIN},
      m_nColumns(static_cast<size_t>(std::ceil((m_oCovered.dRight - m_oCovered.dLeft) / dCell))),
      m_nRows(static_cast<size_t>(std::ceil((m_oCovered.dBottom - m_oCovered.dTop) / dCell))),
      m_vecCellFirst(m_nColumns * m_nRows + 1)
{
}

void NearestLineIndexC::AddLine(const std::vector<std::pair<double, double>>& vecLine, size_t nItem)
{
    if (vecLine.size() == 1)
        AddPoint(vecLine[0].first, vecLine[0].second, nItem);
    // Whether the piece before reached beyond the cells, its end the last corner of the run.
    bool bInRun = false;
    for (size_t n = 1; n < vecLine.size(); ++n)
    {
        if (!AddPiece({vecLine[n - 1].first, vecLine[n - 1].second, vecLine[n].first - vecLine[n - 1].first,
                       vecLine[n].second - vecLine[n - 1].second, nItem}))
        {
            bInRun = false;
            continue;
        }
        if (!bInRun)
        {
            m_vecBeyond.push_back({m_vecBeyondCorners.size(), 1, nItem});
            m_vecBeyondCorners.push_back(vecLine[n - 1]);
        }
        m_vecBeyondCorners.push_back(vecLine[n]);
        ++m_vecBeyond.back().nCorners;
        bInRun = true;
    }
}

void NearestLineIndexC::AddPoint(double dX, double dY, size_t nItem)
{
    if (!AddPiece({dX, dY, 0.0, 0.0, nItem}))
        return;
    m_vecBeyond.push_back({m_vecBeyondCorners.size(), 1, nItem});
    m_vecBeyondCorners.emplace_back(dX, dY);
}

// The piece goes into every cell its part inside the cells passes through, row by row.
bool NearestLineIndexC::AddPiece(const PieceS& oPiece)
{
    // Wholly to one side of the cells, as most of a large job's lines are of a picture that
    // follows the surveyor: beyond without clipping it.
    const double dBx = oPiece.dAx + oPiece.dBx;
    const double dBy = oPiece.dAy + oPiece.dBy;
    if (SvgLabelPlacerC::IsBeside(oPiece.dAx, oPiece.dAy, dBx, dBy, m_oCovered))
        return true;
    double dEnter = 0.0;
    double dLeave = 0.0;
    const bool bInside = SvgLabelPlacerC::ClipPiece(oPiece.dAx, oPiece.dAy, dBx, dBy, m_oCovered, dEnter, dLeave);
    const bool bBeyond = !bInside || dEnter > 0.0 || dLeave < 1.0;
    if (!bInside)
        return bBeyond;
    const size_t nPiece = m_vecPieces.size();
    m_vecPieces.push_back(oPiece);
    const double dX1 = oPiece.dAx + dEnter * oPiece.dBx - m_oCovered.dLeft;
    const double dY1 = oPiece.dAy + dEnter * oPiece.dBy - m_oCovered.dTop;
    const double dX2 = oPiece.dAx + dLeave * oPiece.dBx - m_oCovered.dLeft;
    const double dY2 = oPiece.dAy + dLeave * oPiece.dBy - m_oCovered.dTop;
    // A hair wider than the piece, so that one along a cell's edge is in the cells on both sides.
    constexpr double HAIR = 1e-6;
    // Not below 0 the conversion rounds down as the floor does, without a call to it.
    auto Index = [this](double dAt, size_t nCount) {
        return std::min(nCount - 1, static_cast<size_t>(std::max(0.0, dAt / m_dCell)));
    };
    const double dTop = std::min(dY1, dY2);
    const double dBottom = std::max(dY1, dY2);
    for (size_t nRow = Index(dTop - HAIR, m_nRows); nRow <= Index(dBottom + HAIR, m_nRows); ++nRow)
    {
        // Where the piece is inside the row's band.
        double dLeft = std::min(dX1, dX2);
        double dRight = std::max(dX1, dX2);
        if (dY2 != dY1)
        {
            auto XAt = [&](double dY) { return dX1 + std::clamp((dY - dY1) / (dY2 - dY1), 0.0, 1.0) * (dX2 - dX1); };
            const double dXTop = XAt(static_cast<double>(nRow) * m_dCell);
            const double dXBottom = XAt(static_cast<double>(nRow + 1) * m_dCell);
            dLeft = std::min(dXTop, dXBottom);
            dRight = std::max(dXTop, dXBottom);
        }
        for (size_t nColumn = Index(dLeft - HAIR, m_nColumns); nColumn <= Index(dRight + HAIR, m_nColumns); ++nColumn)
            m_vecEntries.emplace_back(static_cast<std::uint32_t>(nRow * m_nColumns + nColumn),
                                      static_cast<std::uint32_t>(nPiece));
    }
    return bBeyond;
}

// Filed again only where something was added since it was last asked.
void NearestLineIndexC::FileCells() const
{
    if (m_nFiled == m_vecEntries.size())
        return;
    FileByCell(
        m_vecEntries.size(), m_nColumns * m_nRows, [this](size_t n) { return size_t{m_vecEntries[n].first}; },
        [this](size_t n) { return m_vecEntries[n].second; }, m_vecCellFirst, m_vecCellPieces);
    m_nFiled = m_vecEntries.size();
}

void NearestLineIndexC::Measure(const PieceS& oPiece, const std::vector<size_t>& vecItems, double dX, double dY,
                                NearestS& oNearest) const
{
    const auto [dEx, dEy] = OffsetToPiece(oPiece.dAx, oPiece.dAy, oPiece.dBx, oPiece.dBy, dX, dY);
    const double dShortest = oNearest.Shortest();
    if (dShortest > LEAST_SQUARED && dEx * dEx + dEy * dEy > dShortest * dShortest * SQUARE_TOLERANCE)
        return;
    const bool bOwn = std::find(vecItems.begin(), vecItems.end(), oPiece.nItem) != vecItems.end();
    double& dFound = bOwn ? oNearest.dOwn : oNearest.dOther;
    dFound = std::min(dFound, std::hypot(dEx, dEy));
}

void NearestLineIndexC::MeasureBeyond(const std::vector<size_t>& vecItems, double dX, double dY, NearestS& oNearest) const
{
    for (const BeyondS& oRun : m_vecBeyond)
    {
        const auto* pCorners = m_vecBeyondCorners.data() + oRun.nFirst;
        if (oRun.nCorners == 1)
            Measure({pCorners->first, pCorners->second, 0.0, 0.0, oRun.nItem}, vecItems, dX, dY, oNearest);
        for (size_t n = 1; n < oRun.nCorners; ++n)
            Measure({pCorners[n - 1].first, pCorners[n - 1].second, pCorners[n].first - pCorners[n - 1].first,
                     pCorners[n].second - pCorners[n - 1].second, oRun.nItem},
                    vecItems, dX, dY, oNearest);
    }
}

void NearestLineIndexC::MeasureCell(size_t nColumn, size_t nRow, const std::vector<size_t>& vecItems, double dX,
                                    double dY, NearestS& oNearest) const
{
    const size_t nCell = nRow * m_nColumns + nColumn;
    for (size_t n = m_vecCellFirst[nCell]; n < m_vecCellFirst[nCell + 1]; ++n)
        Measure(m_vecPieces[m_vecCellPieces[n]], vecItems, dX, dY, oNearest);
}

// The rings of cells around the place's one are read outwards until a ring lies farther than
// the nearest piece found: every piece nearer has then been measured, so the nearest of all is
// known, and whose it is. The pieces beyond the cells are read after, and only where the nearest
// found is not nearer than the edge of the cells: a picture that follows the surveyor holds
// most of a large job's lines beyond them.
bool NearestLineIndexC::IsNearest(const std::vector<size_t>& vecItems, double dX, double dY) const
{
    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    NearestS oNearest{INFINITE, INFINITE};
    if (!(dX >= m_oCovered.dLeft && dX < m_oCovered.dRight && dY >= m_oCovered.dTop && dY < m_oCovered.dBottom))
    {
        // Every piece: those in the cells, and those beyond (the pieces in part inside measured
        // twice, which changes no shortest distance).
        for (const PieceS& oPiece : m_vecPieces)
            Measure(oPiece, vecItems, dX, dY, oNearest);
        MeasureBeyond(vecItems, dX, dY, oNearest);
        return oNearest.dOwn <= oNearest.dOther;
    }
    FileCells();
    const double dToEdge = std::min({dX - m_oCovered.dLeft, m_oCovered.dRight - dX, dY - m_oCovered.dTop,
                                     m_oCovered.dBottom - dY});
    const long lColumn = static_cast<long>((dX - m_oCovered.dLeft) / m_dCell);
    const long lRow = static_cast<long>((dY - m_oCovered.dTop) / m_dCell);
    const long lColumns = static_cast<long>(m_nColumns);
    const long lRows = static_cast<long>(m_nRows);
    const double dInX = dX - m_oCovered.dLeft;
    const double dInY = dY - m_oCovered.dTop;
    for (long lRing = 0;; ++lRing)
    {
        // Every cell of the ring lies outside the square of the rings before, at least as far from
        // the place as that square's nearest side.
        const double dRing = static_cast<double>(lRing - 1);
        const double dToRing =
            lRing == 0 ? 0.0
                       : std::min({dInX - (static_cast<double>(lColumn) - dRing) * m_dCell,
                                   (static_cast<double>(lColumn) + dRing + 1.0) * m_dCell - dInX,
                                   dInY - (static_cast<double>(lRow) - dRing) * m_dCell,
                                   (static_cast<double>(lRow) + dRing + 1.0) * m_dCell - dInY});
        if (dToRing > oNearest.Shortest())
            break;
        if (lColumn - lRing < 0 && lColumn + lRing >= lColumns && lRow - lRing < 0 && lRow + lRing >= lRows)
            break;
        for (long lY = std::max(0L, lRow - lRing); lY <= std::min(lRows - 1, lRow + lRing); ++lY)
        {
            const bool bEdgeRow = lY == lRow - lRing || lY == lRow + lRing;
            // Inside the ring only its two ends of the row.
            const long lStep = bEdgeRow || lRing == 0 ? 1 : 2 * lRing;
            for (long lX = lColumn - lRing; lX <= lColumn + lRing; lX += lStep)
                if (lX >= 0 && lX < lColumns)
                    MeasureCell(static_cast<size_t>(lX), static_cast<size_t>(lY), vecItems, dX, dY, oNearest);
        }
    }
    if (dToEdge <= oNearest.Shortest())
        MeasureBeyond(vecItems, dX, dY, oNearest);
    return oNearest.dOwn <= oNearest.dOther;
}
} // namespace GUI
