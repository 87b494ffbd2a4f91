#include "CV_BullsEye.h"

#include "ABL/SurveyModelC.h"
#include "CV_BullsEyeSetup.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppManagerC.h"
#include "GUI/ModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

template <class T> void ReadItem(const RoadConfigModelC& oModel, long lItemId, T& value, const char* pszText)
{
    if (!oModel.GetItemVal(lItemId, value))
    {
        UTL_ASSERT_TEXT(pszText);
    }
}

// The bull's-eye's orientation mode of a total-station orientation type; -1 for a type the
// total station does not have.
int OrientationModeOf(short nOrientation)
{
    switch (nOrientation)
    {
    case RM::ORIENTATE_FromStation: return ABL::BullsEyeDrawCtrlC::OM_FromStation;
    case RM::ORIENTATE_ToStation: return ABL::BullsEyeDrawCtrlC::OM_ToStation;
    case RM::ORIENTATE_North: return ABL::BullsEyeDrawCtrlC::OM_North;
    case RM::ORIENTATE_LastPoint:
    case RM::ORIENTATE_KnownPoint: return ABL::BullsEyeDrawCtrlC::OM_ReferencePoint;
    case RM::ORIENTATE_Alignment: return ABL::BullsEyeDrawCtrlC::OM_Alignment;
    case RM::ORIENTATE_Arrow: return ABL::BullsEyeDrawCtrlC::OM_Arrow;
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
    const RoadConfigModelC& oCfg = *poRoadCfgModel;
    ApplyBullsEyeTolerances(*this, oCfg);
    short nOrientation = -1;
    ReadItem(oCfg, RM::MI_nTPSOrientateType, nOrientation,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientateType)");
    const int nMode = OrientationModeOf(nOrientation);
    if (nMode < 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetOrientationMode(nMode);
    bool bNearestHalfMeter = false;
    ReadItem(oCfg, RM::MI_bBullsEyeNearestHalfMeter, bNearestHalfMeter,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bBullsEyeNearestHalfMeter,bNearestHalfMeter)");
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
    TBL::BullsEyeDrawCtrlC::OnShow();
}

void BullsEyeC::OnHide()
{
    m_bShown = false;
    TBL::BullsEyeDrawCtrlC::OnHide();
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
    const auto* poRoadModel = dynamic_cast<const RoadModelC*>(ModelManagerC::Instance()->GetModel(MODEL_Road));
    const ABL::SurveyModelC* poSurveyModel = poRoadModel == nullptr ? nullptr : poRoadModel->GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    TPI::MeasDataC oMeasurement;
    if (poSurveyModel->HasCurrentRecord())
    {
        oMeasurement = poSurveyModel->GetCurrentRecord();
    }
    if (oMeasurement.HasDistance())
    {
        m_oLastDistance = oMeasurement.m_dSlopeDistance;
    }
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
    bool bUpdateOnlyIsDistance = true;
    ReadItem(*poRoadCfgModel, RM::MI_bUpdateOnlyIsDistance, bUpdateOnlyIsDistance,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bUpdateOnlyIsDistance,bUpdateOnlyIsDistance)");
    if (!oMeasurement.HasDistance())
    {
        if (bUpdateOnlyIsDistance || !m_oLastDistance.IsValid())
        {
            TBL::BullsEyeDrawCtrlC::Draw();
            return;
        }
        // An angle-only record between distances: the prism is taken as still as far away.
        oMeasurement.m_dSlopeDistance = m_oLastDistance.GetDbl();
        oMeasurement.m_unFlags |= TPI::MeasDataC::FLAG_Distance;
    }
    if (!poSetoutModel->GetDouble(MVI_ActEst).IsValid() || !poSetoutModel->GetDouble(MVI_ActNor).IsValid())
    {
        SetTargetPoint(GMP::Point3DC(), false);
        SetCurrentPoint(GMP::Point3DC(), true);
        SetToleranceDeltas(0.0, 0.0);
        TBL::BullsEyeDrawCtrlC::Draw();
        return;
    }
    if (!SetOrientationReference(*poSetoutModel))
    {
        return;
    }
    SetMeasurement(oMeasurement, true);
    const int nMode = GetOrientationMode();
    SetBullsEyePoints(*this, *poSetoutModel, nMode);
    if (nMode == OM_Alignment)
    {
        SetBullsEyeAlignmentDisplay(*this, *poSetoutModel);
    }
    SetBullsEyeAlongAcrossDeltas(*this, *poSetoutModel, *poRoadCfgModel, nMode);
    TBL::BullsEyeDrawCtrlC::Draw();
}

bool BullsEyeC::SetOrientationReference(const SetoutModelC& oSetoutModel)
{
    switch (GetOrientationMode())
    {
    case OM_FromStation:
    case OM_ToStation:
    {
        const TPI::InstrumentSetupC oSetup;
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
    case OM_Alignment: return SetBullsEyeAlignment(*this);
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}
} // namespace CV
