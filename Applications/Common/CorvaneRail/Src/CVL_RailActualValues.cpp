/*
 * Turns a measured position into the values a rail task shows and stores them in the setout model.
 * Compute takes the rail and layer from the task model and the gauge, base and reflector offset
 * from the rail configuration, and RailPositionsS derives the design rails from a cross-section.
 * From there it works through design values, cant line, differences to the rails, lower rail and
 * cant. The order matters, because later steps read back from the model what earlier ones stored,
 * such as the pendulum offset, the design height and the design cant.
 */
#include "CVL_RailActualValues.h"

#include "CVL_RailConfig.h"
#include "CVL_RailConfigModel.h"
#include "CVL_RailDesignPoint.h"
#include "CVL_RailLayer.h"
#include "CVL_RailPositions.h"
#include "CVL_RailSetoutModel.h"
#include "CVL_RailValueItems.h"
#include "CVL_SetoutMethod.h"
#include "CVL_TaskOWizardModel.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ModelManager.h"
#include "CV_RoadModel.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVL
{
namespace
{
constexpr unsigned long V_LEFT_RAIL_TOK = 669;
constexpr unsigned long V_TRACK_CL_TOK = 671;
constexpr unsigned long V_RIGHT_RAIL_TOK = 670;
// TwoPointCant divides by the distance between its two points; at or below this limit it gives no
// cant.
constexpr double TWO_POINT_MIN_DISTANCE = 0.0001;

using V = KRT::ValueC;

// For these methods Compute reads the reflector offset and forms the cant difference without
// asking MVI_MeasureCant. Only 102 and 602 also get the device's differences per rail; 603 does
// not.
bool IsRuleMethod(long lMethodId)
{
    return lMethodId == 102 || lMethodId == 602 || lMethodId == 603;
}

double ReadDouble(const RailConfigModelC& oConfig, long lItem, const char* pszCall)
{
    double dValue = 0.0;
    if (!oConfig.GetItemVal(lItem, dValue))
    {
        // A failed read is reported under the caller's text but does not stop the computation,
        // which goes on with dValue, 0.0 unless GetItemVal changed it.
        UTL_ASSERT_TEXT(pszCall);
    }
    return dValue;
}

StringC RailName(int nRail)
{
    // Rail 0 is the left one, 1 the track centreline and 2 the right one. The gauge point at the
    // end of Compute uses the same numbering.
    const unsigned long ulToken = nRail == 0 ? V_LEFT_RAIL_TOK : nRail == 1 ? V_TRACK_CL_TOK : nRail == 2 ? V_RIGHT_RAIL_TOK : 0;
    StringC strName;
    if (ulToken == 0)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (!strName.LoadTxt(ODM::DbApplicationC::AT_Corvane, ulToken))
    {
        UTL_ASSERT_TEXT("strName.LoadTxt( ODM::DbApplicationC::AT_Corvane , V_CVL_LEFT_RAIL_TOK )");
    }
    return strName;
}

V HeightOf(const GMP::Point3DC& oPoint)
{
    // A point can be known in plan and still carry UNDEFINED_DOUBLE as its Z. Turning that into an
    // invalid value keeps the marker out of the sums.
    return oPoint.IsEmpty() || oPoint.GetZ() == GMP::UNDEFINED_DOUBLE ? V() : V(oPoint.GetZ());
}

// The section the centreline's computation has just made of the selected layer along
// the model's normal: the only one, or the selected layer's of all layers. Null while the
// road updates only part of a section's nodes under load, or without one.
const CV::CrossSectionC* MadeSection(CV::SetoutModelC& oModel, int nLayer)
{
    const auto* poRoadModel = dynamic_cast<const CV::RoadModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_Road));
    const CV::CrossSectionsT* poSections = oModel.GetCrossSections();
    if (poRoadModel == nullptr || poSections == nullptr ||
        (poRoadModel->IsRecomputing() && poRoadModel->GetUpdateLoadFactor() < 1.0))
    {
        return nullptr;
    }
    GMP::RefCountPtrC<CV::CrossSectionC> spSection;
    // A lone section is taken whatever the layer's index; with three sections, layer 2 asks for
    // index 2. A negative nLayer would cast to a huge index, but the next line tests it before
    // GetItem runs.
    const size_t nIndex = poSections->GetItemCount() == 1 ? 0 : static_cast<size_t>(nLayer);
    // The caller gets a bare pointer, good only while the model's collection keeps the section,
    // since spSection gives up its reference on return.
    return nLayer >= 0 && poSections->GetItem(nIndex, spSection) ? spSection.Get() : nullptr;
}

