#include "GUI/SvgLabelPlacerC.h"

#include "GUI/SvgText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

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
      m_nRows(static_cast<size_t>(std::max(1.0, std::ceil(dHeight / CELL)))), m_vecCells(m_nColumns * m_nRows),
      m_vecLineCells(m_nColumns * m_nRows), m_nPixelColumns(static_cast<size_t>(std::max(1.0, std::ceil(dWidth)))),
      m_nPixelRows(static_cast<size_t>(std::max(1.0, std::ceil(dHeight)))), m_nRowWords((m_nPixelColumns + 63) / 64),
      m_vecCovered(m_nRowWords * m_nPixelRows), m_vecNameCells(m_nColumns * m_nRows)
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
    const auto nBox = static_cast<std::uint32_t>(m_vecBoxes.size());
    m_vecBoxes.push_back(oBox);
    ForEachCell(oBox, [this, nBox](size_t nCell) {
        m_vecCells[nCell].push_back(nBox);
        return true;
    });
    MarkCovered(oBox);
}

bool SvgLabelPlacerC::HeldPixels(const BoxS& oBox, size_t& nLeft, size_t& nTop, size_t& nRight, size_t& nBottom) const
{
    // Within the view, where a conversion rounds down as the floor does (a call to the
    // library's floor and ceil costs more than the rest of the test).
    const double dLeft = std::max(oBox.dLeft, 0.0);
    const double dTop = std::max(oBox.dTop, 0.0);
    const double dRight = std::min(oBox.dRight, static_cast<double>(m_nPixelColumns));
    const double dBottom = std::min(oBox.dBottom, static_cast<double>(m_nPixelRows));
    if (!(dLeft < dRight && dTop < dBottom))
        return false;
    auto Ceiling = [](double dAt) {
        const size_t nFloor = static_cast<size_t>(dAt);
        return static_cast<double>(nFloor) < dAt ? nFloor + 1 : nFloor;
    };
    nLeft = Ceiling(dLeft);
    nTop = Ceiling(dTop);
    nRight = static_cast<size_t>(dRight);
    nBottom = static_cast<size_t>(dBottom);
    return nLeft < nRight && nTop < nBottom;
}

namespace
{
// The bits of the columns from the first to before the last that fall into the word.
std::uint64_t ColumnBits(size_t nWord, size_t nLeft, size_t nRight)
{
    const size_t nFirst = std::max(nLeft, nWord * 64) - nWord * 64;
    const size_t nLast = std::min(nRight - 1, nWord * 64 + 63) - nWord * 64;
    return (~std::uint64_t{0} >> (63 - nLast)) & (~std::uint64_t{0} << nFirst);
}
} // namespace

void SvgLabelPlacerC::MarkCovered(const BoxS& oBox)
{
    size_t nLeft, nTop, nRight, nBottom;
    if (!HeldPixels(oBox, nLeft, nTop, nRight, nBottom))
        return;
    for (size_t nRow = nTop; nRow < nBottom; ++nRow)
        for (size_t nWord = nLeft / 64; nWord <= (nRight - 1) / 64; ++nWord)
            m_vecCovered[nRow * m_nRowWords + nWord] |= ColumnBits(nWord, nLeft, nRight);
}

// A pixel inside both boxes lies inside the reserved one: the two overlap.
bool SvgLabelPlacerC::HoldsCovered(const BoxS& oBox) const
{
    // A box at least two pixels wide and high holds the whole pixel its middle lies in: in a
    // crowded picture, mostly one covered.
    const double dMiddleX = 0.5 * (oBox.dLeft + oBox.dRight);
    const double dMiddleY = 0.5 * (oBox.dTop + oBox.dBottom);
    if (oBox.dRight - oBox.dLeft >= 2.0 && oBox.dBottom - oBox.dTop >= 2.0 && dMiddleX >= 0.0 && dMiddleY >= 0.0 &&
        dMiddleX < static_cast<double>(m_nPixelColumns) && dMiddleY < static_cast<double>(m_nPixelRows))
    {
        const auto nColumn = static_cast<size_t>(dMiddleX);
        if ((m_vecCovered[static_cast<size_t>(dMiddleY) * m_nRowWords + nColumn / 64] >> (nColumn % 64) & 1) != 0)
            return true;
    }
    size_t nLeft, nTop, nRight, nBottom;
    if (!HeldPixels(oBox, nLeft, nTop, nRight, nBottom))
        return false;
    for (size_t nRow = nTop; nRow < nBottom; ++nRow)
        for (size_t nWord = nLeft / 64; nWord <= (nRight - 1) / 64; ++nWord)
            if ((m_vecCovered[nRow * m_nRowWords + nWord] & ColumnBits(nWord, nLeft, nRight)) != 0)
                return true;
    return false;
}

// A crowded picture holds thousands of boxes in a cell: the first overlap decides.
bool SvgLabelPlacerC::IsFree(const BoxS& oBox) const
{
    if (HoldsCovered(oBox))
        return false;
    return ForEachCell(oBox, [&](size_t nCell) {
        for (std::uint32_t nTaken : m_vecCells[nCell])
            if (oBox.Overlaps(m_vecBoxes[nTaken]))
                return false;
        return true;
    });
}

