/*
 * Fills the menu with its two entries, 551 before 552.
 */
#include "CVN_CheckMenuConfig.h"

namespace CVN
{
CheckMenuConfigC::CheckMenuConfigC()
{
    AddItem({551, 750, 846, 10040, 850, 849});
    AddItem({552, 751, 847, 10040, 851, 849});
}
} // namespace CVN
