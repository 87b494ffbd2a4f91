/*
 * Answers for one command id whether it can run in the present state. The general test and an
 * active method come first, then the model, configuration and task must all be there, and only
 * then does the command's own condition count. The helpers can therefore take references without
 * testing them for null.
 */
#include "CVN_TunnelExtraMenuExecTester.h"

#include "CVN_ActiveModels.h"
#include "CVN_StakeModel.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CVN_TunnelSetoutModel.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SetoutValueItems.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long METHOD_StakeFace = 51;
constexpr long METHOD_ScanProfile = 552;
constexpr long CMD_CheckJumboPosition = 5080;
constexpr long CMD_ProfilesEditor = 5082;
constexpr long CMD_AutomaticFace = 5083;
constexpr long CMD_ProfilesExport = 5084;
constexpr int ITEM_JumboHzCorrection = 339;
constexpr int ITEM_JumboVCorrection = 340;

bool IsJumboCheckExecutable(const CV::SetoutModelC& oModel, const TunnelConfigModelC& oConfig,
                            const TunnelObjectWizardModelC& oTask)
{
    const short nGuidance = ReadShortItem(oConfig, TunnelConfigModelC::MI_nJumboGuidanceType,
                                          "pCnfModel->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nValue)");
    const TunnelTaskDataS& oData = oTask.GetTunnelTask();
    // Both the actual and the defined chainage must be valid; one of them alone does not count as
    // a known position.
    const bool bPositionKnown = oModel.GetChainage(CV::MVI_ActSta).IsValid() && oModel.GetChainage(CV::MVI_DefSta).IsValid();
    // The parallel guidance also needs both jumbo corrections from the model. With a drilling
    // pattern the chainages are enough, and any other guidance type answers false.
    if (nGuidance == TunnelConfigModelC::JQ_ParalellToAlign && oData.bApplyJumboGuidance && oData.bCheckJumboPosition)
    {
        return bPositionKnown && oModel.GetDouble(ITEM_JumboHzCorrection).IsValid() &&
               oModel.GetDouble(ITEM_JumboVCorrection).IsValid();
    }
    return nGuidance == TunnelConfigModelC::JQ_DrillingPattern && bPositionKnown;
}

bool IsAutomaticFaceExecutable(CV::SetoutModelC& oModel, long lMethod, const TunnelObjectWizardModelC& oTask)
{
    // The cast serves only as a test of the model's type; the values below are read through the
    // base class.
    if (dynamic_cast<StakeModelC*>(&oModel) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return lMethod == METHOD_StakeFace && CV::JobSelectionInfoC::Instance()->GetUseDataJob() &&
           oModel.GetChainage(CV::MVI_DefSta).IsValid() && !oTask.GetTunnelTask().bApplyJumboGuidance;
}
} // namespace

bool TunnelExtraMenuExecTesterC::IsExecutable()
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const long lMethod = poContainer->GetActiveSetoutMethodId();
    // No active method is an ordinary state and answers false without a report, unlike the missing
    // models further down.
    if (!ABL::DefaultExecuteTesterC::IsExecutable() || lMethod == 0)
    {
        return false;
    }
    // The pointer is of the base type, but the cast lets only a tunnel setout model through; any
    // other model gives null and ends in the report below.
    CV::SetoutModelC* poModel = dynamic_cast<TunnelSetoutModelC*>(poContainer->GetActiveSetoutModel());
    const TunnelConfigModelC* poConfig = ActiveTunnelConfig();
    const TunnelObjectWizardModelC* poTask = ActiveTunnelTask();
    if (poModel == nullptr || poConfig == nullptr || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    switch (GetCommandId())
    {
    case CMD_CheckJumboPosition: return lMethod == METHOD_StakeFace && IsJumboCheckExecutable(*poModel, *poConfig, *poTask);
    case CMD_ProfilesEditor:
    case CMD_ProfilesExport: return lMethod == METHOD_ScanProfile;
    case CMD_AutomaticFace: return IsAutomaticFaceExecutable(*poModel, lMethod, *poTask);
    default: return false;
    }
}
} // namespace CVN
