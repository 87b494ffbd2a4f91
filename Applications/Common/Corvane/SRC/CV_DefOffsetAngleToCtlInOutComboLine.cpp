/*
 * Takes in the defined angle of the stake line and redraws it when its model item changes. An
 * entry passes through the zero test first, then the base line's handler, and last the active
 * set-out method recomputes.
 */
#include "CV_DefOffsetAngleToCtlInOutComboLine.h"

#include "CV_GeneralRoutines.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/ComboLineNumberInputC.h"
#include "UTL/Report.h"

#include <numbers>

namespace CV
{
namespace
{
constexpr unsigned long TOK_DefOffAngle = 525;
constexpr unsigned long TOK_ZeroAngle = 546;
constexpr long MSG_ZeroAngle = 6632;
// Just short of a half turn either way, in radians.
constexpr double RANGE = 199.9999 * std::numbers::pi / 200.0;
} // namespace

DefOffsetAngleToCtlInOutComboLineC::DefOffsetAngleToCtlInOutComboLineC()
    : AngleInComboLineC(TOK_DefOffAngle, MVI_DefOffAngToCtl)
{
    if (!GetAngleInputCtrl()->SetRangeStd(-RANGE, RANGE))
    {
        UTL_ASSERT_TEXT("GetAngleInputCtrl()->SetRangeStd(-199.9999 * PI / 200.0, 199.9999 * PI / 200.0)");
    }
}

void DefOffsetAngleToCtlInOutComboLineC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId != GetItemId())
    {
        return;
    }
    const SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oAngle = poModel->GetDouble(MVI_DefOffAngToCtl);
    const GUI::ComboLineNumberInputC* poInput = GetAngleInputCtrl();
    // Redraw when exactly one of model and field is empty, or when both hold numbers that differ.
    // The validity test comes before GetDbl, so an empty model value is not compared as a number.
    if (oAngle.IsValid() == poInput->IsEmpty() || (oAngle.IsValid() && oAngle.GetDbl() != poInput->GetValue()))
    {
        ShowDouble(oAngle);
    }
}

void DefOffsetAngleToCtlInOutComboLineC::OnCtrlEvent(long lEvent, long lArgument)
{
    if (lEvent != EVT_ValueEntered)
    {
        return;
    }
    if (GetAngleInputCtrl()->GetValue() == 0.0)
    {
        SetFocus();
        ShowMessage(MSG_ZeroAngle, TOK_ZeroAngle, 2, 0);
        // The model still holds the angle kept, so a typed 0 against a kept 1.2 differs and the
        // field is drawn again. Returning here keeps the zero from the base handler and from the
        // recompute.
        OnModelItemChanged(GetItemId(), 0);
        return;
    }
    AngleInComboLineC::OnCtrlEvent(lEvent, lArgument);
    RecomputeActiveSetoutMethod();
}
} // namespace CV
