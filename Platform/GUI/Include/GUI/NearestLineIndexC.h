#pragma once
#include "GUI/SvgLabelPlacerC.h"

#include <cstddef>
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
    // The cells cover the view and a margin around it; what lies beyond is kept aside.
    NearestLineIndexC(double dWidth, double dHeight);

    void AddLine(const std::vector<std::pair<double, double>>& vecLine, size_t nItem);
    // Whether no piece of another item lies nearer the place than the nearest of the item's own
    // (a tie is the item's).
    bool IsNearest(size_t nItem, double dX, double dY) const;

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
    void AddPiece(const PieceS& oPiece);
    void Measure(const PieceS& oPiece, size_t nItem, double dX, double dY, NearestS& oNearest) const;
    void MeasureCell(size_t nColumn, size_t nRow, size_t nItem, double dX, double dY, NearestS& oNearest) const;

    SvgLabelPlacerC::BoxS m_oCovered;
    size_t m_nColumns;
    size_t m_nRows;
    std::vector<PieceS> m_vecPieces;
    // Each cell's pieces by their number, every piece in each cell it passes through.
    std::vector<std::vector<size_t>> m_vecCells;
    // The pieces that reach beyond the cells.
    std::vector<size_t> m_vecBeyond;
};
} // namespace GUI
