/*
 * Builds a display line for a horizontal angle and passes the id of each changed model item to
 * RefreshOnItem.
 */
#include "CV_AngleHzOutComboLine.h"

namespace CV
{
AngleHzOutComboLineC::AngleHzOutComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_AngleHz, lItemId, SCALE_None)
{
    SetUpOutputLine(ulLabelTok, "AngleHzOutComboLineC::SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
}

void AngleHzOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}
} // namespace CV
