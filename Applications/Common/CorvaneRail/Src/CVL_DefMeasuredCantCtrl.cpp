#include "CVL_DefMeasuredCantCtrl.h"

#include "CVL_RailValueItems.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutModel.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr unsigned long TOK_MEASURED_CANT = 899;
// Any cant a page can hold is taken: the method judges what it computes with.
constexpr double CANT_LIMIT = 999.0;
} // namespace

DefMeasuredCantCtrlC::DefMeasuredCantCtrlC() : CV::DistanceInComboLineC(TOK_MEASURED_CANT, MVI_ActMeasCant)
{
    if (!GetDistanceInputCtrl()->SetRangeStd(-CANT_LIMIT, CANT_LIMIT))
    {
        UTL_ASSERT_TEXT("GetDistanceInputCtrl()->SetRangeStd(-999.0, 999.0)");
    }
    GetInputCtrl()->SetEmptyAllowed(true);
}

void DefMeasuredCantCtrlC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    CV::DistanceInComboLineC::OnCtrlEvent(lEvent, lArgument);
    CV::RecomputeActiveSetoutMethod();
}

void DefMeasuredCantCtrlC::OnModelItemChanged(long lItemId, long)
{
    const CV::SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (lItemId == GetItemId())
    {
        UpdateFromModel();
    }
    else if (lItemId == MVI_MeasureCant)
    {
        GreyOut(!poModel->GetBool(MVI_MeasureCant));
    }
}
} // namespace CVL
