#pragma once
#include "GUI/SvgLabelPlacerC.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace GUI
{
// Boxes, and how many of them a box overlaps, as testing each would count them: the boxes
// are filed by the cell of the view their top left corner lies in, when first counted after
// some were added, and only those whose corner lies near enough to reach the box are tested,
// each once. The legend and the scale bar of a picture of 10^5 points try a few dozen places.
class BoxCounterC
{
public:
    BoxCounterC(double dWidth, double dHeight);

    void Add(const SvgLabelPlacerC::BoxS& oBox) { m_vecBoxes.push_back(oBox); }
    void Reserve(size_t nBoxes) { m_vecBoxes.reserve(nBoxes); }
    size_t GetCount() const { return m_vecBoxes.size(); }
    size_t CountOverlapping(const SvgLabelPlacerC::BoxS& oBox) const;

private:
    static constexpr double CELL = 16.0;
    // Beyond the view, the cells at its edges.
    size_t Column(double dX) const;
    size_t Row(double dY) const;
    void File() const;

    size_t m_nColumns;
    size_t m_nRows;
    std::vector<SvgLabelPlacerC::BoxS> m_vecBoxes;
    // How far a filed box reaches right of and below its corner, at the most.
    mutable double m_dWidest = 0.0;
    mutable double m_dTallest = 0.0;
    // The boxes' numbers cell by cell, row by row; each cell's first, and the end after the last.
    mutable std::vector<std::uint32_t> m_vecFiled;
    mutable std::vector<size_t> m_vecFirst;
    mutable size_t m_nFiled = 0;
};
} // namespace GUI
