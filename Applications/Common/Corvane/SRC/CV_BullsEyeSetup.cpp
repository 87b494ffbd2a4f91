/*
 * Feeds a bull's-eye control from the active road configuration and the set-out model.
 * ApplyBullsEyeConfiguration sets the tolerances and orientation mode, and SetBullsEyeDesign later
 * reads that mode back from the control to choose the target point, so the configuration has to be
 * applied first. For each position, ClearBullsEyeWithoutPosition comes before SetBullsEyeDesign,
 * because the latter reads the measured east and north without testing them. No state is kept
 * here: it all lives in the control, the configuration and the model.
 */
#include "CV_BullsEyeSetup.h"

#include "ABL/BullsEyeDrawCtrlC.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/AppManagerC.h"
#include "GMP/ProjectedCoordinateSystemC.h"
#include "GMP/SegmentC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
using RM = RoadConfigModelC;
using ABL::BullsEyeDrawCtrlC;

// A position of the grid the road is staked in.
GMP::Point3DC GridPoint(double dEast, double dNorth, double dHeight)
{
    // Any coordinate may be GMP::UNDEFINED_DOUBLE, which is how callers here pass on a value they
    // do not have. Each point gets a projected coordinate system object of its own, held by the
    // reference-counted pointer.
    GMP::Point3DC oPoint(dEast, dNorth, dHeight);
    oPoint.SetSpatialReference(GMP::RefCountPtrC<GMP::SpatialReferenceC>(new GMP::ProjectedCoordinateSystemC()));
    return oPoint;
}

// The double of an item, or the default when it is not valid.
double ValueOr(const KRT::ValueC& oValue, double dDefault)
{
    // The validity test comes first, so GetDbl is not called on an invalid item. An invalid height
    // with GMP::UNDEFINED_DOUBLE as default stays undefined and does not turn into 0.
    return oValue.IsValid() ? oValue.GetDbl() : dDefault;
}

// Reads one configuration item into the caller's variable. A failed read is asserted but does not
// stop the caller, so each caller gives its variable a start value before the call.
template <class T> void ReadItem(const RoadConfigModelC& oModel, long lItemId, T& value, const char* pszText)
{
    if (!oModel.GetItemVal(lItemId, value))
    {
        UTL_ASSERT_TEXT(pszText);
    }
}

// The two check types that test along and across the road, with or without height.
// ApplyQualityCheck sets the matching PT_AlongAcross area, and SetBullsEyeAlongAcrossDeltas
// supplies the differences for it.
bool IsChainageOffsetCheck(short nQualityType)
{
    return nQualityType == RM::QUAL_ChOffHt || nQualityType == RM::QUAL_ChOff;
}

// Tells whether a chainage has been defined for staking. The answer selects the target position,
// the along display and the tolerance differences, so all three have to use this same test.
bool IsDefinedChainageValid(const SetoutModelC& oSetoutModel)
{
    return oSetoutModel.GetChainage(MVI_DefSta).IsChainageValid();
}

// Reads all limits first and then passes on those that the check type uses: a circle takes the
// position limit alone, along/across takes chainage and offset, and a pure height check switches
// the position area off. A type outside the switch leaves the position area as it was and turns
// the height check off.
void ApplyQualityCheck(BullsEyeDrawCtrlC& oControl, const RoadConfigModelC& oCfg)
{
    short nType = 0;
    double dChainage = 0.0, dOffset = 0.0, dPosition = 0.0, dUp = 0.0, dDown = 0.0;
    ReadItem(oCfg, RM::MI_nQualityCheckType, nType,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nQualityCheckType,nQualityCheckType)");
    ReadItem(oCfg, RM::MI_dChainageLimit, dChainage,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dChainageLimit,dChainageLimit)");
    ReadItem(oCfg, RM::MI_dOffsetLimit, dOffset, "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dOffsetLimit,dOffsetLimit)");
    ReadItem(oCfg, RM::MI_dPositionLimit, dPosition,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dPositionLimit,dPositionLimit)");
    ReadItem(oCfg, RM::MI_dHeightLimitUp, dUp,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dHeightLimitUp,dHeightLimitUp)");
    ReadItem(oCfg, RM::MI_dHeightLimitDown, dDown,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_dHeightLimitDown,dHeightLimitDown)");
    switch (nType)
    {
    case RM::QUAL_Pos:
    case RM::QUAL_PosHt: oControl.SetPositionTolerance(BullsEyeDrawCtrlC::PT_Circle, dPosition, 0.0); break;
    case RM::QUAL_ChOffHt:
    case RM::QUAL_ChOff: oControl.SetPositionTolerance(BullsEyeDrawCtrlC::PT_AlongAcross, dChainage, dOffset); break;
    case RM::QUAL_Ht: oControl.SetPositionTolerance(BullsEyeDrawCtrlC::PT_None, 0.0, 0.0); break;
    default: break;
    }
    // The control counts heights the other way round from the configuration.
    if (nType == RM::QUAL_ChOffHt || nType == RM::QUAL_PosHt || nType == RM::QUAL_Ht)
    {
        // Both the signs and the order change: stored limits of 0.03 up and -0.02 down are passed
        // as 0.02 and -0.03.
        oControl.SetHeightTolerance(true, -dDown, -dUp);
    }
    else
    {
        oControl.SetHeightTolerance(false, 0.0, 0.0);
    }
}
} // namespace

