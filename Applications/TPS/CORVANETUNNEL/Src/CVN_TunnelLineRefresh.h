#pragma once

namespace CV
{
class RoadComboLineC;
}

namespace CVN
{
// Which notifications of the set-out model a tunnel line follows: an output line its item
// and all items (5001); a definition line only its item, after which it tells its page as
// though the value had been entered; a back or forward line only its item.
enum TunnelLineRefreshE
{
    TLR_Output,
    TLR_Definition,
    TLR_ItemOnly
};

bool TakesNotification(TunnelLineRefreshE eRefresh, long lNotified, long lItemId);
// The line takes the focus and announces its item as entered (event 6), so that the page
// that holds it stores the value as it stores a typed one.
void AnnounceValueEntered(CV::RoadComboLineC& oLine);
} // namespace CVN