void SvgLabelPlacerC::AddLinePiece(double dX1, double dY1, double dX2, double dY2, size_t nLine)
{
    const LinePieceS oPiece{dX1, dY1, dX2, dY2, nLine};
    // Stepped along at half a cell, so that no cell it passes through is missed; each cell
    // keeps the piece once.
    const double dLength = std::hypot(dX2 - dX1, dY2 - dY1);
    const size_t nSteps = static_cast<size_t>(std::min(1e6, std::ceil(2.0 * dLength / CELL))) + 1;
    for (size_t n = 0; n <= nSteps; ++n)
    {
        const double dShare = static_cast<double>(n) / static_cast<double>(nSteps);
        const double dX = dX1 + dShare * (dX2 - dX1);
        const double dY = dY1 + dShare * (dY2 - dY1);
        ForEachCell({dX, dY, dX, dY}, [&](size_t nCell) {
            std::vector<LinePieceS>& vecCell = m_vecLineCells[nCell];
            if (vecCell.empty() || vecCell.back().nLine != nLine || vecCell.back().dX1 != dX1 || vecCell.back().dY1 != dY1)
                vecCell.push_back(oPiece);
            return true;
        });
    }
}

bool SvgLabelPlacerC::ClipPiece(double dX1, double dY1, double dX2, double dY2, const BoxS& oBox, double& dEnter,
                                double& dLeave)
{
    const double dDx = dX2 - dX1;
    const double dDy = dY2 - dY1;
    dEnter = 0.0;
    dLeave = 1.0;
    for (const auto& [dP, dQ] : {std::pair{-dDx, dX1 - oBox.dLeft}, std::pair{dDx, oBox.dRight - dX1},
                                 std::pair{-dDy, dY1 - oBox.dTop}, std::pair{dDy, oBox.dBottom - dY1}})
    {
        if (dP == 0.0)
        {
            if (dQ < 0.0)
                return false;
            continue;
        }
        const double dT = dQ / dP;
        if (dP < 0.0)
            dEnter = std::max(dEnter, dT);
        else
            dLeave = std::min(dLeave, dT);
    }
    return dEnter <= dLeave;
}

bool SvgLabelPlacerC::Crosses(const LinePieceS& oPiece, const BoxS& oBox)
{
    double dEnter = 0.0;
    double dLeave = 0.0;
    return ClipPiece(oPiece.dX1, oPiece.dY1, oPiece.dX2, oPiece.dY2, oBox, dEnter, dLeave);
}

size_t SvgLabelPlacerC::CountLines(const BoxS& oBox) const
{
    std::vector<size_t> vecLines;
    ForEachCell(oBox, [&](size_t nCell) {
        for (const LinePieceS& oPiece : m_vecLineCells[nCell])
            if (std::find(vecLines.begin(), vecLines.end(), oPiece.nLine) == vecLines.end() && Crosses(oPiece, oBox))
                vecLines.push_back(oPiece.nLine);
        return true;
    });
    return vecLines.size();
}

size_t SvgLabelPlacerC::LineCount(const std::string& strText)
{
    return 1 + static_cast<size_t>(std::count(strText.begin(), strText.end(), '\n'));
}

SvgLabelPlacerC::TextSizeS SvgLabelPlacerC::MeasureText(const std::string& strText, double dFontSize)
{
    // Most names are of one line: they are counted without being split.
    size_t nLongest = strText.find('\n') == std::string::npos ? CharacterCount(strText) : 0;
    if (nLongest == 0)
        for (const std::string& strLine : SvgTextLines(strText))
            nLongest = std::max(nLongest, CharacterCount(strLine));
    return {CHARACTER_WIDTH * dFontSize * static_cast<double>(nLongest),
            LINE_SPACING * dFontSize * static_cast<double>(LineCount(strText) - 1), ASCENT * dFontSize,
            DESCENT * dFontSize};
}

SvgLabelPlacerC::BoxS SvgLabelPlacerC::TextSizeS::At(const PlaceS& oPlace) const
{
    // Most places start at their point: their anchor is told by its first letter.
    double dLeft = oPlace.dX;
    if (oPlace.pszAnchor[0] == 'm' && std::strcmp(oPlace.pszAnchor, "middle") == 0)
        dLeft -= 0.5 * dWidth;
    else if (oPlace.pszAnchor[0] == 'e' && std::strcmp(oPlace.pszAnchor, "end") == 0)
        dLeft -= dWidth;
    return BoxS{dLeft, oPlace.dY - dAscent, dLeft + dWidth, oPlace.dY + dBelowFirst + dDescent};
}

SvgLabelPlacerC::BoxS SvgLabelPlacerC::TextBox(const std::string& strText, double dFontSize, const PlaceS& oPlace)
{
    return MeasureText(strText, dFontSize).At(oPlace);
}

