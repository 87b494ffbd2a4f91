/*
 * Adds the data of the second DTM, then of the manual one, on construction, and labels the task
 * type through the header accessor.
 */
#include "CVL_CheckRailsModel.h"

#include "CV_HeaderAccessor.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"

namespace CVL
{
CheckRailsModelC::CheckRailsModelC()
{
    AddSetoutData(new CV::Setout2ndDtmDataC());
    AddSetoutData(new CV::SetoutManDtmDataC());
}

void CheckRailsModelC::SetMethodName(CV::DbHeaderAccessorC& oAccessor)
{
    oAccessor.SetTaskType("Check Rails");
}
} // namespace CVL
