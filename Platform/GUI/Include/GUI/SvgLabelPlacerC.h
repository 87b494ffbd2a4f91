#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace GUI
{
// Where the texts of a picture go: every symbol, legend and scale takes its box first, and
// a label is placed in the first of its candidate places whose box stays inside the view
// and clear of everything placed before, and of the lines drawn where one such place is;
// a label with no such place is left out.
class SvgLabelPlacerC
{
public:
    // A box of view pixels.
    struct BoxS
    {
        double dLeft = 0.0;
        double dTop = 0.0;
        double dRight = 0.0;
        double dBottom = 0.0;
        bool Overlaps(const BoxS& oOther) const
        {
            return dLeft < oOther.dRight && oOther.dLeft < dRight && dTop < oOther.dBottom && oOther.dTop < dBottom;
        }
    };
    // A text's baseline start and how it is anchored there.
    struct PlaceS
    {
        double dX = 0.0;
        double dY = 0.0;
        const char* pszAnchor = "start";
    };

    SvgLabelPlacerC(double dWidth, double dHeight);

    // The box a text of that size takes at the place, as the picture's sans-serif writes it.
    static BoxS TextBox(const std::string& strText, double dFontSize, const PlaceS& oPlace);
    // A text's lines follow each other at this many font sizes; a line break ('\n') starts one.
    static constexpr double LINE_SPACING = 1.1;
    // Names side by side keep this many font sizes apart where they can, about a blank's
    // width, so that those of points at one place do not read as one name.
    static constexpr double NAME_SPACING = 0.3;
    static size_t LineCount(const std::string& strText);
    // Something labels must not cover.
    void Reserve(const BoxS& oBox);
    // Whether the piece lies wholly to one side of the box: none of it inside, known without
    // the clipping's divisions, as most pieces of a large job's lines are of a small view.
    static bool IsBeside(double dX1, double dY1, double dX2, double dY2, const BoxS& oBox)
    {
        return std::max(dX1, dX2) < oBox.dLeft || std::min(dX1, dX2) > oBox.dRight || std::max(dY1, dY2) < oBox.dTop ||
               std::min(dY1, dY2) > oBox.dBottom;
    }
    // Where a piece from (dX1, dY1) to (dX2, dY2) enters and leaves the box, as shares of it
    // from its start (Liang and Barsky's clipping); false when it misses the box.
    static bool ClipPiece(double dX1, double dY1, double dX2, double dY2, const BoxS& oBox, double& dEnter,
                          double& dLeave);
    // A piece of a drawn line, in view pixels; the pieces of one line share its number.
    void AddLinePiece(double dX1, double dY1, double dX2, double dY2, size_t nLine);
    // How many lines a box covers a piece of.
    size_t CountLines(const BoxS& oBox) const;
    // The first candidate that fits clear of the lines and a name's spacing from the names
    // placed, else the first clear of the lines, else the same on the lines, which then is
    // taken; false when none fits. Where given, a candidate must also be one that fnAccept
    // takes at its box, asked last, as it may cost more than the rest. Without bBesideNames a
    // place close beside another name is not taken: the name is left for farther places.
    bool Place(const std::string& strText, double dFontSize, const std::vector<PlaceS>& vecCandidates,
               PlaceS& oChosen, const std::function<bool(const BoxS&)>& fnAccept = {}, bool bBesideNames = true);
    // The places around a symbol of that box for a text of that many lines: right above, right
    // below, left above, left below, then above and below its middle, where a neighbour beside
    // it stands nearer a name at its side than the symbol does.
    static std::vector<PlaceS> AroundSymbol(const BoxS& oSymbol, double dFontSize, size_t nLines = 1);
    // The same into a list kept for the next symbol, as a picture names thousands.
    static void AroundSymbol(const BoxS& oSymbol, double dFontSize, size_t nLines, std::vector<PlaceS>& vecPlaces);
    // The place moved the least so that the text's box stays a pixel inside the frame it left,
    // along the frame; a text larger than the view stays where it was.
    PlaceS IntoView(const std::string& strText, double dFontSize, const PlaceS& oPlace) const;
    bool IsInside(const BoxS& oBox) const
    {
        return oBox.dLeft >= 0.0 && oBox.dTop >= 0.0 && oBox.dRight <= m_dWidth && oBox.dBottom <= m_dHeight;
    }

private:
    // The cells of the view a box reaches, so that a place is tested only against what lies
    // near it: a picture of thousands of points stays quick. Cells of 8 pixels hold a
    // quarter of what 16 would in a crowded picture, while a label still reaches few of them;
    // 4 pixels cost more in cells than they save.
    static constexpr double CELL = 8.0;
    // Calls fnCell with each cell the box reaches while it answers true; false when it
    // stopped early.
    template <class FnT>
    bool ForEachCell(const BoxS& oBox, FnT fnCell) const;
    bool IsFree(const BoxS& oBox) const;
    void AddName(const BoxS& oBox);
    // Whether no name placed lies within the spacing beside the box.
    bool IsApartFromNames(const BoxS& oBox, double dSpacing) const;
    // How large a text is, apart from where it stands: a name tries several places.
    struct TextSizeS
    {
        double dWidth;
        double dBelowFirst;
        double dAscent;
        double dDescent;
        BoxS At(const PlaceS& oPlace) const;
    };
    static TextSizeS MeasureText(const std::string& strText, double dFontSize);
    // The whole pixels a box holds, as columns from the first to before the last and rows
    // likewise; false where it holds none.
    bool HeldPixels(const BoxS& oBox, size_t& nLeft, size_t& nTop, size_t& nRight, size_t& nBottom) const;
    void MarkCovered(const BoxS& oBox);
    // Whether the box holds a pixel wholly covered by a reserved box, and so overlaps that box.
    bool HoldsCovered(const BoxS& oBox) const;
    struct LinePieceS
    {
        double dX1;
        double dY1;
        double dX2;
        double dY2;
        size_t nLine;
    };
    static bool Crosses(const LinePieceS& oPiece, const BoxS& oBox);

    double m_dWidth;
    double m_dHeight;
    size_t m_nColumns;
    size_t m_nRows;
    // Every box reserved, and each cell's by their numbers: 10^5 symbols kept once, where most
    // places are refused by the covered pixels below without reading a cell.
    std::vector<BoxS> m_vecBoxes;
    std::vector<std::vector<std::uint32_t>> m_vecCells;
    // The pieces of lines that pass through each cell.
    std::vector<std::vector<LinePieceS>> m_vecLineCells;
    // A bit a pixel of the view, set where a reserved box covers the whole pixel, in rows of
    // words: in a crowded picture most places hold such a pixel and are refused at once,
    // without reading the thousands of boxes in their cells.
    size_t m_nPixelColumns;
    size_t m_nPixelRows;
    size_t m_nRowWords;
    std::vector<std::uint64_t> m_vecCovered;
    // The names placed, and each cell's by their numbers.
    std::vector<BoxS> m_vecNames;
    std::vector<std::vector<std::uint32_t>> m_vecNameCells;
};
} // namespace GUI
