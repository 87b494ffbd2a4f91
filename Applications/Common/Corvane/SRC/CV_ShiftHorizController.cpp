/*
 * Binds the shared range handling of ShiftBaseControllerC to the selected task's horizontal
 * chainages and switch by passing it member pointers.
 */
#include "CV_ShiftHorizController.h"

#include "CV_ObjectWizardModel.h"

namespace CV
{
ShiftHorizControllerC::ShiftHorizControllerC(ShiftBaseDialogC* poDialog, long lDialogId)
    : ShiftBaseControllerC(poDialog, lDialogId)
{
}

const KRT::ChainageC& ShiftHorizControllerC::GetBeginChainage()
{
    // The reference comes from the task or, without one, from the base's static invalid chainage;
    // the base copies it before it settles a scope.
    return GetTaskChainage(&ObjectWizardModelC::GetChainageBeginHoriz);
}

const KRT::ChainageC& ShiftHorizControllerC::GetEndChainage()
{
    return GetTaskChainage(&ObjectWizardModelC::GetChainageEndHoriz);
}

void ShiftHorizControllerC::SetBeginChainage(const KRT::ChainageC& oChainage)
{
    SetTaskChainage(&ObjectWizardModelC::SetChainageBeginHoriz, oChainage);
}

void ShiftHorizControllerC::SetEndChainage(const KRT::ChainageC& oChainage)
{
    SetTaskChainage(&ObjectWizardModelC::SetChainageEndHoriz, oChainage);
}

bool ShiftHorizControllerC::IsShiftApplied()
{
    return GetTaskSwitch(&ObjectWizardModelC::GetApplyShiftHoriz);
}
} // namespace CV