void SetUpBullsEyeDisplay(BullsEyeDrawCtrlC& oControl)
{
    // The flag is 0 on a landscape screen and 1 otherwise, and it is used for the first two
    // display flags alike.
    const int nScreenFlag = GUI::AppManagerC::Instance().IsLandscapeDisplay() ? 0 : 1;
    oControl.SetDisplayFlags(nScreenFlag, nScreenFlag, 1, 1);
    // NO_DELTA means that there is no difference to test yet, which is not the same as a
    // difference of 0.0.
    oControl.SetToleranceDeltas(BullsEyeDrawCtrlC::NO_DELTA, BullsEyeDrawCtrlC::NO_DELTA);
    oControl.SetAutoRange(true);
}

void ApplyBullsEyeConfiguration(BullsEyeDrawCtrlC& oControl, long lOrientationItem, int (*pfnModeOf)(short),
                                const char* pszOrientationAssertion)
{
    // Tolerances are applied before the orientation is looked at, so they take effect even when
    // the mode mapping fails. In that case the control keeps its earlier mode and half-metre
    // option.
    const RoadConfigModelC* poRoadCfgModel = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const RoadConfigModelC& oCfg = *poRoadCfgModel;
    ApplyBullsEyeTolerances(oControl, oCfg);
    // The start value -1 goes to the mapping function if the item cannot be read.
    short nOrientation = -1;
    ReadItem(oCfg, lOrientationItem, nOrientation, pszOrientationAssertion);
    const int nMode = pfnModeOf(nOrientation);
    if (nMode < 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    oControl.SetOrientationMode(nMode);
    bool bNearestHalfMeter = false;
    ReadItem(oCfg, RM::MI_bBullsEyeNearestHalfMeter, bNearestHalfMeter,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bBullsEyeNearestHalfMeter,bNearestHalfMeter)");
    oControl.SetNearestHalfMeter(bNearestHalfMeter);
}

void ApplyBullsEyeTolerances(BullsEyeDrawCtrlC& oControl, const RoadConfigModelC& oCfg)
{
    bool bQualityCheck = false;
    ReadItem(oCfg, RM::MI_bQualityCheck, bQualityCheck,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bQualityCheck,bQualityCheck)");
    // With the check off, both areas are cleared explicitly, since the control could still hold
    // tolerances from an earlier configuration.
    if (!bQualityCheck)
    {
        oControl.SetHeightTolerance(false, 0.0, 0.0);
        oControl.SetPositionTolerance(BullsEyeDrawCtrlC::PT_None, 0.0, 0.0);
    }
    else
    {
        ApplyQualityCheck(oControl, oCfg);
    }
    // The stake mode is applied whether or not the quality check is on. An unknown mode is
    // asserted and the polar setting stays unchanged.
    short nStakeMode = -1;
    ReadItem(oCfg, RM::MI_nStakeModeType, nStakeMode,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nStakeModeType,nStakeModeType)");
    if (nStakeMode == RM::STAKE_Polar)
    {
        oControl.SetPolarMode(true);
    }
    else if (nStakeMode == RM::STAKE_Orthogonal || nStakeMode == RM::STAKE_ChainOffset)
    {
        oControl.SetPolarMode(false);
    }
    else
    {
        UTL_ASSERT_TEXT("false");
    }
}

void SetBullsEyeReferencePoint(BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel,
                               const RoadConfigModelC& oCfg, long lOrientationItem, const char* pszAssertion)
{
    short nOrientation = -1;
    ReadItem(oCfg, lOrientationItem, nOrientation, pszAssertion);
    StringC strName;
    if (nOrientation == RM::ORIENTATE_KnownPoint)
    {
        ReadItem(oCfg, RM::MI_strKnowPoint, strName, "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_strKnowPoint,strName)");
    }
    else if (nOrientation == RM::ORIENTATE_LastPoint)
    {
        ReadItem(oCfg, RM::MI_strLastPoint, strName, "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_strLastPoint,strName)");
    }
    // An orientation other than known or last point passes an empty name, but the position is
    // still set. An invalid east or north is passed as undefined.
    oControl.SetReferencePoint(GridPoint(ValueOr(oSetoutModel.GetDouble(MVI_OriEst), GMP::UNDEFINED_DOUBLE),
                                         ValueOr(oSetoutModel.GetDouble(MVI_OriNor), GMP::UNDEFINED_DOUBLE),
                                         GMP::UNDEFINED_DOUBLE),
                               strName);
}

bool SetBullsEyeAlignment(BullsEyeDrawCtrlC& oControl)
{
    const SetoutMethodI* poMethod = ConfigContainerC::Instance()->GetActiveSetoutMethod();
    if (poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
    // No current element is a normal state: the control keeps the alignment it has and the result
    // is still true. The same holds below when there is no centreline or no horizontal element at
    // that index.
    if (!poMethod->GetPolylineCollection().GetItem(0, spInfo) || !spInfo)
    {
        return true;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = GetSelectedCentreline();
    const GMP::SegmentC* poSegment =
        spCentreline ? spCentreline->GetHorizontalElement(spInfo->GetElementIndex(KRT::ALN_Horizontal)) : nullptr;
    if (poSegment != nullptr)
    {
        oControl.SetAlignment(*poSegment);
    }
    return true;
}

bool ClearBullsEyeWithoutPosition(BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel)
{
    // Both coordinates must be valid, as one alone gives no position. The height is not tested,
    // because SetBullsEyePoints can work without it.
    if (oSetoutModel.GetDouble(MVI_ActEst).IsValid() && oSetoutModel.GetDouble(MVI_ActNor).IsValid())
    {
        return false;
    }
    oControl.SetTargetPoint(GMP::Point3DC(), false);
    oControl.SetCurrentPoint(GMP::Point3DC(), true);
    oControl.SetToleranceDeltas(0.0, 0.0);
    return true;
}

void SetBullsEyeDesign(BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel, const RoadConfigModelC& oCfg)
{
    // The mode is read once, so the points and the differences are worked out for the same mode.
    const int nMode = oControl.GetOrientationMode();
    SetBullsEyePoints(oControl, oSetoutModel, nMode);
    if (nMode == BullsEyeDrawCtrlC::OM_Alignment)
    {
        SetBullsEyeAlignmentDisplay(oControl, oSetoutModel);
    }
    SetBullsEyeAlongAcrossDeltas(oControl, oSetoutModel, oCfg, nMode);
}

void SetBullsEyePoints(BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel, int nMode)
{
    const KRT::ValueC oHeight = oSetoutModel.GetDouble(MVI_ActHgt);
    // East and north are read without a validity test, which relies on
    // ClearBullsEyeWithoutPosition having returned false for this model.
    oControl.SetCurrentPoint(GridPoint(oSetoutModel.GetDouble(MVI_ActEst).GetDbl(),
                                       oSetoutModel.GetDouble(MVI_ActNor).GetDbl(), ValueOr(oHeight, GMP::UNDEFINED_DOUBLE)),
                             true);
    // The design height is derived from the measured one: a height of 100.00 with a cut or fill
    // value of -0.25 gives 99.75. If either is invalid, the target has no height.
    const KRT::ValueC oCutFill = oSetoutModel.GetDouble(MVI_BulCutFil);
    const double dTargetHeight =
        oHeight.IsValid() && oCutFill.IsValid() ? oHeight.GetDbl() + oCutFill.GetDbl() : GMP::UNDEFINED_DOUBLE;
    double dEast = GMP::UNDEFINED_DOUBLE;
    double dNorth = GMP::UNDEFINED_DOUBLE;
    const bool bDefinedChainage = IsDefinedChainageValid(oSetoutModel);
    // A defined chainage takes the defined point in every mode. Without one, alignment mode falls
    // back to the design point, and in the other modes the target position stays undefined.
    if (nMode == BullsEyeDrawCtrlC::OM_Alignment && !bDefinedChainage)
    {
        dEast = ValueOr(oSetoutModel.GetDouble(MVI_DesEst), GMP::UNDEFINED_DOUBLE);
        dNorth = ValueOr(oSetoutModel.GetDouble(MVI_DesNor), GMP::UNDEFINED_DOUBLE);
    }
    else if (bDefinedChainage)
    {
        dEast = ValueOr(oSetoutModel.GetDouble(MVI_DefEst), GMP::UNDEFINED_DOUBLE);
        dNorth = ValueOr(oSetoutModel.GetDouble(MVI_DefNor), GMP::UNDEFINED_DOUBLE);
    }
    oControl.SetTargetPoint(GridPoint(dEast, dNorth, dTargetHeight), true);
}

void SetBullsEyeAlignmentDisplay(BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel)
{
    // The existing record is fetched and changed, so the fields other than along and across keep
    // their values.
    BullsEyeDrawCtrlC::DisplayRecordS oRecord = oControl.GetDisplayRecord();
    const KRT::ValueC oAlong = UnscaleDistance(oSetoutModel.GetDouble(MVI_DelSta));
    const KRT::ValueC oAcross = UnscaleDistance(oSetoutModel.GetDouble(MVI_DelHosPntStk));
    // The along value needs a defined chainage as well as a valid difference, while the across
    // value stands on its own.
    oRecord.oAlong = {oAlong.IsValid() && IsDefinedChainageValid(oSetoutModel), ValueOr(oAlong, 0.0)};
    oRecord.oAcross = {oAcross.IsValid(), ValueOr(oAcross, 0.0)};
    // Staking against the chainage direction turns forward and right round.
    const KRT::ValueC oIncrement = oSetoutModel.GetDouble(MVI_DefStaInc);
    // With a negative increment, 2.0 along and -0.5 across become -2.0 and 0.5. The validity flags
    // do not change.
    if (oIncrement.IsValid() && oIncrement.GetDbl() < 0.0)
    {
        oRecord.oAlong.dValue = -oRecord.oAlong.dValue;
        oRecord.oAcross.dValue = -oRecord.oAcross.dValue;
    }
    oControl.SetDisplayRecord(oRecord);
}

void SetBullsEyeAlongAcrossDeltas(BullsEyeDrawCtrlC& oControl, const SetoutModelC& oSetoutModel,
                                  const RoadConfigModelC& oCfg, int nMode)
{
    short nType = 0;
    ReadItem(oCfg, RM::MI_nQualityCheckType, nType,
             "poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nQualityCheckType,nQualityCheckType)");
    // For the other check types the differences in the control are left as they are.
    if (!IsChainageOffsetCheck(nType))
    {
        return;
    }
    // Here an invalid difference counts as 0.0. Without a defined chainage and outside alignment
    // mode there is nothing to compare with, so NO_DELTA is passed.
    if (IsDefinedChainageValid(oSetoutModel) || nMode == BullsEyeDrawCtrlC::OM_Alignment)
    {
        oControl.SetToleranceDeltas(ValueOr(oSetoutModel.GetDouble(MVI_DelSta), 0.0),
                                    ValueOr(oSetoutModel.GetDouble(MVI_DelHosPntStk), 0.0));
    }
    else
    {
        oControl.SetToleranceDeltas(BullsEyeDrawCtrlC::NO_DELTA, BullsEyeDrawCtrlC::NO_DELTA);
    }
}
} // namespace CV
