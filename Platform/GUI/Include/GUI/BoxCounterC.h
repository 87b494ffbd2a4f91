#pragma once
#include "GUI/SvgLabelPlacerC.h"

#include <cstddef>
#include <vector>

namespace GUI
{
// How many of a list of boxes a box overlaps, as testing each of them would count them: the
// boxes are filed by the cell of the view their top left corner lies in, and only those
// whose corner lies near enough to reach the box are tested, each once. The legend and the
// scale bar of a picture of 10^5 points try a few dozen places.
class BoxCounterC
{
public:
    BoxCounterC(double dWidth, double dHeight);

    void Assign(const std::vector<SvgLabelPlacerC::BoxS>& vecBoxes);
    size_t CountOverlapping(const SvgLabelPlacerC::BoxS& oBox) const;

private:
    static constexpr double CELL = 16.0;
    // Beyond the view, the cells at its edges.
    size_t Column(double dX) const;
    size_t Row(double dY) const;

    size_t m_nColumns;
    size_t m_nRows;
    // How far a box reaches right of and below its corner, at the most.
    double m_dWidest = 0.0;
    double m_dTallest = 0.0;
    // The boxes cell by cell, row by row; each cell's first in the list, and the end after the last.
    std::vector<SvgLabelPlacerC::BoxS> m_vecBoxes;
    std::vector<size_t> m_vecFirst;
};
} // namespace GUI
