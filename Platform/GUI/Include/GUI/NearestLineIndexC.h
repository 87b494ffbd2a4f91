#pragma once
#include "GUI/SvgLabelPlacerC.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace GUI
{
// The lines of a picture in view pixels (a point as a line of one vertex), each of an item,
// in cells of the view, so that whether a place lies nearest a given item is answered from
// the pieces around it, nearest cells first, instead of from every vertex drawn. The answer
// is the one measured against every piece: the distances are those of DistanceToPolyline.
class NearestLineIndexC
{
public:
    // The cells, of that many pixels a side, cover the view and a margin around it; what lies
    // beyond is kept aside. A name's place lies within a few cells of its own line; points
    // crowd more than lines do, and smaller cells hold fewer of them.
    NearestLineIndexC(double dWidth, double dHeight, double dCell = 16.0);

    // Room for that many pieces, made at once: a large job's lines hold 10^5 of them.
    void Reserve(size_t nPieces)
    {
        m_vecPieces.reserve(nPieces);
        m_vecEntries.reserve(nPieces);
        m_vecBeyondCorners.reserve(nPieces);
    }
    void AddLine(const std::vector<std::pair<double, double>>& vecLine, size_t nItem);
    void AddPoint(double dX, double dY, size_t nItem);
    // Whether no piece of another item lies nearer the place than the nearest of the item's own
    // (a tie is the item's).
    bool IsNearest(size_t nItem, double dX, double dY) const { return IsNearest(std::vector<size_t>{nItem}, dX, dY); }
    // The same of a few items taken as one.
    bool IsNearest(const std::vector<size_t>& vecItems, double dX, double dY) const;

private:
    struct PieceS
    {
        double dAx;
        double dAy;
        double dBx;
        double dBy;
        size_t nItem;
    };
    // The shortest distances found so far to the item's own pieces and to the others'.
    struct NearestS
    {
        double dOwn;
        double dOther;
        double Shortest() const { return dOwn < dOther ? dOwn : dOther; }
    };
    // Whether the piece reaches beyond the cells; the part inside them goes into them.
    bool AddPiece(const PieceS& oPiece);
    // The pieces beyond the cells measured after them, in the order they came.
    void MeasureBeyond(const std::vector<size_t>& vecItems, double dX, double dY, NearestS& oNearest) const;
    void Measure(const PieceS& oPiece, const std::vector<size_t>& vecItems, double dX, double dY, NearestS& oNearest) const;
    void MeasureCell(size_t nColumn, size_t nRow, const std::vector<size_t>& vecItems, double dX, double dY,
                     NearestS& oNearest) const;

    // The cells' pieces in one list, cell by cell, from what was added since they were last filed.
    void FileCells() const;

    double m_dCell;
    SvgLabelPlacerC::BoxS m_oCovered;
    size_t m_nColumns;
    size_t m_nRows;
    // The pieces that pass through the cells.
    std::vector<PieceS> m_vecPieces;
    // Each cell a piece passes through and the piece, as added: 10^5 points of a picture are
    // filed at once when first asked, not each into a list of its cell's own.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> m_vecEntries;
    // Every piece by its number in each cell it passes through, cell by cell; each cell's
    // first, and the end after the last. Filed when asked after something was added.
    mutable std::vector<std::uint32_t> m_vecCellPieces;
    mutable std::vector<size_t> m_vecCellFirst;
    mutable size_t m_nFiled = 0;
    // The pieces that reach beyond the cells, as runs of the corners of an item's line one after
    // the other (a point a run of one): most of a large job's lines lie beyond a picture that
    // follows the surveyor, and a corner takes less room than a piece.
    struct BeyondS
    {
        size_t nFirst;
        size_t nCorners;
        size_t nItem;
    };
    std::vector<std::pair<double, double>> m_vecBeyondCorners;
    std::vector<BeyondS> m_vecBeyond;
};
} // namespace GUI
