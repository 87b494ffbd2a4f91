#include "CV_BullsEye.h"

#include "ABL/SurveyModelC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_ModelManager.h"
#include "CV_MeasPageRoutines.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GMP/ProjectedCoordinateSystemC.h"
#include "GMP/SegmentC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ModelC.h"
#include "TPI/InstrumentSetupC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using RM = RoadConfigModelC;

// A position of the grid the road is staked in.
GMP::Point3DC GridPoint(double dEast, double dNorth, double dHeight)
{
    GMP::Point3DC oPoint(dEast, dNorth, dHeight);
    oPoint.SetSpatialReference(GMP::RefCountPtrC<GMP::SpatialReferenceC>(new GMP::ProjectedCoordinateSystemC()));
    return oPoint;
}

// The double of an item, or the undefined double when it is not valid.
double ValueOr(const KRT::ValueC& oValue, double dDefault)
{
    return oValue.IsValid() ? oValue.GetDbl() : dDefault;
}

template <class T> void ReadItem(const RoadConfigModelC& oModel, long lItemId, T& value, const char* pszText)
{
    if (!oModel.GetItemVal(lItemId, value))
    {
        UTL_ASSERT_TEXT(pszText);
    }
}

bool IsChainageOffsetCheck(short nQualityType)
{
    return nQualityType == RM::QUAL_ChOffHt || nQualityType == RM::QUAL_ChOff;
}

