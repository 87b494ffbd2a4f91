#pragma once

namespace GUI
{
// One colour of a numbered palette (red in the low byte).
struct ColorIndexS
{
    unsigned long ulColor;
    int nIndex;
};

// The number of the palette entry equal to the colour; for another colour that of the
// nearest entry by squared red, green and blue distance, the first in table order on a tie.
// 0 for an empty table.
int FindColorIndex(unsigned long ulColor, const ColorIndexS* pTable, unsigned int unCount);
} // namespace GUI
