#include "CV_BullsEye.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "ABL/SystemStateC.h"
#include "CV_BullsEyeSetup.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppManagerC.h"
#include "GUI/ModelC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

// The bull's-eye's orientation mode of a GNSS orientation type; -1 for a type a receiver
// does not offer (those that need a station).
int OrientationModeOf(short nOrientation)
{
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

BullsEyeC::BullsEyeC() : m_oSetoutObserver(this, &BullsEyeC::OnModelItemChanged)
{
    if (!BullsEyeC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel()))
    {
        UTL_ASSERT_TEXT("BullsEyeC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel())");
    }
    const int nScreenFlag = GUI::AppManagerC::Instance().IsLandscapeDisplay() ? 0 : 1;
    SetDisplayFlags(nScreenFlag, nScreenFlag, 1, 1);
    BullsEyeC::ApplyConfiguration();
    SetToleranceDeltas(NO_DELTA, NO_DELTA);
    SetAutoRange(true);
}

// The link is a member: it leaves the notifier before the bases go.
BullsEyeC::~BullsEyeC() = default;

void BullsEyeC::Execute(long, long)
{
}

void BullsEyeC::ApplyConfiguration()
{
    const RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ApplyBullsEyeTolerances(*this, *poRoadCfgModel);
    short nOrientation = -1;
    if (!poRoadCfgModel->GetItemVal(RM::MI_nGPSOrientateType, nOrientation))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nGPSOrientateType,nOrientation)");
    }
    const int nMode = OrientationModeOf(nOrientation);
    if (nMode < 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetOrientationMode(nMode);
    bool bNearestHalfMeter = false;
    if (!poRoadCfgModel->GetItemVal(RM::MI_bBullsEyeNearestHalfMeter, bNearestHalfMeter))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bBullsEyeNearestHalfMeter,bNearestHalfMeter)");
    }
    SetNearestHalfMeter(bNearestHalfMeter);
}

void BullsEyeC::OnModelItemChanged(long lItemId, long)
{
    if (lItemId == GUI::ModelC::ITEM_All)
    {
        Draw();
    }
}

void BullsEyeC::OnShow()
{
    m_bShown = true;
    GBL::BullsEyeDrawCtrlC::OnShow();
}

void BullsEyeC::OnHide()
{
    m_bShown = false;
    GBL::BullsEyeDrawCtrlC::OnHide();
}

bool BullsEyeC::SetModel(GUI::ModelC* poModel)
{
    auto* poSetoutModel = dynamic_cast<SetoutModelC*>(poModel);
    if (poSetoutModel == nullptr || !GUI::ModelHandlerC::SetModel(poSetoutModel))
    {
        return false;
    }
    poSetoutModel->GetNotifier().Attach(&m_oSetoutObserver);
    return true;
}

void BullsEyeC::Draw()
{
    if (!m_bShown)
    {
        return;
    }
    const auto* poSetoutModel = dynamic_cast<const SetoutModelC*>(GetModel());
    const RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poSetoutModel == nullptr || poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!poSetoutModel->GetDouble(MVI_ActEst).IsValid() || !poSetoutModel->GetDouble(MVI_ActNor).IsValid())
    {
        SetTargetPoint(GMP::Point3DC(), false);
        SetCurrentPoint(GMP::Point3DC(), true);
        SetToleranceDeltas(0.0, 0.0);
        GBL::BullsEyeDrawCtrlC::Draw();
        return;
    }
    if (!SetOrientationReference(*poSetoutModel))
    {
        return;
    }
    const int nMode = GetOrientationMode();
    SetBullsEyePoints(*this, *poSetoutModel, nMode);
    if (nMode == OM_Alignment)
    {
        SetBullsEyeAlignmentDisplay(*this, *poSetoutModel);
    }
    SetBullsEyeAlongAcrossDeltas(*this, *poSetoutModel, *poRoadCfgModel, nMode);
    GBL::BullsEyeDrawCtrlC::Draw();
}

bool BullsEyeC::SetOrientationReference(const SetoutModelC& oSetoutModel)
{
    switch (GetOrientationMode())
    {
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
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}
} // namespace CV
