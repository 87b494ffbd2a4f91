#include "GUI/SvgLabelPlacerC.h"

#include "GUI/SvgText.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace GUI
{
namespace
{
// The advance of a character of the sans-serif the pictures name, in font sizes: generous,
// so that a real font's text stays inside the box.
constexpr double CHARACTER_WIDTH = 0.62;
constexpr double ASCENT = 0.8;
constexpr double DESCENT = 0.25;

// Characters, not bytes: a UTF-8 continuation byte starts none.
size_t CharacterCount(const std::string& strText)
{
    size_t nCount = 0;
    for (unsigned char c : strText)
        if ((c & 0xc0) != 0x80)
            ++nCount;
    return nCount;
}
} // namespace

SvgLabelPlacerC::SvgLabelPlacerC(double dWidth, double dHeight)
    : m_dWidth(dWidth), m_dHeight(dHeight), m_nColumns(static_cast<size_t>(std::max(1.0, std::ceil(dWidth / CELL)))),
      m_nRows(static_cast<size_t>(std::max(1.0, std::ceil(dHeight / CELL)))), m_vecCells(m_nColumns * m_nRows)
{
}

template <class FnT>
bool SvgLabelPlacerC::ForEachCell(const BoxS& oBox, FnT fnCell) const
{
    // Only what reaches into the view can meet a label, which stays inside it.
    if (!(oBox.dRight >= 0.0 && oBox.dLeft <= m_dWidth && oBox.dBottom >= 0.0 && oBox.dTop <= m_dHeight))
        return true;
    auto Index = [](double dAt, size_t nCount) {
        return std::min(nCount - 1, static_cast<size_t>(std::max(0.0, dAt / CELL)));
    };
    for (size_t nRow = Index(oBox.dTop, m_nRows); nRow <= Index(oBox.dBottom, m_nRows); ++nRow)
        for (size_t nColumn = Index(oBox.dLeft, m_nColumns); nColumn <= Index(oBox.dRight, m_nColumns); ++nColumn)
            if (!fnCell(nRow * m_nColumns + nColumn))
                return false;
    return true;
}

void SvgLabelPlacerC::Reserve(const BoxS& oBox)
{
    ForEachCell(oBox, [this, &oBox](size_t nCell) {
        m_vecCells[nCell].push_back(oBox);
        return true;
    });
}

// A crowded picture holds thousands of boxes in a cell: the first overlap decides.
bool SvgLabelPlacerC::IsFree(const BoxS& oBox) const
{
    return ForEachCell(oBox, [&](size_t nCell) {
        for (const BoxS& oTaken : m_vecCells[nCell])
            if (oBox.Overlaps(oTaken))
                return false;
        return true;
    });
}

size_t SvgLabelPlacerC::LineCount(const std::string& strText)
{
    return 1 + static_cast<size_t>(std::count(strText.begin(), strText.end(), '\n'));
}

SvgLabelPlacerC::BoxS SvgLabelPlacerC::TextBox(const std::string& strText, double dFontSize, const PlaceS& oPlace)
{
    // Most names are of one line: they are counted without being split.
    size_t nLongest = strText.find('\n') == std::string::npos ? CharacterCount(strText) : 0;
    if (nLongest == 0)
        for (const std::string& strLine : SvgTextLines(strText))
            nLongest = std::max(nLongest, CharacterCount(strLine));
    const double dWidth = CHARACTER_WIDTH * dFontSize * static_cast<double>(nLongest);
    const double dBelowFirst = LINE_SPACING * dFontSize * static_cast<double>(LineCount(strText) - 1);
    double dLeft = oPlace.dX;
    if (std::strcmp(oPlace.pszAnchor, "middle") == 0)
        dLeft -= 0.5 * dWidth;
    else if (std::strcmp(oPlace.pszAnchor, "end") == 0)
        dLeft -= dWidth;
    return BoxS{dLeft, oPlace.dY - ASCENT * dFontSize, dLeft + dWidth, oPlace.dY + dBelowFirst + DESCENT * dFontSize};
}

bool SvgLabelPlacerC::Place(const std::string& strText, double dFontSize, const std::vector<PlaceS>& vecCandidates,
                            PlaceS& oChosen)
{
    for (const PlaceS& oPlace : vecCandidates)
    {
        const BoxS oBox = TextBox(strText, dFontSize, oPlace);
        if (!IsInside(oBox) || !IsFree(oBox))
            continue;
        Reserve(oBox);
        oChosen = oPlace;
        return true;
    }
    return false;
}

std::vector<SvgLabelPlacerC::PlaceS> SvgLabelPlacerC::AroundSymbol(const BoxS& oSymbol, double dFontSize,
                                                                  size_t nLines)
{
    const double dGap = 1.0;
    // A text of several lines above the symbol starts as many lines higher.
    const double dAbove = oSymbol.dTop - dGap - DESCENT * dFontSize -
                          LINE_SPACING * dFontSize * static_cast<double>(std::max<size_t>(nLines, 1) - 1);
    const double dBelow = oSymbol.dBottom + dGap + ASCENT * dFontSize;
    return {{oSymbol.dRight + dGap, dAbove, "start"},
            {oSymbol.dRight + dGap, dBelow, "start"},
            {oSymbol.dLeft - dGap, dAbove, "end"},
            {oSymbol.dLeft - dGap, dBelow, "end"}};
}
} // namespace GUI
