#pragma once
#include "CVN_TunnelData.h"

namespace CVN
{
// The items the tunnel lines show besides the tunnel set-out data's: the stake definition
// (the stake model's) and the scan's reach (the scan model's).
enum TunnelLineItemE : long
{
    DEF_ITEM_DistAlongProfile = 320,
    DEF_ITEM_Element = 322,
    DEF_ITEM_DistFromTop = 334,
    SCAN_ITEM_BackChainage = 305,
    SCAN_ITEM_ForwardChainage = 306,
    SCAN_ITEM_BackDistance = 308,
    SCAN_ITEM_ForwardDistance = 311
};
} // namespace CVN