// A place that is taken or leaves the view is so in both rounds: the second tries only those
// the lines kept from the first, as most names of a crowded picture find no place at all.
bool SvgLabelPlacerC::Place(const std::string& strText, double dFontSize, const std::vector<PlaceS>& vecCandidates,
                            PlaceS& oChosen, const std::function<bool(const BoxS&)>& fnAccept, bool bBesideNames)
{
    auto Take = [&](const PlaceS& oPlace, const BoxS& oBox) {
        if (fnAccept && !fnAccept(oBox))
            return false;
        Reserve(oBox);
        AddName(oBox);
        oChosen = oPlace;
        return true;
    };
    // Clear of the lines and a blank's width from the other names first, then clear of the
    // lines, then the same on them: a name close beside another is taken only where no other
    // place is left.
    const double dSpacing = NAME_SPACING * dFontSize;
    std::vector<std::pair<const PlaceS*, BoxS>> avecLater[3];
    const TextSizeS oSize = MeasureText(strText, dFontSize);
    for (const PlaceS& oPlace : vecCandidates)
    {
        const BoxS oBox = oSize.At(oPlace);
        if (!IsInside(oBox) || !IsFree(oBox))
            continue;
        const size_t nRank = (CountLines(oBox) != 0 ? 2 : 0) + (IsApartFromNames(oBox, dSpacing) ? 0 : 1);
        if (nRank != 0)
            avecLater[nRank - 1].emplace_back(&oPlace, oBox);
        else if (Take(oPlace, oBox))
            return true;
    }
    for (size_t nLater = bBesideNames ? 0 : 1; nLater < 3; nLater += bBesideNames ? 1 : 2)
        for (const auto& [poPlace, oBox] : avecLater[nLater])
            if (Take(*poPlace, oBox))
                return true;
    return false;
}

void SvgLabelPlacerC::AddName(const BoxS& oBox)
{
    const auto nName = static_cast<std::uint32_t>(m_vecNames.size());
    m_vecNames.push_back(oBox);
    ForEachCell(oBox, [this, nName](size_t nCell) {
        m_vecNameCells[nCell].push_back(nName);
        return true;
    });
}

bool SvgLabelPlacerC::IsApartFromNames(const BoxS& oBox, double dSpacing) const
{
    const BoxS oWider{oBox.dLeft - dSpacing, oBox.dTop, oBox.dRight + dSpacing, oBox.dBottom};
    return ForEachCell(oWider, [&](size_t nCell) {
        for (std::uint32_t nName : m_vecNameCells[nCell])
            if (oWider.Overlaps(m_vecNames[nName]))
                return false;
        return true;
    });
}

SvgLabelPlacerC::PlaceS SvgLabelPlacerC::IntoView(const std::string& strText, double dFontSize, const PlaceS& oPlace) const
{
    static constexpr double FRAME_GAP = 1.0;
    const BoxS oBox = TextBox(strText, dFontSize, oPlace);
    // The shift that brings the box's near side a gap inside the frame; none where it is inside.
    auto Shift = [](double dLow, double dHigh, double dSide) {
        if (dHigh - dLow + 2.0 * FRAME_GAP > dSide)
            return 0.0;
        if (dLow < 0.0)
            return FRAME_GAP - dLow;
        return dHigh > dSide ? dSide - FRAME_GAP - dHigh : 0.0;
    };
    PlaceS oInside = oPlace;
    oInside.dX += Shift(oBox.dLeft, oBox.dRight, m_dWidth);
    oInside.dY += Shift(oBox.dTop, oBox.dBottom, m_dHeight);
    return oInside;
}

std::vector<SvgLabelPlacerC::PlaceS> SvgLabelPlacerC::AroundSymbol(const BoxS& oSymbol, double dFontSize,
                                                                  size_t nLines)
{
    std::vector<PlaceS> vecPlaces;
    AroundSymbol(oSymbol, dFontSize, nLines, vecPlaces);
    return vecPlaces;
}

void SvgLabelPlacerC::AroundSymbol(const BoxS& oSymbol, double dFontSize, size_t nLines, std::vector<PlaceS>& vecPlaces)
{
    const double dGap = 1.0;
    // A text of several lines above the symbol starts as many lines higher.
    const double dAbove = oSymbol.dTop - dGap - DESCENT * dFontSize -
                          LINE_SPACING * dFontSize * static_cast<double>(std::max<size_t>(nLines, 1) - 1);
    const double dBelow = oSymbol.dBottom + dGap + ASCENT * dFontSize;
    const double dMiddle = 0.5 * (oSymbol.dLeft + oSymbol.dRight);
    vecPlaces.assign({{oSymbol.dRight + dGap, dAbove, "start"},
                      {oSymbol.dRight + dGap, dBelow, "start"},
                      {oSymbol.dLeft - dGap, dAbove, "end"},
                      {oSymbol.dLeft - dGap, dBelow, "end"},
                      {dMiddle, dAbove, "middle"},
                      {dMiddle, dBelow, "middle"}});
}
} // namespace GUI
