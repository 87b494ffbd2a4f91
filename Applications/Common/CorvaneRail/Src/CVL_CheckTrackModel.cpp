/*
 * Adds the data of the second DTM, then of the manual one, on construction, and writes the task
 * type on request.
 */
#include "CVL_CheckTrackModel.h"

#include "CV_HeaderAccessor.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"

namespace CVL
{
CheckTrackModelC::CheckTrackModelC()
{
    AddSetoutData(new CV::Setout2ndDtmDataC());
    AddSetoutData(new CV::SetoutManDtmDataC());
}

void CheckTrackModelC::SetMethodName(CV::DbHeaderAccessorC& oAccessor)
{
    oAccessor.SetTaskType("Check Track");
}
} // namespace CVL
