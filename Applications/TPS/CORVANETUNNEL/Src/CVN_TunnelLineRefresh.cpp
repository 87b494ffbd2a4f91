/*
 * Decides which notifications a tunnel line follows, and lets a line take the focus before it
 * announces its value as entered.
 */
#include "CVN_TunnelLineRefresh.h"

#include "CV_RoadComboLine.h"
#include "GUI/ModelC.h"

namespace CVN
{
bool TakesNotification(TunnelLineRefreshE eRefresh, long lNotified, long lItemId)
{
    return lNotified == lItemId || (eRefresh == TLR_Output && lNotified == GUI::ModelC::ITEM_All);
}

void AnnounceValueEntered(CV::RoadComboLineC& oLine)
{
    oLine.SetFocus();
    oLine.GetSubject().Notify(GUI::BaseCtrlC::EVT_ValueEntered, oLine.GetItemId());
}
} // namespace CVN
