/*
 * Sets up a distance line for output and hands each model change to RefreshOnItem with the item
 * id, so no value is handled here.
 */
#include "CV_DistanceOutComboLine.h"

#include "UTL/Report.h"

namespace CV
{
DistanceOutComboLineC::DistanceOutComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode)
    : RoadComboLineC(IC_Distance, lItemId, eScaleMode)
{
    SetUpOutputLine(ulLabelTok, "DistanceOutComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
}

void DistanceOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}
} // namespace CV
