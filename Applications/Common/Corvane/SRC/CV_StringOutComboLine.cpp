/*
 * Sets up an unscaled output line for one string item and passes item changes on to RefreshOnItem.
 */
#include "CV_StringOutComboLine.h"

namespace CV
{
StringOutComboLineC::StringOutComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_String, lItemId, SCALE_None)
{
    SetUpOutputLine(ulLabelTok, "StringOutComboLineC::SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
}

void StringOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}
} // namespace CV
