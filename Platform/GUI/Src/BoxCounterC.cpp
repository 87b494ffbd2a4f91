#include "GUI/BoxCounterC.h"

#include "GUI/CellFiling.h"

#include <algorithm>
#include <cmath>

namespace GUI
{
BoxCounterC::BoxCounterC(double dWidth, double dHeight)
    : m_nColumns(static_cast<size_t>(std::max(1.0, std::ceil(dWidth / CELL)))),
      m_nRows(static_cast<size_t>(std::max(1.0, std::ceil(dHeight / CELL)))), m_vecFirst(m_nColumns * m_nRows + 1)
{
}

size_t BoxCounterC::Column(double dX) const
{
    const double dCell = dX / CELL;
    return dCell >= static_cast<double>(m_nColumns) ? m_nColumns - 1 : dCell > 0.0 ? static_cast<size_t>(dCell) : 0;
}

size_t BoxCounterC::Row(double dY) const
{
    const double dCell = dY / CELL;
    return dCell >= static_cast<double>(m_nRows) ? m_nRows - 1 : dCell > 0.0 ? static_cast<size_t>(dCell) : 0;
}

void BoxCounterC::File() const
{
    if (m_nFiled == m_vecBoxes.size())
        return;
    // A box with an undefined side overlaps nothing.
    auto IsDefined = [](const SvgLabelPlacerC::BoxS& oBox) {
        return !std::isnan(oBox.dLeft) && !std::isnan(oBox.dTop) && !std::isnan(oBox.dRight) && !std::isnan(oBox.dBottom);
    };
    m_dWidest = 0.0;
    m_dTallest = 0.0;
    for (const SvgLabelPlacerC::BoxS& oBox : m_vecBoxes)
    {
        if (!IsDefined(oBox))
            continue;
        // std::max passes over the width of a box between infinities, which reaches nothing.
        m_dWidest = std::max(m_dWidest, oBox.dRight - oBox.dLeft);
        m_dTallest = std::max(m_dTallest, oBox.dBottom - oBox.dTop);
    }
    FileByCell(
        m_vecBoxes.size(), m_nColumns * m_nRows,
        [this, &IsDefined](size_t n) {
            const SvgLabelPlacerC::BoxS& oBox = m_vecBoxes[n];
            return IsDefined(oBox) ? Row(oBox.dTop) * m_nColumns + Column(oBox.dLeft) : UNFILED;
        },
        [](size_t n) { return static_cast<std::uint32_t>(n); }, m_vecFirst, m_vecFiled);
    m_nFiled = m_vecBoxes.size();
}

// A box that overlaps this one has its corner left of and above its far sides, and less than
// the widest and the tallest box away from its near ones.
size_t BoxCounterC::CountOverlapping(const SvgLabelPlacerC::BoxS& oBox) const
{
    File();
    size_t nCount = 0;
    const size_t nLastColumn = Column(oBox.dRight);
    for (size_t nRow = Row(oBox.dTop - m_dTallest); nRow <= Row(oBox.dBottom); ++nRow)
    {
        const size_t nFirstCell = nRow * m_nColumns + Column(oBox.dLeft - m_dWidest);
        const size_t nEnd = m_vecFirst[nRow * m_nColumns + nLastColumn + 1];
        for (size_t n = m_vecFirst[nFirstCell]; n < nEnd; ++n)
            if (m_vecBoxes[m_vecFiled[n]].Overlaps(oBox))
                ++nCount;
    }
    return nCount;
}
} // namespace GUI
