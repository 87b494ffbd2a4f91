/*
 * Feeds receiver positions into the road's set-out calculation. AttachPosition() registers
 * OnPositionUpdate(), which converts the survey model's position into the job's grid, adjusts it
 * for the antenna height and passes it on with the active set-out method and model. The station
 * point takes another path: it is read straight from the receiver.
 */
#include "CV_GpsRoadModel.h"

#include "ABL/DBCommonFunctionsC.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CV_BullsEye.h"
#include "CV_ConfigContainer.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "GBL/SurveyModelC.h"
#include "GMP/UndefinedValue.h"
#include "Kesta/ReceiverC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CMD_RESET_RESULTS = 5002;

// A position with plan coordinates alone does not count: all three values must be there and
// defined.
bool IsComplete(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() >= 3 && !GMP::IsUndefined(oPosition.GetEast()) &&
           !GMP::IsUndefined(oPosition.GetNorth()) && !GMP::IsUndefined(oPosition.GetHeight());
}

// The survey model's position in the job's grid; false when it did not convert.
bool ToGrid(const GBL::SurveyModelC& oSurveyModel, SensorData::PositionC& oGrid)
{
    // An error the survey model already holds ends the attempt before a new conversion; one that
    // throws gives the same false, so the caller has a single test.
    if (oSurveyModel.GetConversionError() != 0)
    {
        return false;
    }
    try
    {
        CVT::ConverterC().Convert(oSurveyModel.GetPositionRecord(), oGrid);
    }
    catch (const CVT::ErrorC&)
    {
        return false;
    }
    return true;
}
} // namespace

void GpsRoadModelC::AttachPosition()
{
    // The observer is made only when none is set, so a repeated call adds no second one.
    // OnPositionUpdate() is virtual, so the pointer to the base's member still reaches the
    // override below.
    if (!HasPositionObserver())
    {
        SetPositionObserver(new OBS::MemberCommandC<RoadModelC>(this, &RoadModelC::OnPositionUpdate));
    }
    RoadModelC::AttachPosition();
}

void GpsRoadModelC::OnPositionUpdate(long, long)
{
    SetContinuousUpdate(true);
    ResetTimeStamp();
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    const auto* poSurveyModel = dynamic_cast<const GBL::SurveyModelC*>(GetSurveyModel());
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    if (poMethod == nullptr || poSurveyModel == nullptr || poSetoutModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Cleared before the conversion, so that after an early return below the projection of an
    // earlier position does not pass as current.
    SetProjectionValid(false);
    SensorData::PositionC oGrid;
    if (!ToGrid(*poSurveyModel, oGrid))
    {
        // A position that does not convert resets the method's results, while an incomplete one
        // further down returns without this command.
        poMethod->OnCommand(CMD_RESET_RESULTS, 0);
        return;
    }
    // Works on grid coordinates, so it must follow the conversion and come before the height is
    // handed on below.
    poSurveyModel->FollowHeldAntennaHeight(oGrid);
    poSetoutModel->SetSpatialReference(ABL::DBCommonFunctionsC::GetJobSpatialReference());
    if (!IsComplete(oGrid))
    {
        return;
    }
    UpdateSetoutPosition(*poMethod, *poSetoutModel, GMP::Point3DC(oGrid.GetEast(), oGrid.GetNorth(), oGrid.GetHeight()));
}

bool GpsRoadModelC::GetStationPoint(GMP::Point3DC& oPoint)
{
    Kesta::ReceiverC& oReceiver = Kesta::ReceiverC::Instance();
    Kesta::ReceiverC::EpochS oEpoch;
    // Plan coordinates are enough here, unlike in IsComplete(), and the position is the antenna's
    // phase centre.
    if (!oReceiver.GetPosition(oReceiver.GetCurrentPositionId(), oEpoch) || !oEpoch.oPhaseCentre.HasPlan())
    {
        return false;
    }
    SensorData::PositionC oGrid;
    try
    {
        CVT::ConverterC().Convert(oEpoch.oPhaseCentre, oGrid);
    }
    catch (const CVT::ErrorC&)
    {
        return false;
    }
    return ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oGrid, oPoint);
}

ABL::BullsEyeDrawCtrlC* GpsRoadModelC::CreateBullsEye()
{
    return new BullsEyeC();
}

float GpsRoadModelC::GetTargetHeight()
{
    const auto* poSurveyModel = dynamic_cast<const GBL::SurveyModelC*>(GetSurveyModel());
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // Without a GNSS survey model the failure is reported and the height counts as zero.
        return 0.0F;
    }
    return poSurveyModel->GetAntennaHeight(true);
}
} // namespace CV
