/*
 * Assembles the set-out model for stringlines and writes its results to the job. The constructor
 * registers the data objects that supply the values, and the storing methods read those values by
 * item id and set them on an accessor. Point and header records both go through a shared store
 * routine, which takes a lambda for the stringline fields.
 */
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
#include "ABL/SystemStateC.h"
#include "CV_SetoutValueItems.h"
#include "CV_StringlineHeaderAccessor.h"
#include "CV_StringlinePointsAccessor.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The name the job gives the object (a line or stringline feature).
StringC GetStartedObjectName(const ABL::PreselectedObjectS& oObject)
{
    ODM::DbFeatureC oFeature;
    // The job pointer is tested before it is used. An object without a job, or one whose feature
    // cannot be loaded, gives an empty name.
    if (oObject.poJob == nullptr ||
        !oObject.poJob->LoadFeature(ODM::DbObjectC(oObject.poJob, ODM::OK_Feature, oObject.ulUniqueId), oFeature))
    {
        return StringC();
    }
    return oFeature.GetName();
}
} // namespace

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

bool StringlineModelC::StorePointResults(const ODM::DbObjectC& oPoint)
{
    // The lambda below holds this local accessor by reference, so it may not be kept beyond this
    // call.
    DbStringlinePointsAccessorC oAccessor(oPoint.GetDatabase());
    return StorePointRecords(oPoint, oAccessor, [&]() {
        const KRT::ValueC oHeight = GetDouble(MVI_StlActVosPntRef);
        // A value that is not valid is not passed on, so an unknown height difference is not
        // stored as if it had been measured. The offset and the name are handled alike, each on
        // its own: a missing height does not hold back the offset.
        if (oHeight.IsValid())
        {
            oAccessor.SetHDiffStrline(oHeight.GetDbl());
        }
        const KRT::ValueC oOffset = GetDouble(MVI_StlActHosPntRef);
        if (oOffset.IsValid())
        {
            oAccessor.SetOffsetStrline(oOffset.GetDbl());
        }
        const StringC strName = GetStr(MVI_StlNamRef);
        if (!strName.IsEmpty())
        {
            oAccessor.SetStrlineName(strName.GetWStr());
        }
    });
}

bool StringlineModelC::StoreApplSettings()
{
    DbStringlineHeaderAccessorC oAccessor(GetJobRecord().GetDatabase());
    return StoreHeaderRecord(oAccessor, [&]() {
        // A task started on a chosen line is named after that line.
        const std::vector<ABL::PreselectedObjectS> vecStarted = ABL::SystemStateC::Instance()->GetStartedJobs();
        // Only the first started object counts. If its name comes back empty, the reference
        // stringline is not tried instead and the name is not set here.
        const StringC strName = vecStarted.empty() ? GetStr(MVI_StlNamRef) : GetStartedObjectName(vecStarted.front());
        if (!strName.IsEmpty())
        {
            oAccessor.SetStringlineName(strName.GetWStr());
        }
        const StringC strTask = GetStr(MVI_NamTskStl);
        if (!strTask.IsEmpty())
        {
            oAccessor.SetStringlineTask(strTask.GetWStr());
        }
    });
}

void StringlineModelC::SetMethodName(DbHeaderAccessorC& oAccessor)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    // Without an active wizard model the task type is left as it was.
    if (poContainer->GetActiveObjectWizardModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The individual methods share these names.
    oAccessor.SetTaskType(poContainer->IsCheckSetoutActive() ? "Check Stringline" : "Stake Stringline");
}
} // namespace CV
