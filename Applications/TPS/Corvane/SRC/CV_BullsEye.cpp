/*
 * Feeds the bull's-eye with the road's current measurement and the reference for the configured
 * orientation. Draw copies the current record from the survey model and then runs the base class's
 * drawing. TakeMeasurement decides whether that copy can be painted and completes it if need be,
 * ShowMeasurement hands it to the control, and SetOrientationReference supplies what the
 * orientation mode needs.
 */
#include "CV_BullsEye.h"

#include "ABL/SurveyModelC.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "TPI/InstrumentSetupC.h"

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

// The bull's-eye's orientation mode of a total-station orientation type; -1 for a type the
// total station does not have.
int OrientationModeOf(short nOrientation)
{
    switch (nOrientation)
    {
    case RM::ORIENTATE_FromStation: return ABL::BullsEyeDrawCtrlC::OM_FromStation;
    case RM::ORIENTATE_ToStation: return ABL::BullsEyeDrawCtrlC::OM_ToStation;
    case RM::ORIENTATE_North: return ABL::BullsEyeDrawCtrlC::OM_North;
    // The last point and a known point share one drawing mode; which of the two is meant is
    // settled later, when SetOrientationReference passes the configuration item on.
    case RM::ORIENTATE_LastPoint:
    case RM::ORIENTATE_KnownPoint: return ABL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case RM::ORIENTATE_Alignment: return ABL::BullsEyeDrawCtrlC::OM_Alignment;
    case RM::ORIENTATE_Arrow: return ABL::BullsEyeDrawCtrlC::OM_Arrow;
    default: return -1;
    }
}
} // namespace

BullsEyeC::BullsEyeC()
    : SensorBullsEyeC(RM::MI_nTPSOrientateType, &OrientationModeOf,
                      "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientateType)")
{
}

void BullsEyeC::Draw()
{
    const auto* poRoadModel = dynamic_cast<const RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    const ABL::SurveyModelC* poSurveyModel = poRoadModel == nullptr ? nullptr : poRoadModel->GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Without a current record the copy becomes an empty one, so an earlier measurement is not
    // painted again. The last distance is kept separately and survives this.
    m_oMeasurement = poSurveyModel->HasCurrentRecord() ? poSurveyModel->GetCurrentRecord() : TPI::MeasDataC();
    if (m_oMeasurement.HasDistance())
    {
        m_oLastDistance = m_oMeasurement.m_dSlopeDistance;
    }
    SensorBullsEyeC::Draw();
}

bool BullsEyeC::TakeMeasurement(const RoadConfigModelC& oRoadCfgModel)
{
    bool bUpdateOnlyIsDistance = true;
    if (!oRoadCfgModel.GetItemVal(RM::MI_bUpdateOnlyIsDistance, bUpdateOnlyIsDistance))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)");
    }
    if (m_oMeasurement.HasDistance())
    {
        return true;
    }
    // With the setting off, a distance of 52.30 followed by an angle-only record is painted at
    // 52.30. With it on, or before the first distance, the angle-only record is turned down.
    if (bUpdateOnlyIsDistance || !m_oLastDistance.IsValid())
    {
        return false;
    }
    // An angle-only record between distances: the prism is taken as still as far away.
    m_oMeasurement.m_dSlopeDistance = m_oLastDistance.GetDbl();
    // Value and flag are set together so that the copy counts as a record with a distance. The
    // survey model's record is not touched, and the next Draw fetches a new copy before it looks
    // for a distance, so a filled-in distance is not taken for a measured one.
    m_oMeasurement.m_unFlags |= TPI::MeasDataC::FLAG_Distance;
    return true;
}

void BullsEyeC::ShowMeasurement()
{
    SetMeasurement(m_oMeasurement, true);
}

bool BullsEyeC::SetOrientationReference(const SetoutModelC& oSetoutModel)
{
    switch (GetOrientationMode())
    {
    case OM_FromStation:
    case OM_ToStation:
    {
        const TPI::InstrumentSetupC oSetup;
        // Without setup data the station reference is left as it was, and the method still answers
        // true.
        if (const TPI::InstrumentSetupC::DataS* poSetup = oSetup.Get())
        {
            const SensorData::PositionC& oStation = poSetup->oStation;
            SetStationReference(GMP::Point3DC(oStation.GetEast(), oStation.GetNorth(), oStation.GetHeight()),
                                poSetup->strPointId);
        }
        return true;
    }
    case OM_North:
    case OM_Arrow: return true;
    case OM_ReferencePoint:
        SetBullsEyeReferencePoint(*this, oSetoutModel, *ConfigContainerC::Instance()->GetActiveRoadConfigModel(),
                                  RM::MI_nTPSOrientateType,
                                  "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientateType)");
        return true;
    // This is the one known mode whose answer depends on its helper; the others answer true
    // whatever they found.
    case OM_Alignment: return SetBullsEyeAlignment(*this);
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}
} // namespace CV
