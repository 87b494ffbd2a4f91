#include "CVL_CheckMenuConfig.h"

#include "ODM/DbApplicationC.h"

namespace CVL
{
CheckMenuConfigC::CheckMenuConfigC()
{
    // (method id, title, prompt, picture); every method on the track background picture.
    static const struct
    {
        long lId;
        unsigned short unTok;
        unsigned short unTok2;
        unsigned long ulBitmap;
    } s_aEntries[] = {{601, 658, 1098, 1009}, {602, 1092, 1096, 1008}, {603, 1099, 1100, 1008}};
    for (const auto& oEntry : s_aEntries)
    {
        AddItem({oEntry.lId, oEntry.unTok, oEntry.unTok2, ODM::DbApplicationC::AT_Corvane, oEntry.ulBitmap, 1005});
    }
}
} // namespace CVL
