/*
 * Builds the stake menu from a fixed table at construction: AddItem runs once per row, from top to
 * bottom, and the values 10040 and 840 are the same for every entry.
 */
#include "CV_RoadStakeMenuConfig.h"

namespace CV
{
RoadStakeMenuConfigC::RoadStakeMenuConfigC()
{
    // (method id, text, second text, first picture)
    static const struct
    {
        long lId;
        unsigned short unTok;
        unsigned short unTok2;
        unsigned long ulBitmap;
    } s_aEntries[] = {{1, 211, 597, 847}, {7, 466, 599, 843}, {3, 212, 601, 848}, {4, 301, 603, 845},
                      {8, 952, 953, 1036}, {2, 213, 605, 846}, {5, 217, 607, 842}, {6, 214, 609, 844}};
    for (const auto& oEntry : s_aEntries)
    {
        AddItem({oEntry.lId, oEntry.unTok, oEntry.unTok2, 10040, oEntry.ulBitmap, 840});
    }
}
} // namespace CV
