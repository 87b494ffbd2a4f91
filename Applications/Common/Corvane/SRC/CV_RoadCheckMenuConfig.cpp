/*
 * Adds the nine check menu items once, at construction, one for each row of a fixed table and in
 * row order.
 */
#include "CV_RoadCheckMenuConfig.h"

namespace CV
{
RoadCheckMenuConfigC::RoadCheckMenuConfigC()
{
    // (method id, text, second text, first picture, second picture)
    static const struct
    {
        long lId;
        unsigned short unTok;
        unsigned short unTok2;
        unsigned long ulBitmap;
        unsigned long ulBitmap2;
    } s_aEntries[] = {{501, 211, 596, 847, 840}, {508, 466, 598, 843, 840}, {503, 212, 600, 848, 840},
                      {504, 301, 602, 845, 840}, {509, 952, 965, 1036, 840}, {502, 213, 604, 846, 840},
                      {505, 217, 606, 842, 840}, {506, 214, 608, 844, 840}, {507, 215, 610, 841, 0xFFFF}};
    for (const auto& oEntry : s_aEntries)
    {
        // The first row becomes {501, 211, 596, 10040, 847, 840}; 10040, the road application
        // type, is the same for every item and so has no column.
        AddItem({oEntry.lId, oEntry.unTok, oEntry.unTok2, 10040, oEntry.ulBitmap, oEntry.ulBitmap2});
    }
}
} // namespace CV
