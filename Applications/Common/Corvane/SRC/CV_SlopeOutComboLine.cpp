/*
 * Sets up a display line for one slope item with no scale, built on the road combo line, and
 * leaves both refreshing and model checks to base class helpers.
 */
#include "CV_SlopeOutComboLine.h"

namespace CV
{
SlopeOutComboLineC::SlopeOutComboLineC(unsigned long ulLabelTok, long lItemId)
    : RoadComboLineC(IC_BGrade, lItemId, SCALE_None)
{
    SetUpOutputLine(ulLabelTok, "SlopeOutComboLineC::SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
}

void SlopeOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}

bool SlopeOutComboLineC::SetModel(GUI::ModelC* poModel)
{
    return SetModelReported(poModel);
}
} // namespace CV
