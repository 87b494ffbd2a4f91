/*
 * Decides how the road's bull's-eye is turned in the GNSS build. The constructor gives the base
 * the configuration item and the function that translates its value into a drawing mode.
 * SetOrientationReference() then supplies what the mode needs: a reference point, the alignment or
 * a value from the survey model.
 */
#include "CV_BullsEye.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "ABL/SystemStateC.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

// The bull's-eye's orientation mode of a GNSS orientation type; -1 for a type a receiver
// does not offer (those that need a station).
int OrientationModeOf(short nOrientation)
{
    // Last point and known point share one drawing mode; SetOrientationReference() passes on the
    // configuration item that tells them apart.
    switch (nOrientation)
    {
    case RM::ORIENTATE_North: return GBL::BullsEyeDrawCtrlC::OM_North;
    case RM::ORIENTATE_Sun: return GBL::BullsEyeDrawCtrlC::OM_Sun;
    case RM::ORIENTATE_LastPoint:
    case RM::ORIENTATE_KnownPoint: return GBL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case RM::ORIENTATE_Arrow: return GBL::BullsEyeDrawCtrlC::OM_Arrow;
    case RM::ORIENTATE_Alignment: return GBL::BullsEyeDrawCtrlC::OM_Alignment;
    default: return -1;
    }
}
} // namespace

BullsEyeC::BullsEyeC()
    : SensorBullsEyeC(RM::MI_nGPSOrientateType, &OrientationModeOf,
                      "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nGPSOrientateType,nOrientation)")
{
}

bool BullsEyeC::SetOrientationReference(const SetoutModelC& oSetoutModel)
{
    switch (GetOrientationMode())
    {
    // These two modes need no reference, so there is nothing to set and nothing that can fail.
    case OM_North:
    case OM_Arrow: return true;
    case OM_ReferencePoint:
    {
        // The name follows the orientation of the sensor measuring now.
        const bool bGnss = ABL::SystemStateC::Instance()->IsMeasSysActive(ABL::SystemStateC::SENSOR_GNSS);
        const long lItem = bGnss ? RM::MI_nGPSOrientateType : RM::MI_nTPSOrientateType;
        SetBullsEyeReferencePoint(*this, oSetoutModel, *ConfigContainerC::Instance()->GetActiveRoadConfigModel(), lItem,
                                  "poRoadCfgModel->GetItemVal(eXOrientType, nOrientation)");
        return true;
    }
    case OM_Alignment: return SetBullsEyeAlignment(*this);
    case OM_Sun:
    {
        const auto* poRoadModel = dynamic_cast<const RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
        // A road model of another type and a survey model that yields no accessor both end as
        // null, so the one test below covers both.
        const ABL::GpsSurveyModelAccessorI* poAccessor =
            poRoadModel == nullptr ? nullptr : ABL::GpsSurveyModelAccessorI::Of(poRoadModel->GetSurveyModel());
        if (poAccessor == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        TakeOrientationValue(*poAccessor);
        return true;
    }
    // A mode without a case above is reported and refused.
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}
} // namespace CV
