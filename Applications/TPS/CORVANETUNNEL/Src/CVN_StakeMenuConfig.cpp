/*
 * Adds one menu entry each for methods 51 and 52.
 */
#include "CVN_StakeMenuConfig.h"

namespace CVN
{
StakeMenuConfigC::StakeMenuConfigC()
{
    AddItem({51, 748, 844, 10040, 852, 849});
    AddItem({52, 749, 845, 10040, 853, 849});
}
} // namespace CVN
