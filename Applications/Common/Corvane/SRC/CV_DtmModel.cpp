#include "CV_DtmModel.h"

#include "CV_SetoutDtmData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_Setout2ndLineData.h"

namespace CV
{
DtmModelC::DtmModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutDtmDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

bool DtmModelC::StorePointResults(const ODM::DbObjectC&)
{
    return false;
}

bool DtmModelC::StoreApplSettings()
{
    return false;
}

void DtmModelC::SetMethodName(DbHeaderAccessorC&)
{
}
} // namespace CV
