#include "CV_XSlopeModel.h"

#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutXSlopeData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_Setout2ndLineData.h"

namespace CV
{
XSlopeModelC::XSlopeModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutCentrelineDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutXSlopeDataC());
    AddSetoutData(new SetoutLayerDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

bool XSlopeModelC::StorePointResults(const ODM::DbObjectC&)
{
    return false;
}

bool XSlopeModelC::StoreApplSettings()
{
    return false;
}

void XSlopeModelC::SetMethodName(DbHeaderAccessorC&)
{
}
} // namespace CV
