/*
 * Sets up a labelled output line for one chainage item and hands the id of each changed model item
 * to RefreshOnItem.
 */
#include "CV_ChainageOutComboLine.h"

#include "UTL/Report.h"

namespace CV
{
ChainageOutComboLineC::ChainageOutComboLineC(unsigned long ulLabelTok, long lItemId, const ScaleModeE& eScaleMode)
    : RoadComboLineC(IC_Chainage, lItemId, eScaleMode)
{
    SetUpOutputLine(ulLabelTok, "ChainageOutComboLineC::SetCtrlState( GUI::BaseCtrlC::CS_FocusUnable )");
}

void ChainageOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}
} // namespace CV
