/*
 * Adds the data of the second DTM, then of the manual one, on construction; the task type is set
 * separately, through the accessor passed in.
 */
#include "CVL_CheckRuleModel.h"

#include "CV_HeaderAccessor.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"

namespace CVL
{
CheckRuleModelC::CheckRuleModelC()
{
    AddSetoutData(new CV::Setout2ndDtmDataC());
    AddSetoutData(new CV::SetoutManDtmDataC());
}

void CheckRuleModelC::SetMethodName(CV::DbHeaderAccessorC& oAccessor)
{
    oAccessor.SetTaskType("ChkTrack+Device");
}
} // namespace CVL
