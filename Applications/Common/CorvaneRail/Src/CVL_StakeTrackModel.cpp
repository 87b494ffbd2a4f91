/*
 * Adds the data of the second and the manual DTM to the rail model at construction, and names the
 * task type on request.
 */
#include "CVL_StakeTrackModel.h"

#include "CV_HeaderAccessor.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"

namespace CVL
{
StakeTrackModelC::StakeTrackModelC()
{
    AddSetoutData(new CV::Setout2ndDtmDataC());
    AddSetoutData(new CV::SetoutManDtmDataC());
}

void StakeTrackModelC::SetMethodName(CV::DbHeaderAccessorC& oAccessor)
{
    oAccessor.SetTaskType("Stake Track");
}
} // namespace CVL
