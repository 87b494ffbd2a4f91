#include "CVL_CheckTrackExtraMenuConfig.h"

#include "ODM/DbApplicationC.h"

namespace CVL
{
CheckTrackExtraMenuConfigC::CheckTrackExtraMenuConfigC()
{
    // The extras dialog takes each entry's text from the command's factory.
    for (const long lCommand : {5021, 5090, 5091})
    {
        AddItem({lCommand, 0xFFFF, 0xFFFF, ODM::DbApplicationC::AT_Corvane, 65535, 65535});
    }
}
} // namespace CVL
