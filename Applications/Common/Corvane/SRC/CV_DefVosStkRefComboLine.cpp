/*
 * Takes in the vertical offset, from -1000 to 1000 m, and passes an entry on to the active set-out
 * method.
 */
#include "CV_DefVosStkRefComboLine.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long TOK_Stake = 14;
constexpr unsigned long TOK_Check = 342;
} // namespace

// The label is chosen once, on construction: a line built while checking keeps TOK_Check for as
// long as it exists.
DefVosStkRefComboLineC::DefVosStkRefComboLineC()
    : DistanceInComboLineC(ConfigContainerC::Instance()->IsCheckSetoutActive() ? TOK_Check : TOK_Stake, MVI_DefVosPntStk)
{
    if (!GetDistanceInputCtrl()->SetRangeStd(-RANGE, RANGE))
    {
        UTL_ASSERT_TEXT("GetDistanceInputCtrl()->SetRangeStd(-1000.0, 1000.0)");
    }
}

void DefVosStkRefComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == GetItemId())
    {
        UpdateFromModel();
    }
}

void DefVosStkRefComboLineC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    DistanceInComboLineC::OnCtrlEvent(lEvent, lArgument);
    SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The defined height has to be brought up to date before the recompute, which would otherwise
    // work with the height of the former offset.
    poMethod->UpdateDefinedHeight();
    RecomputeActiveSetoutMethod();
}
} // namespace CV
