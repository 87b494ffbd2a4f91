/*
 * Turns each survey-model update into a set-out position: the current record decides whether the
 * update counts as continuous, its position is converted to grid coordinates, and a complete point
 * goes to the active method and set-out model. The observer that triggers this is created on the
 * first attach. Once its models are found, an update marks the projection invalid before anything
 * else can fail. The other overrides read station, sensor value and reflector height when asked.
 */
#include "CV_TpsRoadModel.h"

#include "ABL/DBCommonFunctionsC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CV_BullsEye.h"
#include "CV_ConfigContainer.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_TpsInformation.h"
#include "TBL/SurveyModelC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CMD_RESET_RESULTS = 5002;

// With the setting off every record counts as continuous; with it on, only a tracking one does.
bool IsContinuous(const TPI::MeasDataC& oMeasurement, const RoadConfigModelC& oRoadConfigModel)
{
    bool bUpdateOnlyIsDistance = true;
    if (!oRoadConfigModel.GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance, bUpdateOnlyIsDistance))
    {
        UTL_ASSERT_TEXT("poRoadConfigModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)");
    }
    return oMeasurement.IsTracking() || !bUpdateOnlyIsDistance;
}

// One undefined coordinate rejects the point, height included, so a plan-only position does not
// reach the method.
bool IsComplete(const SensorData::PositionC& oPosition)
{
    return !GMP::IsUndefined(oPosition.GetEast()) && !GMP::IsUndefined(oPosition.GetNorth()) &&
           !GMP::IsUndefined(oPosition.GetHeight());
}
} // namespace

void TpsRoadModelC::AttachPosition()
{
    if (!HasPositionObserver())
    {
        // The pointer names the base member, but the call is virtual, so it arrives in this
        // class's OnPositionUpdate.
        SetPositionObserver(new OBS::MemberCommandC<RoadModelC>(this, &RoadModelC::OnPositionUpdate));
    }
    RoadModelC::AttachPosition();
}

void TpsRoadModelC::OnPositionUpdate(long, long)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const RoadConfigModelC* poRoadConfigModel = poContainer->GetActiveRoadConfigModel();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    ResetTimeStamp();
    auto* poSurveyModel = dynamic_cast<TBL::SurveyModelC*>(GetSurveyModel());
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    if (poRoadConfigModel == nullptr || poSetoutModel == nullptr || poSurveyModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetProjectionValid(false);
    const TPI::MeasDataC oMeasurement = poSurveyModel->GetCurrentRecord();
    SetContinuousUpdate(IsContinuous(oMeasurement, *poRoadConfigModel));
    // A record without a position is no error: it ends quietly, with the continuous flag already
    // updated.
    if (!oMeasurement.HasPosition())
    {
        return;
    }
    SensorData::PositionC oGrid;
    try
    {
        CVT::ConverterC().Convert(poSurveyModel->GetPositionRecord(), oGrid);
    }
    catch (const CVT::ErrorC&)
    {
        // Only a failed conversion sends this reset; a missing or incomplete position returns
        // without it.
        poMethod->OnCommand(CMD_RESET_RESULTS, 0);
        return;
    }
    // Set before the completeness test, so the model has the job's reference even when the point
    // is then dropped.
    poSetoutModel->SetSpatialReference(ABL::DBCommonFunctionsC::GetJobSpatialReference());
    if (!IsComplete(oGrid))
    {
        return;
    }
    UpdateSetoutPosition(*poMethod, *poSetoutModel, GMP::Point3DC(oGrid.GetEast(), oGrid.GetNorth(), oGrid.GetHeight()));
}

bool TpsRoadModelC::GetStationPoint(GMP::Point3DC& oPoint)
{
    return TpsInformationC::Instance()->GetStationPoint(oPoint);
}

ABL::BullsEyeDrawCtrlC* TpsRoadModelC::CreateBullsEye()
{
    return new BullsEyeC();
}

int TpsRoadModelC::GetSensorValue()
{
    const auto* poSurveyModel = dynamic_cast<const TBL::SurveyModelC*>(GetSurveyModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0;
    }
    return poSurveyModel->GetSensorValue();
}

float TpsRoadModelC::GetTargetHeight()
{
    const auto* poSurveyModel = dynamic_cast<const TBL::SurveyModelC*>(GetSurveyModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0F;
    }
    // 0 stands for a missing record as well as for a real height of zero.
    return poSurveyModel->HasCurrentRecord() ? poSurveyModel->GetCurrentRecord().m_fReflectorHeight : 0.0F;
}
} // namespace CV
