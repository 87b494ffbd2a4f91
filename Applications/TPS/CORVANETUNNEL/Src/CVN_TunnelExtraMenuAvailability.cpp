/*
 * Decides from live state, read afresh on each call: the active setout method, the active tunnel
 * task and the tunnel configuration. Nothing is kept between calls, so an answer holds only until
 * one of these changes.
 */
#include "CVN_TunnelExtraMenuAvailability.h"

#include "CVN_ActiveModels.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CV_ConfigContainer.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long METHOD_StakeFace = 51;
constexpr long METHOD_ScanProfile = 552;

long ActiveMethod()
{
    return CV::ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}
} // namespace

bool IsCheckJumboPositionAvailable()
{
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    // The task is looked at before the method, so a missing task is reported whichever method is
    // active.
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    if (ActiveMethod() != METHOD_StakeFace || !poTask->GetTunnelTask().bApplyJumboGuidance)
    {
        return false;
    }
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    if (poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Guidance parallel to the alignment follows the task's own check option, while a drilling
    // pattern offers the check without asking it.
    switch (ReadShortItem(*poConfig, TunnelConfigModelC::MI_nJumboGuidanceType,
                          "pCnfModel->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nValue)"))
    {
    case TunnelConfigModelC::JQ_ParalellToAlign: return poTask->GetTunnelTask().bCheckJumboPosition;
    case TunnelConfigModelC::JQ_DrillingPattern: return true;
    default: return false;
    }
}

bool IsProfilesCommandAvailable()
{
    return ActiveMethod() == METHOD_ScanProfile;
}

bool IsAutomaticFaceAvailable()
{
    return ActiveMethod() == METHOD_StakeFace;
}
} // namespace CVN