// The design section across the track at the position, of all the layer's lines: the one
// the position's computation made (each node of every line is the track's work that a
// position waits for), else made here into oOwn.
const CV::CrossSectionC* BuildSection(CV::SetoutModelC& oModel, RailLayerC& oLayer, int nLayer, CV::CrossSectionC& oOwn)
{
    // The result points either into the model or to oOwn, so oOwn must live as long as the result
    // is used. Null comes back only for an empty normal.
    const GMP::LineC oNormal = oModel.GetLine(CV::MVI_ActLinNorCtl);
    if (oNormal.IsEmpty())
    {
        return nullptr;
    }
    if (const CV::CrossSectionC* poMade = MadeSection(oModel, nLayer))
    {
        return poMade;
    }
    oLayer.ComputeCrossSection(oNormal, oModel.GetChainage(CV::MVI_ActSta), oOwn);
    return &oOwn;
}

// The cant's value from two measured points, left to right over the base S.
V TwoPointCant(const GMP::Point3DC& oFirst, const V& oFirstOffset, const GMP::Point3DC& oSecond, const V& oSecondOffset,
               const V& oBase)
{
    const V oH1 = HeightOf(oFirst);
    const V oH2 = HeightOf(oSecond);
    if (!oFirstOffset.IsValid() || !oSecondOffset.IsValid() || !oH1.IsValid() || !oH2.IsValid())
    {
        return V();
    }
    // The points are sorted by offset, so it does not matter which rail was measured first. Rise
    // is left height minus right height, hence positive where the left rail is higher.
    const bool bFirstLeft = oFirstOffset.GetDbl() < oSecondOffset.GetDbl();
    const V oRise = bFirstLeft ? oH1 - oH2 : oH2 - oH1;
    const V oAcross = bFirstLeft ? oFirstOffset - oSecondOffset : oSecondOffset - oFirstOffset;
    const double dDistance = std::hypot(oAcross.GetDbl(), oRise.GetDbl());
    // Similar triangles bring the rise from the measured distance to the base. Left at -0.75 and
    // 10.10 high, right at 0.75 and 10.00 high with a base of 1.5: the rise is 0.10, the distance
    // 1.5033 and the cant 0.0998.
    return dDistance > TWO_POINT_MIN_DISTANCE ? oRise * (oBase / V(dDistance)) : V();
}
} // namespace

