#include "CVL_StakeMenuConfig.h"

#include "ODM/DbApplicationC.h"

namespace CVL
{
StakeMenuConfigC::StakeMenuConfigC()
{
    // (method id, title, prompt, picture); every method on the track background picture.
    static const struct
    {
        long lId;
        unsigned short unTok;
        unsigned short unTok2;
        unsigned long ulBitmap;
    } s_aEntries[] = {{101, 657, 1097, 1009}, {102, 1091, 1095, 1008}};
    for (const auto& oEntry : s_aEntries)
    {
        AddItem({oEntry.lId, oEntry.unTok, oEntry.unTok2, ODM::DbApplicationC::AT_Corvane, oEntry.ulBitmap, 1005});
    }
}
} // namespace CVL
