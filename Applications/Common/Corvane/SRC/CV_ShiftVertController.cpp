/*
 * Binds the shared shift page controller to the vertical fields of the selected task. The
 * accessors hand a pointer to the matching ObjectWizardModelC member to a base class helper, so no
 * range is kept here and the task stays the one source of the values.
 */
#include "CV_ShiftVertController.h"

#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"

namespace CV
{
ShiftVertControllerC::ShiftVertControllerC(ShiftBaseDialogC* poDialog, long lDialogId)
    : ShiftBaseControllerC(poDialog, lDialogId)
{
}

const KRT::ChainageC& ShiftVertControllerC::GetBeginChainage()
{
    return GetTaskChainage(&ObjectWizardModelC::GetChainageBeginVert);
}

const KRT::ChainageC& ShiftVertControllerC::GetEndChainage()
{
    return GetTaskChainage(&ObjectWizardModelC::GetChainageEndVert);
}

void ShiftVertControllerC::SetBeginChainage(const KRT::ChainageC& oChainage)
{
    SetTaskChainage(&ObjectWizardModelC::SetChainageBeginVert, oChainage);
}

void ShiftVertControllerC::SetEndChainage(const KRT::ChainageC& oChainage)
{
    SetTaskChainage(&ObjectWizardModelC::SetChainageEndVert, oChainage);
}

bool ShiftVertControllerC::IsShiftApplied()
{
    return GetTaskSwitch(&ObjectWizardModelC::GetApplyShiftVert);
}

// Depends on the method alone: under 507 it is false even while IsShiftApplied reports the task's
// switch as on.
bool ShiftVertControllerC::IsShiftAvailable()
{
    constexpr long METHOD_CheckDtm = 507;
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId() != METHOD_CheckDtm;
}
} // namespace CV
