/*
 * Builds a display line for an angle item and passes the id of each changed model item to
 * RefreshOnItem.
 */
#include "CV_AngleOutComboLine.h"

namespace CV
{
AngleOutComboLineC::AngleOutComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_Angle, lItemId, SCALE_None)
{
    SetUpOutputLine(ulLabelTok, "AngleOutComboLineC::SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
}

void AngleOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}
} // namespace CV
