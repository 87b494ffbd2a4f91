/*
 * Sets up an unscaled IC_Float line for output and leaves the choice of refreshes to
 * RefreshOnItem.
 */
#include "CV_DoubleOutComboLine.h"

namespace CV
{
DoubleOutComboLineC::DoubleOutComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_Float, lItemId, SCALE_None)
{
    SetUpOutputLine(ulLabelTok, "DoubleOutComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
}

void DoubleOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}
} // namespace CV