bool IsDefinedChainageValid(const SetoutModelC& oSetoutModel)
{
    return oSetoutModel.GetChainage(MVI_DefSta).IsChainageValid();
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
    bool bQualityCheck = false;
    ReadItem(oCfg, RM::MI_bQualityCheck, bQualityCheck,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bQualityCheck,bQualityCheck)");
    if (!bQualityCheck)
    {
        SetHeightTolerance(false, 0.0, 0.0);
        SetPositionTolerance(PT_None, 0.0, 0.0);
    }
    else
    {
        short nType = 0;
        double dChainage = 0.0, dOffset = 0.0, dPosition = 0.0, dUp = 0.0, dDown = 0.0;
        ReadItem(oCfg, RM::MI_nQualityCheckType, nType,
                 "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nQualityCheckType,nQualityCheckType)");
        ReadItem(oCfg, RM::MI_dChainageLimit, dChainage,
                 "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dChainageLimit,dChainageLimit)");
        ReadItem(oCfg, RM::MI_dOffsetLimit, dOffset,
                 "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dOffsetLimit,dOffsetLimit)");
        ReadItem(oCfg, RM::MI_dPositionLimit, dPosition,
                 "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dPositionLimit,dPositionLimit)");
        ReadItem(oCfg, RM::MI_dHeightLimitUp, dUp,
                 "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dHeightLimitUp,dHeightLimitUp)");
        ReadItem(oCfg, RM::MI_dHeightLimitDown, dDown,
                 "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dHeightLimitDown,dHeightLimitDown)");
        switch (nType)
        {
        case RM::QUAL_Pos:
        case RM::QUAL_PosHt: SetPositionTolerance(PT_Circle, dPosition, 0.0); break;
        case RM::QUAL_ChOffHt:
        case RM::QUAL_ChOff: SetPositionTolerance(PT_AlongAcross, dChainage, dOffset); break;
        case RM::QUAL_Ht: SetPositionTolerance(PT_None, 0.0, 0.0); break;
        default: break;
        }
        // The control counts heights the other way round from the configuration.
        if (nType == RM::QUAL_ChOffHt || nType == RM::QUAL_PosHt || nType == RM::QUAL_Ht)
        {
            SetHeightTolerance(true, -dDown, -dUp);
        }
        else
        {
            SetHeightTolerance(false, 0.0, 0.0);
        }
    }
    short nStakeMode = -1;
    ReadItem(oCfg, RM::MI_nStakeModeType, nStakeMode,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nStakeModeType,nStakeModeType)");
    if (nStakeMode == RM::STAKE_Polar)
    {
        SetPolarMode(true);
    }
    else if (nStakeMode == RM::STAKE_Orthogonal || nStakeMode == RM::STAKE_ChainOffset)
    {
        SetPolarMode(false);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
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
    SetPoints(*poSetoutModel, nMode);
    if (nMode == OM_Alignment)
    {
        SetAlignmentDisplay(*poSetoutModel);
    }
    SetAlongAcrossDeltas(*poSetoutModel, nMode);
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
    {
        const RoadConfigModelC& oCfg = *ConfigContainerC::Instance()->GetActiveRoadConfigModel();
        short nOrientation = -1;
        ReadItem(oCfg, RM::MI_nTPSOrientateType, nOrientation,
                 "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTPSOrientateType,nOrientateType)");
        StringC strName;
        if (nOrientation == RM::ORIENTATE_KnownPoint)
        {
            ReadItem(oCfg, RM::MI_strKnowPoint, strName,
                     "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_strKnowPoint,strName)");
        }
        else if (nOrientation == RM::ORIENTATE_LastPoint)
        {
            ReadItem(oCfg, RM::MI_strLastPoint, strName,
                     "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_strLastPoint,strName)");
        }
        SetReferencePoint(GridPoint(ValueOr(oSetoutModel.GetDouble(MVI_OriEst), GMP::UNDEFINED_DOUBLE),
                                    ValueOr(oSetoutModel.GetDouble(MVI_OriNor), GMP::UNDEFINED_DOUBLE),
                                    GMP::UNDEFINED_DOUBLE),
                          strName);
        return true;
    }
    case OM_Alignment:
    {
        const SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
        if (poMethod == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
        if (!poMethod->GetPolylineCollection().GetItem(0, spInfo) || !spInfo)
        {
            return true;
        }
        const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = GetSelectedCentreline();
        const GMP::SegmentC* poSegment =
            spCentreline ? spCentreline->GetHorizontalElement(spInfo->GetElementIndex(KRT::ALN_Horizontal)) : nullptr;
        if (poSegment != nullptr)
        {
            SetAlignment(*poSegment);
        }
        return true;
    }
    default: UTL_ASSERT_TEXT("false"); return false;
    }
}

void BullsEyeC::SetPoints(const SetoutModelC& oSetoutModel, int nMode)
{
    const KRT::ValueC oHeight = oSetoutModel.GetDouble(MVI_ActHgt);
    SetCurrentPoint(GridPoint(oSetoutModel.GetDouble(MVI_ActEst).GetDbl(), oSetoutModel.GetDouble(MVI_ActNor).GetDbl(),
                              ValueOr(oHeight, GMP::UNDEFINED_DOUBLE)),
                    true);
    const KRT::ValueC oCutFill = oSetoutModel.GetDouble(MVI_BulCutFil);
    const double dTargetHeight =
        oHeight.IsValid() && oCutFill.IsValid() ? oHeight.GetDbl() + oCutFill.GetDbl() : GMP::UNDEFINED_DOUBLE;
    double dEast = GMP::UNDEFINED_DOUBLE;
    double dNorth = GMP::UNDEFINED_DOUBLE;
    const bool bDefinedChainage = IsDefinedChainageValid(oSetoutModel);
    if (nMode == OM_Alignment && !bDefinedChainage)
    {
        dEast = ValueOr(oSetoutModel.GetDouble(MVI_DesEst), GMP::UNDEFINED_DOUBLE);
        dNorth = ValueOr(oSetoutModel.GetDouble(MVI_DesNor), GMP::UNDEFINED_DOUBLE);
    }
    else if (bDefinedChainage)
    {
        dEast = ValueOr(oSetoutModel.GetDouble(MVI_DefEst), GMP::UNDEFINED_DOUBLE);
        dNorth = ValueOr(oSetoutModel.GetDouble(MVI_DefNor), GMP::UNDEFINED_DOUBLE);
    }
    SetTargetPoint(GridPoint(dEast, dNorth, dTargetHeight), true);
}

void BullsEyeC::SetAlignmentDisplay(const SetoutModelC& oSetoutModel)
{
    DisplayRecordS oRecord = GetDisplayRecord();
    const KRT::ValueC oAlong = UnscaleDistance(oSetoutModel.GetDouble(MVI_DelSta));
    const KRT::ValueC oAcross = UnscaleDistance(oSetoutModel.GetDouble(MVI_DelHosPntStk));
    oRecord.oAlong = {oAlong.IsValid() && IsDefinedChainageValid(oSetoutModel), ValueOr(oAlong, 0.0)};
    oRecord.oAcross = {oAcross.IsValid(), ValueOr(oAcross, 0.0)};
    // Staking against the chainage direction turns forward and right round.
    const KRT::ValueC oIncrement = oSetoutModel.GetDouble(MVI_DefStaInc);
    if (oIncrement.IsValid() && oIncrement.GetDbl() < 0.0)
    {
        oRecord.oAlong.dValue = -oRecord.oAlong.dValue;
        oRecord.oAcross.dValue = -oRecord.oAcross.dValue;
    }
    SetDisplayRecord(oRecord);
}

void BullsEyeC::SetAlongAcrossDeltas(const SetoutModelC& oSetoutModel, int nMode)
{
    short nType = 0;
    ReadItem(*ConfigContainerC::Instance()->GetActiveRoadConfigModel(), RM::MI_nQualityCheckType, nType,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nQualityCheckType,nQualityCheckType)");
    if (!IsChainageOffsetCheck(nType))
    {
        return;
    }
    if (IsDefinedChainageValid(oSetoutModel) || nMode == OM_Alignment)
    {
        SetToleranceDeltas(ValueOr(oSetoutModel.GetDouble(MVI_DelSta), 0.0),
                           ValueOr(oSetoutModel.GetDouble(MVI_DelHosPntStk), 0.0));
    }
    else
    {
        SetToleranceDeltas(NO_DELTA, NO_DELTA);
    }
}
} // namespace CV
