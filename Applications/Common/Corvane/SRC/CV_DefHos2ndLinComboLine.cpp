/*
 * Takes the user's offset to the second line, within 1000 metres either way, and recomputes the
 * active setout method after each entry.
 */
#include "CV_DefHos2ndLinComboLine.h"

#include "CV_MeasPageRoutines.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CV
{
DefHos2ndLinComboLineC::DefHos2ndLinComboLineC() : DistanceInComboLineC(552, MVI_DefHos2ndLin, SCALE_Factor)
{
    if (!GetDistanceInputCtrl()->SetRangeStd(-RANGE, RANGE))
    {
        UTL_ASSERT_TEXT("GetDistanceInputCtrl()->SetRangeStd(-1000.0, 1000.0)");
    }
}

void DefHos2ndLinComboLineC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    // The base class deals with the entry first, so the recomputation follows it.
    DistanceInComboLineC::OnCtrlEvent(lEvent, lArgument);
    RecomputeActiveSetoutMethod();
}
} // namespace CV
