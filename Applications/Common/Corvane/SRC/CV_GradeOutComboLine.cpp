/*
 * Shows a grade as an output line without scaling; the flag picks the control kind, and model
 * changes reach the display through the base class's RefreshOnItem.
 */
#include "CV_GradeOutComboLine.h"

namespace CV
{
GradeOutComboLineC::GradeOutComboLineC(unsigned long ulLabelTok, long lItemId, bool bGradeB)
    : RoadComboLineC(bGradeB ? IC_GradeB : IC_GradeA, lItemId, SCALE_None)
{
    SetUpOutputLine(ulLabelTok, "GradeOutComboLineC::SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
}

void GradeOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    RefreshOnItem(lItemId);
}

bool GradeOutComboLineC::SetModel(GUI::ModelC* poModel)
{
    return SetModelReported(poModel);
}
} // namespace CV
