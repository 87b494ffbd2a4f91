/*
 * Finds the table entry whose colour is nearest to a given one, by squared distance over three
 * colour bytes, and returns its index value.
 */
#include "GUI/ColorIndex.h"

namespace GUI
{
namespace
{
long Channel(unsigned long ulColor, int nShift) { return static_cast<long>((ulColor >> nShift) & 0xFF); }

// For 0x000010 and 0x000013 only the lowest byte differs, by 3, which gives 9.
long SquaredDistance(unsigned long ulA, unsigned long ulB)
{
    long lSum = 0;
    for (int nShift = 0; nShift <= 16; nShift += 8)
    {
        const long lDelta = Channel(ulA, nShift) - Channel(ulB, nShift);
        lSum += lDelta * lDelta;
    }
    return lSum;
}
} // namespace

int FindColorIndex(unsigned long ulColor, const ColorIndexS* pTable, unsigned int unCount)
{
    if (pTable == nullptr || unCount == 0)
    {
        return 0;
    }
    unsigned int unBest = 0;
    long lBest = SquaredDistance(ulColor, pTable[0].ulColor);
    // An exact match, distance 0, ends the search; among equally near entries the first one stays.
    for (unsigned int i = 1; i < unCount && lBest > 0; ++i)
    {
        const long lDistance = SquaredDistance(ulColor, pTable[i].ulColor);
        if (lDistance < lBest)
        {
            lBest = lDistance;
            unBest = i;
        }
    }
    return pTable[unBest].nIndex;
}
} // namespace GUI
