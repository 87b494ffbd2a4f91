/*
 * Connects the common shift controller to the tunnel task: the begin and end chainages of the
 * shift and the flag that applies it are read from the active task at each call, and changed
 * chainages are written straight back, so no copy is held here.
 */
#include "CVN_ShiftTunnelController.h"

#include "CVN_ActiveModels.h"
#include "CVN_ShiftTunnelDialog.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
const KRT::ChainageC& RangeEnd(bool bEnd)
{
    // The result is returned by reference, so the empty chainage for a missing task has to outlive
    // the call.
    static const KRT::ChainageC s_oNone;
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("poModel");
        return s_oNone;
    }
    return bEnd ? poTask->GetTunnelTask().oShiftEnd : poTask->GetTunnelTask().oShiftBegin;
}

// Without an active task the new chainage is dropped after the assertion.
void SetRangeEnd(bool bEnd, const KRT::ChainageC& oChainage)
{
    TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    (bEnd ? poTask->GetTunnelTask().oShiftEnd : poTask->GetTunnelTask().oShiftBegin) = oChainage;
}
} // namespace

ShiftTunnelControllerC::ShiftTunnelControllerC() : CV::ShiftBaseControllerC(new ShiftTunnelDialogC(), DLG_ShiftTunnel)
{
}

const KRT::ChainageC& ShiftTunnelControllerC::GetBeginChainage()
{
    return RangeEnd(false);
}

const KRT::ChainageC& ShiftTunnelControllerC::GetEndChainage()
{
    return RangeEnd(true);
}

void ShiftTunnelControllerC::SetBeginChainage(const KRT::ChainageC& oChainage)
{
    SetRangeEnd(false, oChainage);
}

void ShiftTunnelControllerC::SetEndChainage(const KRT::ChainageC& oChainage)
{
    SetRangeEnd(true, oChainage);
}

bool ShiftTunnelControllerC::IsShiftApplied()
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // A missing task counts as a shift that is not applied.
        return false;
    }
    return poTask->GetTunnelTask().bApplyShift;
}
} // namespace CVN
