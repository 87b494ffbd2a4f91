#include "CV_StringlineModel.h"

#include "CV_SetoutCentrelineData.h"
#include "CV_SetoutCoordinateData.h"
#include "CV_SetoutStringlineData.h"
#include "CV_SetoutLayerData.h"
#include "CV_SetoutBullseyeData.h"
#include "CV_SetoutErrorData.h"
#include "CV_Setout2ndDtmData.h"
#include "CV_SetoutManDtmData.h"
#include "CV_SetoutBoxData.h"
#include "CV_Setout2ndLineData.h"
#include "CV_ConfigContainer.h"
#include "CV_HeaderAccessor.h"
#include "UTL/Report.h"

namespace CV
{
StringlineModelC::StringlineModelC()
{
    // The order decides which object answers an id that two of them hold.
    AddSetoutData(new SetoutCentrelineDataC());
    AddSetoutData(new SetoutCoordinateDataC());
    AddSetoutData(new SetoutStringlineDataC());
    AddSetoutData(new SetoutLayerDataC());
    AddSetoutData(new SetoutBullseyeDataC());
    AddSetoutData(new SetoutErrorDataC());
    AddSetoutData(new Setout2ndDtmDataC());
    AddSetoutData(new SetoutManDtmDataC());
    AddSetoutData(new SetoutBoxDataC());
    AddSetoutData(new Setout2ndLineDataC());
}

bool StringlineModelC::StorePointResults(const ODM::DbObjectC&)
{
    return false;
}

bool StringlineModelC::StoreApplSettings()
{
    return false;
}

void StringlineModelC::SetMethodName(DbHeaderAccessorC& oAccessor)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    if (poContainer->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The individual methods share these names.
    oAccessor.SetTaskType(poContainer->IsCheckSetoutActive() ? "Check Stringline" : "Stake Stringline");
}
} // namespace CV
