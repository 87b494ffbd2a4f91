#include "GUI/SvgLabelPlacerC.h"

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

SvgLabelPlacerC::BoxS SvgLabelPlacerC::TextBox(const std::string& strText, double dFontSize, const PlaceS& oPlace)
{
    const double dWidth = CHARACTER_WIDTH * dFontSize * static_cast<double>(CharacterCount(strText));
    double dLeft = oPlace.dX;
    if (std::strcmp(oPlace.pszAnchor, "middle") == 0)
        dLeft -= 0.5 * dWidth;
    else if (std::strcmp(oPlace.pszAnchor, "end") == 0)
        dLeft -= dWidth;
    return BoxS{dLeft, oPlace.dY - ASCENT * dFontSize, dLeft + dWidth, oPlace.dY + DESCENT * dFontSize};
}

bool SvgLabelPlacerC::Place(const std::string& strText, double dFontSize, const std::vector<PlaceS>& vecCandidates,
                            PlaceS& oChosen)
{
    for (const PlaceS& oPlace : vecCandidates)
    {
        const BoxS oBox = TextBox(strText, dFontSize, oPlace);
        if (!IsInside(oBox))
            continue;
        bool bFree = true;
        for (const BoxS& oTaken : m_vecTaken)
            bFree = bFree && !oBox.Overlaps(oTaken);
        if (!bFree)
            continue;
        m_vecTaken.push_back(oBox);
        oChosen = oPlace;
        return true;
    }
    return false;
}

std::vector<SvgLabelPlacerC::PlaceS> SvgLabelPlacerC::AroundSymbol(const BoxS& oSymbol, double dFontSize)
{
    const double dGap = 1.0;
    const double dAbove = oSymbol.dTop - dGap - DESCENT * dFontSize;
    const double dBelow = oSymbol.dBottom + dGap + ASCENT * dFontSize;
    return {{oSymbol.dRight + dGap, dAbove, "start"},
            {oSymbol.dRight + dGap, dBelow, "start"},
            {oSymbol.dLeft - dGap, dAbove, "end"},
            {oSymbol.dLeft - dGap, dBelow, "end"}};
}
} // namespace GUI