void RailActualValuesC::Compute(RailSetoutModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RailSetoutModelC& M = *poModel;
    auto* poTask = dynamic_cast<TaskObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
    const auto* poConfig =
        dynamic_cast<const RailConfigModelC*>(CV::ModelManagerC::Instance()->GetModel(RailConfigC::MODEL_RailConfiguration));
    if (poTask == nullptr || poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const int nRail = poTask->GetSelectedRail();
    // Both names are stored before the layer is checked, so they match the task even when the
    // computation ends there.
    M.SetStr(MVI_NameTskRail, poTask->GetTaskName());
    M.SetStr(MVI_NameSelectedRail, RailName(nRail));
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    poTask->GetSelectedLayer(spLayer);
    auto* poLayer = dynamic_cast<RailLayerC*>(spLayer.Get());
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Decides further down where the lower rail and the design cant come from: 0 takes the layer's
    // rail lines if they are sorted, 1 the defined lower-rail height and cants. If the read fails
    // without setting it, mode 0 applies.
    short nSem = 0;
    if (!poConfig->GetItemVal(RailConfigModelC::MI_nSuperElevationMode, nSem))
    {
        UTL_ASSERT_TEXT("pConfModel->GetItemVal(RailConfigModelC::MI_nSuperElevationMode,nValue)");
    }
    const V S = ReadDouble(*poConfig, RailConfigModelC::MI_dSuperElevationBase,
                           "pConfModel->GetItemVal(RailConfigModelC::MI_dSuperElevationBase,dSuperElvBase)");
    const V g = ReadDouble(*poConfig, RailConfigModelC::MI_dNominalGauge,
                           "pConfModel->GetItemVal(RailConfigModelC::MI_dNominalGauge,dNominalGauge)");
    const V f = IsRuleMethod(m_lMethodId)
                    ? V(ReadDouble(*poConfig, RailConfigModelC::MI_dGaugeReflectorOffset,
                                   "pConfModel->GetItemVal(RailConfigModelC::MI_dGaugeReflectorOffset, dRuleHosFix)"))
                    : V(0.0);
    // Declared at this level because BuildSection may return its address.
    CV::CrossSectionC oOwnSection;
    RailPositionsS P;
    P.Compute(BuildSection(M, *poLayer, poTask->GetSelectedLayerIndex(), oOwnSection), M);
    const V oHzShift = M.GetDouble(CV::MVI_DesHosShf);
    const V oVtShift = M.GetDouble(CV::MVI_DesVosShf);
    // The design items are stored with the shifts subtracted, while P keeps its own figures for
    // the steps below.
    M.SetDouble(MVI_DesLeftRailOffset, P.oLeftOffset - oHzShift);
    M.SetDouble(MVI_DesRightRailOffset, P.oRightOffset - oHzShift);
    M.SetDouble(MVI_DesLeftRailHgt, P.oLeftHeight - oVtShift);
    M.SetDouble(MVI_DesRightRailHgt, P.oRightHeight - oVtShift);
    // The pendulum hangs towards the lower rail: the rails and the point move with it.
    if (M.GetBool(MVI_UsePendulum))
    {
        V oDisplacement;
        V oAngle;
        // Comes after the design rail items are stored, so those stay without the pendulum, while
        // the stake offset and the differences to each rail take it in. If the computation fails,
        // P is not moved.
        if (RailDesignPointC::ComputePendulumValues(M.GetDouble(MVI_DefPendLength), S, P.oLeftHeight, P.oRightHeight,
                                                    oDisplacement, oAngle))
        {
            P.oLeftOffset += oDisplacement;
            P.oRightOffset += oDisplacement;
            P.oStakeOffset += oDisplacement;
        }
        M.SetDouble(MVI_ActPendHzOffset, oDisplacement);
        M.SetDouble(MVI_ActPendAngle, oAngle);
    }
    else
    {
        // The cant line below reads the pendulum offset back from the model, so a value left from
        // an earlier call would shift it.
        M.ResetItem(MVI_ActPendHzOffset);
        M.ResetItem(MVI_ActPendAngle);
    }
    GMP::LineC oCantLine;
    if (P.oLeftOffset.IsValid() && P.oLeftHeight.IsValid() && P.oRightOffset.IsValid() && P.oRightHeight.IsValid())
    {
        const V c = (P.oLeftHeight - P.oRightHeight).Abs();
        // Half the horizontal width of a line of length S whose ends differ in height by c. With S
        // 1.5 and c 0.15 the root of 0.5569 gives 0.746, so the ends lie 0.746 to either side.
        // Taking the absolute value keeps the root real should c exceed S.
        const V oSquare = S * S * V(0.25) - c * c * V(0.25);
        const V w = V(std::sqrt(std::abs(oSquare.GetDbl())));
        V A = -w + oHzShift;
        V B = w + oHzShift;
        const V oPendulum = M.GetDouble(MVI_ActPendHzOffset);
        if (oPendulum.IsValid())
        {
            A += oPendulum;
            B += oPendulum;
        }
        // The line lives in the plane of the section: X is the offset, Y the height, and it starts
        // at the left rail.
        oCantLine.Create(GMP::Point3DC(A.GetDbl(), P.oLeftHeight.GetDbl()), GMP::Point3DC(B.GetDbl(), P.oRightHeight.GetDbl()));
    }
    if (oCantLine.IsEmpty())
    {
        M.ResetItem(MVI_ActRuleLine);
    }
    else
    {
        M.SetLine(MVI_ActRuleLine, oCantLine);
    }
    M.SetDouble(CV::MVI_DesHosStlCtl, P.oStakeOffset);
    M.SetDouble(CV::MVI_DesHgtStl, P.oStakeHeight);
    M.SetDouble(CV::MVI_DefHosPntCtl, P.oStakeOffset);
    GMP::Point3DC oDesign;
    // Going along the normal by the stake offset turns it back into plan coordinates. With an
    // invalid offset the call is skipped, oDesign stays empty and both coordinates are stored as
    // invalid.
    if (P.oStakeOffset.IsValid() &&
        M.GetLine(CV::MVI_ActLinNorCtl).ComputePointAlongCurve(P.oStakeOffset.GetDbl(), 0.0, oDesign, GMP::LineC::eProjAlongCurve,
                                                              GMP::LineC::eExtendEmbedded) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine.ComputePointAlongCurve(oOffShfSelectRail.GetDbl(), 0.0, oDesPt, "
                        "GMP::LineC::eProjAlongCurve, GMP::LineC::eExtendEmbedded)");
    }
    M.SetDouble(CV::MVI_DesEst, oDesign.IsEmpty() ? V() : V(oDesign.GetX()));
    M.SetDouble(CV::MVI_DesNor, oDesign.IsEmpty() ? V() : V(oDesign.GetY()));
    const V oVtDefined = M.GetDouble(CV::MVI_DefVosPntStk);
    // The defined vertical offset is taken off here and added back where the height is used, so
    // that a height entered by the user gets the same offset. With a stake height of 100.00 and
    // 0.20 defined, 99.80 is stored; a point at 99.95 then has 99.80 + 0.20 - 99.95 = 0.05 to go.
    M.SetDouble(CV::MVI_DesHgt, P.oStakeHeight - oVtDefined);
    const V oCentreHeight = M.GetDouble(CV::MVI_ActHgtCtl);
    if (!HeightOf(M.GetPoint(CV::MVI_ActPntCtl)).IsValid())
    {
        // Without a height on the centreline there is nothing to count these offsets from, and the
        // previous position's must not remain.
        M.ResetItem(CV::MVI_DefVosPntCtl);
        M.ResetItem(CV::MVI_DesVosStlCtl);
    }
    else
    {
        M.SetDouble(CV::MVI_DefVosPntCtl, M.GetDouble(CV::MVI_DesHgt) + oVtDefined - oCentreHeight);
        M.SetDouble(CV::MVI_DesVosStlCtl, M.GetDouble(CV::MVI_DesHgtStl) - oCentreHeight);
    }
    const V oOffset = M.GetDouble(CV::MVI_ActHosPntCtl);
    const V oHeight = M.GetDouble(CV::MVI_ActHgt);
    // The way to go is design minus measured, the opposite sign of the MVI_Act differences. Both
    // parts stay in locals until the reflector has been allowed for.
    V oToGoAcross = M.GetDouble(CV::MVI_DefHosPntCtl) - oOffset;
    V oToGoUp = (M.GetBool(CV::MVI_ApplyDefHgt) ? M.GetDouble(CV::MVI_DefHgtUsr) : M.GetDouble(CV::MVI_DesHgt)) + oVtDefined - oHeight;
    M.SetDouble(MVI_ActRailOffset, oOffset - M.GetDouble(CV::MVI_DesHosStlCtl));
    M.SetDouble(MVI_ActRailHtDiff, oHeight - M.GetDouble(CV::MVI_DesHgtStl));
    const V oHzDefined = M.GetDouble(CV::MVI_DefHosPntStk);
    if (m_lMethodId == 101 || m_lMethodId == 601)
    {
        // The one measured point is held against both rails; the device methods below work with a
        // measured position for each rail.
        M.SetDouble(MVI_ActLeftRailOffset, oOffset - P.oLeftOffset);
        M.SetDouble(MVI_ActLeftRailHtDiff, oHeight - P.oLeftHeight);
        M.SetDouble(MVI_ActRightRailOffset, oOffset - P.oRightOffset);
        M.SetDouble(MVI_ActRightRailHtDiff, oHeight - P.oRightHeight);
    }
    else if (m_lMethodId == 102 || m_lMethodId == 602)
    {
        // Has to come first, as the measured rail items are read right after it.
        m_oMethod.ComputeMeasuredRailPositions();
        const V oLeft = M.GetDouble(MVI_ActMeasLftRailHosToCtl) - P.oLeftOffset - oHzDefined;
        const V oLeftUp = M.GetDouble(MVI_ActMeasLftRailHgt) - P.oLeftHeight - oVtDefined;
        const V oRight = M.GetDouble(MVI_ActMeasRgtRailHosToCtl) - P.oRightOffset - oHzDefined;
        const V oRightUp = M.GetDouble(MVI_ActMeasRgtRailHgt) - P.oRightHeight - oVtDefined;
        M.SetDouble(MVI_ActLeftRailOffset, oLeft);
        M.SetDouble(MVI_ActLeftRailHtDiff, oLeftUp);
        M.SetDouble(MVI_ActRightRailOffset, oRight);
        M.SetDouble(MVI_ActRightRailHtDiff, oRightUp);
        // Seen along a reversed chainage the device's left is the design's right.
        const bool bReversed = poTask->GetChainageIncrement() == 1;
        // With oLeft 0.010 and oRight -0.004 the left item becomes -0.010, or 0.004 on a reversed
        // chainage. Only the rails are exchanged here; which sign means left is settled by
        // WriteSide from the same chainage direction.
        M.SetDouble(MVI_DelLeftRailOffset, -(bReversed ? oRight : oLeft));
        M.SetDouble(MVI_DelLeftRailHtDiff, -(bReversed ? oRightUp : oLeftUp));
        M.SetDouble(MVI_DelRightRailOffset, -(bReversed ? oLeft : oRight));
        M.SetDouble(MVI_DelRightRailHtDiff, -(bReversed ? oLeftUp : oRightUp));
        // The neighbouring element of level rails is looked up along the track: the
        // position's chainage on the track, before a chainage centreline of its own took 49.
        int nReference = -1;
        if (!RailPositionsS::GetReferenceRail(M.GetChainage(MVI_ActStaChainCL), P.oLeftHeight, P.oRightHeight, nReference))
        {
            M.ResetItem(MVI_DelRefRailOffset);
        }
        else if (nReference == 0)
        {
            // The reference is a rail of the design, so its difference comes from oLeft or oRight
            // and not from the exchanged MVI_Del items. The mean taken for 1 is the same either
            // way.
            M.SetDouble(MVI_DelRefRailOffset, -oLeft);
        }
        else if (nReference == 1)
        {
            M.SetDouble(MVI_DelRefRailOffset, (M.GetDouble(MVI_DelLeftRailOffset) + M.GetDouble(MVI_DelRightRailOffset)) * V(0.5));
        }
        else
        {
            M.SetDouble(MVI_DelRefRailOffset, -oRight);
        }
    }
    const V oLeftCant = M.GetDouble(MVI_DefSuperElvLeft);
    const V oRightCant = M.GetDouble(MVI_DefSuperElvRight);
    const bool bRailLines = poLayer->HasFlags(RailLayerC::ST_RailsSorted) && nSem == 0;
    V oLower;
    if (bRailLines)
    {
        const bool bLeftLower = P.oRawLeftHeight.IsValid() && P.oRawRightHeight.IsValid() &&
                                P.oRawLeftHeight.GetDbl() <= P.oRawRightHeight.GetDbl();
        oLower = (bLeftLower ? P.oRawLeftHeight : P.oRawRightHeight) + oVtShift;
    }
    else
    {
        // The lower rail lies below or above the reference height by the smaller cant: left 0.00
        // and right -0.05 give -0.05. Unless both cants are known, the reference height itself is
        // used.
        V m(0.0);
        if (oLeftCant.IsValid() && oRightCant.IsValid())
        {
            m = oLeftCant.GetDbl() < oRightCant.GetDbl() ? oLeftCant : oRightCant;
        }
        oLower = nSem == 1 ? M.GetDouble(MVI_DefHgtLowerRail) + m : oCentreHeight + oVtShift + m;
    }
    M.SetDouble(MVI_ActHgtLowerRail, oLower);
    M.SetDouble(MVI_ActDiffHgtLowerRail, oHeight - oLower);
    if (poLayer->HasFlags(RailLayerC::ST_TrackCentreline))
    {
        // On a layer with a track centreline this offset counts from the lower rail.
        M.SetDouble(CV::MVI_ActVosPntCtl, oHeight - oLower);
    }
    // Left minus right in both modes, so a positive cant means the left rail is the higher one. In
    // the remaining cases there is no design cant and the item is cleared.
    const V Q = bRailLines ? P.oRawLeftHeight - P.oRawRightHeight : nSem == 1 ? oLeftCant - oRightCant : V();
    if (Q.IsValid())
    {
        M.SetDouble(MVI_ActSuperElvDesign, Q);
    }
    else
    {
        M.ResetItem(MVI_ActSuperElvDesign);
    }
    if (m_lMethodId == 102 || m_lMethodId == 602)
    {
        // The device's reflector stands off the rail along the canted device.
        const V oAngle = Q.IsValid() ? RailDesignPointC::SlopeAngle(Q, S) : V(0.0);
        const double dA = oAngle.IsValid() ? oAngle.GetDbl() : 0.0;
        // Reversing the chainage swaps the sides, so the same sensor position leads to the
        // opposite correction.
        const bool bOutward = (poTask->GetRuleSensorPosition() == 1 && poTask->GetChainageIncrement() == 0) ||
                              (poTask->GetRuleSensorPosition() == 0 && poTask->GetChainageIncrement() == 1);
        // At an angle of 0.1 an offset of 0.100 splits into 0.0995 across and 0.0100 up, which are
        // applied with opposite signs. Without a design cant the angle is 0 and the whole offset
        // goes across.
        const V oAcross = V(std::cos(dA)) * f;
        const V oUp = V(std::sin(dA)) * f;
        oToGoAcross = bOutward ? oToGoAcross + oAcross : oToGoAcross - oAcross;
        oToGoUp = bOutward ? oToGoUp - oUp : oToGoUp + oUp;
    }
    M.SetDouble(CV::MVI_DelHosPntStk, oToGoAcross);
    M.SetDouble(CV::MVI_DelVosPntStk, oToGoUp);
    M.SetDouble(CV::MVI_BulCutFil, oToGoUp);
    // Until the second point is asked for, each call keeps the current point and its offset as the
    // first one. Once it is, the stored pair stays as it is and is combined with the current
    // point.
    if (M.GetMeasure2ndPtSuperElev())
    {
        M.SetDouble(MVI_ActSuperElevation, TwoPointCant(M.GetPoint(MVI_SuperElvFirstPoint), M.GetDouble(MVI_SuperElvFirstOffset),
                                                        M.GetPoint(CV::MVI_ActPnt), oOffset, S));
        M.SetDouble(MVI_ActCantDiff, M.GetDouble(MVI_ActSuperElevation) - M.GetDouble(MVI_ActSuperElvDesign));
    }
    else
    {
        M.SetPoint(MVI_SuperElvFirstPoint, M.GetPoint(CV::MVI_ActPnt));
        M.SetDouble(MVI_SuperElvFirstOffset, oOffset);
        // Back at the first point, the cant of the previous pair no longer applies.
        if (M.GetDouble(MVI_ActSuperElevation).IsValid())
        {
            M.ResetItem(MVI_ActSuperElevation);
        }
        const V oMeasuredCant = M.GetDouble(MVI_ActMeasCant);
        // A rule method compares its measured cant in any case. Others need cant measuring
        // switched on, a valid value and mode 0 or 1.
        if (IsRuleMethod(m_lMethodId) || (M.GetBool(MVI_MeasureCant) && oMeasuredCant.IsValid() && (nSem == 0 || nSem == 1)))
        {
            M.SetDouble(MVI_ActCantDiff, oMeasuredCant - M.GetDouble(MVI_ActSuperElvDesign));
        }
    }
    if (oCantLine.IsEmpty())
    {
        M.ResetItem(MVI_ActRuleLineMidHgt);
        M.ResetItem(MVI_ActCantOffset);
        M.ResetItem(MVI_ActCantHtDiff);
        return;
    }
    M.SetDouble(MVI_ActRuleLineMidHgt, V((oCantLine.GetStartPoint().GetY() + oCantLine.GetEndPoint().GetY()) * 0.5));
    // The line is S long and the gauge g is centred on it. With S 1.500 and g 1.435 the left gauge
    // point lies 0.0325 from the start, the centreline 0.75 and the right one 1.4675.
    const V C = (S - g) * V(0.5);
    const V oGaugePoint = nRail == 0 ? C : nRail == 1 ? C + g * V(0.5) : nRail == 2 ? C + g : V();
    GMP::Point3DC oFoot;
    double dAlong = 0.0;
    double dAcross = 0.0;
    // An unknown point, a rail outside 0 to 2 or a failed projection clears both items, so that
    // none keeps the last position's value.
    if (!oOffset.IsValid() || !oHeight.IsValid() || !oGaugePoint.IsValid() ||
        oCantLine.ProjectPoint(GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl()), oFoot, dAlong, dAcross,
                               GMP::LineC::eProjAlongCurve, GMP::LineC::eExtendEmbedded) != GMP::GMP_S_OK)
    {
        M.ResetItem(MVI_ActCantOffset);
        M.ResetItem(MVI_ActCantHtDiff);
        return;
    }
    M.SetDouble(MVI_ActCantOffset, V(dAlong) - oGaugePoint);
    M.SetDouble(MVI_ActCantHtDiff, V(-dAcross));
}
} // namespace CVL
