/*
 * Fills the shared shift dialog with the vertical fields of the task and swaps in a reduced layout
 * under the DTM check. VERT_FIELDS tells the base class which model members to show and write. The
 * active method is asked anew in each call, so the controls, the line order and the display follow
 * the same test.
 */
#include "CV_ShiftVertDialog.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"

#include <iterator>

namespace CV
{
namespace
{
constexpr unsigned long TOK_APPLY = 618;
constexpr long METHOD_CheckDtm = 507;
constexpr long TYPES[] = {ObjectWizardModelC::SHIFT_Linear, ObjectWizardModelC::SHIFT_Constant,
                          ObjectWizardModelC::SHIFT_Parabolic, ObjectWizardModelC::SHIFT_ReverseCurve};
constexpr long DTM_TYPES[] = {ObjectWizardModelC::SHIFT_Parallel};
// The position of an entry is the place of its line on the screen, read by GetLineId.
constexpr unsigned short DTM_LINES[] = {ShiftBaseDialogC::LINE_Apply, ShiftBaseDialogC::LINE_Type,
                                        ShiftBaseDialogC::LINE_BeginShift};

using OwmC = ObjectWizardModelC;
// The initialisers are matched by position, each getter followed by its setter. Swapping two pairs
// of the same type would still compile and would edit the wrong value.
const ShiftBaseDialogC::ShiftFieldsS VERT_FIELDS = {
    &OwmC::GetApplyShiftVert,
    &OwmC::SetApplyShiftVert,
    &OwmC::GetShiftVert,
    &OwmC::SetShiftVert,
    &OwmC::GetChainageBeginVert,
    &OwmC::SetChainageBeginVert,
    &OwmC::GetChainageEndVert,
    &OwmC::SetChainageEndVert,
    &OwmC::GetShiftBeginVert,
    &OwmC::SetShiftBeginVert,
    &OwmC::GetShiftEndVert,
    &OwmC::SetShiftEndVert,
    &OwmC::GetBeforeAfterVert,
    &OwmC::SetBeforeAfterVert,
    "poModel->GetChainageBeginVert().IsChainageValid()",
    "poModel->GetChainageEndVert().IsChainageValid()",
    "poCtrl->GetComboBoxInputCtrl()->SetSelectedId(poModel->GetBeforeAfterVert())"};

bool IsDtmCheck()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId() == METHOD_CheckDtm;
}
} // namespace

GUI::BaseCtrlC* ShiftVertDialogC::CreateCtrl(unsigned short unLineId, bool& bIndent)
{
    if (IsDtmCheck())
    {
        return CreateShiftCtrl(unLineId, bIndent, TOK_APPLY, DTM_TYPES, std::size(DTM_TYPES));
    }
    return CreateShiftCtrl(unLineId, bIndent, TOK_APPLY, TYPES, std::size(TYPES));
}

unsigned short ShiftVertDialogC::GetLineId(unsigned short unPosition)
{
    if (!IsDtmCheck())
    {
        return ShiftBaseDialogC::GetLineId(unPosition);
    }
    // Positions count from 1: 1 gives LINE_Apply, 3 gives LINE_BeginShift, and 0 or 4 gives 0 for
    // no line. The lower bound also keeps the index from wrapping below zero.
    return unPosition >= 1 && unPosition <= std::size(DTM_LINES) ? DTM_LINES[unPosition - 1] : 0;
}

void ShiftVertDialogC::UpdateCtrls()
{
    ShowShift(VERT_FIELDS, !IsDtmCheck(), true);
    ShiftBaseDialogC::UpdateCtrls();
}

void ShiftVertDialogC::OnCtrlEvent(long lEvent, unsigned short unLineId)
{
    TakeShiftLine(VERT_FIELDS, lEvent, unLineId);
}
} // namespace CV
