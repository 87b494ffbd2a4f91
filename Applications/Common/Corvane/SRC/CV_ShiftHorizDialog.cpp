/*
 * Sets up the shared shift page for the horizontal shift, with a table of the task's accessors and
 * the profiles on offer.
 */
#include "CV_ShiftHorizDialog.h"

#include "CV_ObjectWizardModel.h"

#include <iterator>

namespace CV
{
namespace
{
constexpr unsigned long TOK_APPLY = 617;
// The type list shows the profiles in this order.
constexpr long TYPES[] = {ObjectWizardModelC::SHIFT_Linear, ObjectWizardModelC::SHIFT_Constant,
                          ObjectWizardModelC::SHIFT_Parabolic, ObjectWizardModelC::SHIFT_ReverseCurve};

using OwmC = ObjectWizardModelC;
// Filled by position, so the order must follow ShiftFieldsS exactly. Begin and end accessors have
// the same types, and swapping them would still compile.
const ShiftBaseDialogC::ShiftFieldsS HORIZ_FIELDS = {
    &OwmC::GetApplyShiftHoriz,
    &OwmC::SetApplyShiftHoriz,
    &OwmC::GetShiftHorz,
    &OwmC::SetShiftHorz,
    &OwmC::GetChainageBeginHoriz,
    &OwmC::SetChainageBeginHoriz,
    &OwmC::GetChainageEndHoriz,
    &OwmC::SetChainageEndHoriz,
    &OwmC::GetShiftBeginHoriz,
    &OwmC::SetShiftBeginHoriz,
    &OwmC::GetShiftEndHoriz,
    &OwmC::SetShiftEndHoriz,
    &OwmC::GetBeforeAfterHoriz,
    &OwmC::SetBeforeAfterHoriz,
    "poModel->GetChainageBeginHoriz().IsChainageValid()",
    "poModel->GetChainageEndHoriz().IsChainageValid()",
    "poCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetBeforeAfterHoriz())"};
} // namespace

GUI::BaseCtrlC* ShiftHorizDialogC::CreateCtrl(unsigned short unLineId, bool& bIndent)
{
    return CreateShiftCtrl(unLineId, bIndent, TOK_APPLY, TYPES, std::size(TYPES));
}

void ShiftHorizDialogC::UpdateCtrls()
{
    // The page has chainage lines, so the layer's start is read; the type list offers four
    // profiles, so its state is left alone.
    ShowShift(HORIZ_FIELDS, true, false);
    ShiftBaseDialogC::UpdateCtrls();
}

void ShiftHorizDialogC::OnCtrlEvent(long lEvent, unsigned short unLineId)
{
    TakeShiftLine(HORIZ_FIELDS, lEvent, unLineId);
}
} // namespace CV
