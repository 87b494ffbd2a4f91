/*
 * Limits the offset to between -1000 and 1000 m and, once a value is entered, lets the distance
 * line handle it before the active set-out method recomputes; other events are dropped.
 */
#include "CV_DefVos2ndLinComboLine.h"

#include "CV_MeasPageRoutines.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CV
{
DefVos2ndLinComboLineC::DefVos2ndLinComboLineC() : DistanceInComboLineC(553, MVI_DefVos2ndLin)
{
    if (!GetDistanceInputCtrl()->SetRangeStd(-RANGE, RANGE))
    {
        UTL_ASSERT_TEXT("GetDistanceInputCtrl()->SetRangeStd(-1000.0, 1000.0)");
    }
}

void DefVos2ndLinComboLineC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    DistanceInComboLineC::OnCtrlEvent(lEvent, lArgument);
    RecomputeActiveSetoutMethod();
}
} // namespace CV
