/*
 * Computes layer set-out: which edge of the layer's cross section belongs to a point, how far the
 * point lies from it, and where the defined point is. A chainage change goes through
 * OnChainageChanged, which writes the defined point when an offset is set and otherwise leaves
 * that to ComputeActualValues. Each measured position goes through ComputeActualValues, which
 * keeps the edge found in members that UpdatePlotData later draws from. Values pass between these
 * steps through the set-out model, so their order matters.
 */
#include "CV_LayerSetoutMethod.h"

#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_LayerModel.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_RoadStringline.h"
#include "CV_SectionLine.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "KRT/Functions.h"
#include "UTL/Report.h"

#include <numbers>

namespace CV
{
namespace
{
// Results of a chainage change; zero is the only success.
constexpr long CV_OK = 0;
constexpr long RC_NOT_COMPUTABLE = 2;
constexpr long RC_NO_DISTANCE = 3;
constexpr long RC_LINE_MISSING = 6;
constexpr long RC_NO_COLLABORATOR = 11;
// Answers of FindLayerEdge, a separate scale from the result codes above. The two beyond values
// still come with both edge identities, whereas EDGE_NONE and EDGE_FAILED leave them reset.
constexpr int EDGE_INSIDE = 0;
constexpr int EDGE_NONE = 2;
constexpr int EDGE_BEYOND_LEFT = 4;
constexpr int EDGE_BEYOND_RIGHT = 5;
constexpr int EDGE_FAILED = 11;
constexpr double NORMAL_LENGTH = 1000.0;
constexpr short EDGE_KIND_LAYER = 2;
constexpr short EDGE_KIND_EXTENDED = 1;
constexpr long EDGE_FLAGS_EXTENDED = 16912;

// Reports broken expectations about a node but returns nothing, so FindLayerEdge does not change
// its answer because of them.
void CheckEdgeNode(const KRT::SectionNodeC& oNode)
{
    if (oNode.GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None || oNode.GetExtStatus(KRT::ALN_Vertical) != KRT::EXT_None)
    {
        UTL_ASSERT_TEXT("KRT::EXT_None == poNode->GetExtStatus(KRT::ALN_Horizontal) && KRT::EXT_None == "
                        "poNode->GetExtStatus(KRT::ALN_Vertical)");
    }
    if (!oNode.GetOffset().IsValid() || !oNode.GetHeight().IsValid())
    {
        UTL_ASSERT_TEXT("poNode->GetOffset().IsValid() && poNode->GetHeight().IsValid()");
    }
    if (!oNode.IsInLayerSurface())
    {
        UTL_ASSERT_TEXT("poNode->IsInLayerSurface()");
    }
}

void NodeValues(const CrossSectionC& oSection, const ElementIdentityC& oIdentity, KRT::ValueC& oOffset, KRT::ValueC& oHeight)
{
    GetNodeValues(FindSingleNode(oSection, oIdentity).Get(), oOffset, oHeight);
}

KRT::ValueC CoordinateOf(const GMP::Point3DC& oPoint, bool bEasting)
{
    // An empty point gives a default value, so that a missing point does not reach the model as
    // coordinate zero.
    if (oPoint.IsEmpty())
    {
        return {};
    }
    return KRT::ValueC(bEasting ? oPoint.GetX() : oPoint.GetY());
}

// Clears easting, northing and height together, so that no old height stays behind beside a
// cleared position.
void ResetDefinedPoint(SetoutModelC& oModel)
{
    for (const int nId : {MVI_DefEst, MVI_DefNor, MVI_DefHgt})
    {
        oModel.ResetItem(nId);
    }
}

// Adds a line to the plotted section. The extended form, used beyond the end of an edge, differs
// in its kind and flags.
void AddLayerEdge(CrossSectionC& oSection, const KRT::ValueC& oFromOffset, const KRT::ValueC& oFromHeight,
                  const KRT::ValueC& oToOffset, const KRT::ValueC& oToHeight, bool bExtended)
{
    oSection.AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new CrossSectionEdgeC(
        oFromOffset, oFromHeight, oToOffset, oToHeight, bExtended ? EDGE_KIND_EXTENDED : EDGE_KIND_LAYER,
        bExtended ? EDGE_FLAGS_EXTENDED : 0, GMP::GetUndefinedDouble())));
}
} // namespace

LayerSetoutMethodC::LayerSetoutMethodC()
{
    // Stake and check share this model; their own constructors add only the info page and the
    // menu.
    if (!SetModel(new LayerModelC()))
    {
        UTL_ASSERT_TEXT("LayerSetoutMethodC::SetModel(new LayerModelC())");
    }
}

LayerSetoutMethodC::~LayerSetoutMethodC() = default;

void LayerSetoutMethodC::Reset()
{
    m_oIdLft.Reset();
    m_oIdRgt.Reset();
    // Zero equals EDGE_INSIDE, so the plot gets no extension until a new position has been
    // computed.
    m_nEdgePosition = 0;
    RoadSetoutMethodI::Reset();
}

// Finds the surface edge for an offset and height, orders its nodes from left to right and tells
// where the offset lies. With nodes at -3 and 2, offset -4 gives EDGE_BEYOND_LEFT, 0 gives
// EDGE_INSIDE and 5 gives EDGE_BEYOND_RIGHT.
int LayerSetoutMethodC::FindLayerEdge(const CrossSectionC* poSection, const KRT::ValueC& oOffset, const KRT::ValueC& oHeight,
                                      ElementIdentityC& oIdLft, ElementIdentityC& oIdRgt)
{
    // Reset before any early return, so a failed search cannot leave the identities of an earlier
    // edge with the caller.
    oIdLft.Reset();
    oIdRgt.Reset();
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    if (poSection == nullptr || GetSetoutModel() == nullptr || !spLayer)
    {
        UTL_ASSERT_TEXT("false");
        return EDGE_FAILED;
    }
    GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
    GMP::RefCountPtrC<KRT::SectionNodeC> spFirst;
    GMP::RefCountPtrC<KRT::SectionNodeC> spSecond;
    if (!poSection->FindSurfaceEdge(oOffset, oHeight, 0, spEdge, spFirst, spSecond) || !spEdge || !spFirst || !spSecond)
    {
        return EDGE_NONE;
    }
    CheckEdgeNode(*spFirst);
    CheckEdgeNode(*spSecond);
    // Of two nodes at one offset the first is the left one.
    const bool bFirstLeft = !(spSecond->GetOffset() < spFirst->GetOffset());
    // The identity is read from the application's own node type, so an edge with a node of another
    // type counts as failed.
    const auto* poLeft = dynamic_cast<const CrossSectionNodeC*>((bFirstLeft ? spFirst : spSecond).Get());
    const auto* poRight = dynamic_cast<const CrossSectionNodeC*>((bFirstLeft ? spSecond : spFirst).Get());
    if (poLeft == nullptr || poRight == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return EDGE_FAILED;
    }
    // Set before the offset is compared, because callers also use the edge when the point lies
    // beyond it.
    oIdLft = poLeft->GetIdentity();
    oIdRgt = poRight->GetIdentity();
    const double dOffset = oOffset.GetDbl();
    // Both comparisons are strict, so a point exactly on a node is inside.
    if (dOffset < poLeft->GetOffset().GetDbl())
    {
        return EDGE_BEYOND_LEFT;
    }
    return dOffset > poRight->GetOffset().GetDbl() ? EDGE_BEYOND_RIGHT : EDGE_INSIDE;
}

// Reacts to a new chainage in one of two ways. With a valid chainage and both offset flags set it
// computes the defined point here; otherwise it clears that point and only reports whether the
// chainage can be computed on the centreline.
long LayerSetoutMethodC::OnChainageChanged(bool bReset)
{
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    RoadDesignS oDesign;
    // The model, centreline and layer are dereferenced below without further tests, so nothing may
    // be used before this succeeds.
    if (!StartChainageChange(bReset, poTask, oDesign))
    {
        return RC_NO_COLLABORATOR;
    }
    SetoutModelC& oModel = *GetSetoutModel();
    const KRT::ChainageC oChainage = oModel.GetChainage(MVI_DefSta);
    KRT::ValueC oDistance;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint;
    if (!(oChainage.IsChainageValid() && oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefHosStkRef)))
    {
        // The defined point follows the measured position: the next computation writes it.
        ResetDefinedPoint(oModel);
        AnnounceDefinedPoint(oModel);
        if (!oDesign.poCentreline->GetDistance(oChainage, oDistance))
        {
            return RC_NO_DISTANCE;
        }
        // The point serves only for the result code here; none of its coordinates are stored.
        const bool bComputed = oDesign.poCentreline->ComputePoint(oDistance, 0.0, 0.0, spPoint) && spPoint &&
                               spPoint->GetState() == KRT::EXT_None && !spPoint->GetPoint().IsEmpty();
        return bComputed ? CV_OK : RC_NOT_COMPUTABLE;
    }
    if (!oDesign.poCentreline->GetDistance(oChainage, oDistance) ||
        !oDesign.poCentreline->ComputePoint(oDistance, 0.0, 0.0, spPoint) || !spPoint ||
        spPoint->GetState() != KRT::EXT_None)
    {
        return RC_NOT_COMPUTABLE;
    }
    const KRT::ValueC oTangent = spPoint->GetDirection(KRT::ALN_Horizontal);
    oModel.SetDouble(MVI_DefTngCtl, oTangent);
    if (!oTangent.IsValid())
    {
        return RC_NOT_COMPUTABLE;
    }
    // The normal is the tangent less a quarter turn: a tangent of 0.75 pi gives 0.25 pi. Offsets
    // and the horizontal shift are laid off along this direction.
    const KRT::ValueC oNormalDirection = KRT::NormalizeDirection(oTangent - KRT::ValueC(0.5 * std::numbers::pi));
    oModel.SetDouble(MVI_DefDirStk, oNormalDirection);
    GMP::LineC oNormal;
    if (!oNormalDirection.IsValid() ||
        oNormal.Create(spPoint->GetBasePt(), oNormalDirection.GetDbl(), NORMAL_LENGTH) != GMP::GMP_S_OK)
    {
        return RC_NOT_COMPUTABLE;
    }
    const bool bShifts = ComputeShifts(oChainage);
    WarnOnce(bShifts);
    const KRT::ValueC oShiftH = oModel.GetDouble(MVI_DesHosShf);
    // Stays empty when the shifts could not be computed, and is then stored empty as the control
    // point.
    GMP::Point3DC oShifted;
    if (bShifts)
    {
        oShifted = KRT::ComputePolarPoint(spPoint->GetBasePt(), oNormalDirection, oShiftH);
        oShifted.SetZ(0.0);
    }
    oModel.SetPoint(MVI_DefPntCtl, oShifted);
    // Shift and stake offset add up along the normal: a shift of 0.5 and an offset of 3 put the
    // point 3.5 from the centreline.
    const GMP::Point3DC oPlan =
        KRT::ComputePolarPoint(spPoint->GetBasePt(), oNormalDirection, oShiftH + oModel.GetDouble(MVI_DefHosPntStk));
    if (!oModel.GetBool(MVI_ApplyDefHgt))
    {
        // Computed before easting and northing are written, so that a failure does not leave a new
        // position with an old height. A height keyed in by the user skips this step.
        const long lResult = ComputeDefinedHeight(oModel, *oDesign.poLayer, oNormal, oChainage);
        if (lResult != CV_OK)
        {
            // The defined point stays as it was, as the chainage does for the caller.
            return lResult;
        }
    }
    oModel.SetDouble(MVI_DefEst, CoordinateOf(oPlan, true));
    oModel.SetDouble(MVI_DefNor, CoordinateOf(oPlan, false));
    AnnounceDefinedPoint(oModel);
    return CV_OK;
}

// Derives the defined height from a cross section made for this chainage alone, not from the one
// selected in the model. The edge is looked up at the defined offset, and the height is written
// only after both of its nodes have given values.
long LayerSetoutMethodC::ComputeDefinedHeight(SetoutModelC& oModel, RoadLayerC& oLayer, const GMP::LineC& oNormal,
                                              const KRT::ChainageC& oChainage)
{
    GMP::RefCountPtrC<CrossSectionC> spSection(new CrossSectionC());
    oLayer.ComputeCrossSection(oNormal, oChainage, *spSection);
    const KRT::ValueC oDefOffset = oModel.GetDouble(MVI_DefHosPntStk);
    ElementIdentityC oIdLft;
    ElementIdentityC oIdRgt;
    if (FindLayerEdge(spSection.Get(), oDefOffset, KRT::ValueC(0.0), oIdLft, oIdRgt) == EDGE_NONE)
    {
        // No surface at the defined offset: no height there.
        oModel.ResetItem(MVI_DefHgt);
        // Counts as success, so the caller still writes easting and northing.
        return CV_OK;
    }
    KRT::ValueC aoOffsets[2];
    KRT::ValueC aoHeights[2];
    const ElementIdentityC* apoIds[] = {&oIdLft, &oIdRgt};
    const int anErrorItems[] = {MVI_ErrTxt2, MVI_ErrTxt3};
    for (int i = 0; i < 2; ++i)
    {
        const auto* poLine = dynamic_cast<const RoadStringlineC*>(oLayer.GetStringline(*apoIds[i]).Get());
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return RC_NO_COLLABORATOR;
        }
        NodeValues(*spSection, *apoIds[i], aoOffsets[i], aoHeights[i]);
        if (!aoOffsets[i].IsValid() || !aoHeights[i].IsValid())
        {
            // Names the line that gave no values: the left one in the second error text, the right
            // one in the third. The loop ends at the first, so a missing left line hides a missing
            // right one.
            oModel.SetStr(anErrorItems[i], poLine->GetName());
            return RC_LINE_MISSING;
        }
    }
    const SectionLineC oEdge(aoOffsets[0], aoHeights[0], aoOffsets[1], aoHeights[1], oDefOffset, KRT::ValueC(0.0));
    // A line height of 100, a vertical shift of 0.2 and a stake offset of -0.05 give 100.15.
    oModel.SetDouble(MVI_DefHgt, oEdge.GetLineHeight() + oModel.GetDouble(MVI_DesVosShf) + oModel.GetDouble(MVI_DefVosPntStk));
    return CV_OK;
}

// Returns the height of an edge at an offset with the vertical shift already included, since both
// ends are raised by it. The point height of zero is a filler; only the line height is read.
KRT::ValueC LayerSetoutMethodC::EdgeHeightAt(const CrossSectionC& oSection, const ElementIdentityC& oIdLft,
                                             const ElementIdentityC& oIdRgt, const KRT::ValueC& oOffset,
                                             const KRT::ValueC& oShiftV) const
{
    KRT::ValueC oL, oHL, oR, oHR;
    NodeValues(oSection, oIdLft, oL, oHL);
    NodeValues(oSection, oIdRgt, oR, oHR);
    return SectionLineC(oL, oHL + oShiftV, oR, oHR + oShiftV, oOffset, KRT::ValueC(0.0)).GetLineHeight();
}

// Turns the measured position into the values shown and stored. It finds the edge, writes the
// distances to it, updates the defined point where that follows the measurement, and last derives
// the height still to go, which needs the design height settled before it.
void LayerSetoutMethodC::ComputeActualValues()
{
    SetoutModelC* poModel = GetSetoutModel();
    ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    RoadDesignS oDesign;
    const bool bDesign = GetRoadDesign(poTask, oDesign);
    const GMP::RefCountPtrC<CrossSectionC> spSection =
        poModel == nullptr || poTask == nullptr || !oDesign.spLayer ? GMP::RefCountPtrC<CrossSectionC>()
                                                                    : poModel->GetSelectedCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetoutModelC& oModel = *poModel;
    const KRT::ValueC oP = oModel.GetDouble(MVI_ActHosPntCtl);
    const KRT::ValueC oH = oModel.GetDouble(MVI_ActHgt);
    m_nEdgePosition = FindLayerEdge(spSection.Get(), oP, oH, m_oIdLft, m_oIdRgt);
    const bool bExpand = poTask->GetExpandEndSlope();
    // With the end slope expanded the edge is also used for a point beyond its ends.
    const bool bInside = bExpand || m_nEdgePosition == EDGE_INSIDE;
    // An empty identity is selected when the edge is not used, which replaces the line of an
    // earlier position.
    if (!poTask->SetSelectedLine(bInside ? m_oIdLft : ElementIdentityC(), ObjectWizardModelC::LINE_LftSlope))
    {
        UTL_ASSERT_TEXT("poObjectWizardModel->SetSelectedLine(m_oIdLft, ObjectWizardModelC::LINE_LftSlope)");
    }
    if (!poTask->SetSelectedLine(bInside ? m_oIdRgt : ElementIdentityC(), ObjectWizardModelC::LINE_RgtSlope))
    {
        UTL_ASSERT_TEXT("poObjectWizardModel->SetSelectedLine(m_oIdRgt, ObjectWizardModelC::LINE_RgtSlope)");
    }
    KRT::ValueC oL, oHL, oR, oHR;
    if (bInside)
    {
        NodeValues(*spSection, m_oIdLft, oL, oHL);
        NodeValues(*spSection, m_oIdRgt, oR, oHR);
    }
    // The slope is taken from the unshifted heights; raising both ends by the same shift would not
    // alter it.
    SectionLineC oEdge(oL, oHL, oR, oHR, oP, oH);
    KRT::ValueC oRatio;
    ApplySlopeSign(oRatio, oEdge.GetRatioAngle(), oP, true);
    oModel.SetDouble(MVI_ActRatXsl, oRatio);
    oModel.SetDouble(MVI_ActRatSlp, oRatio);
    const KRT::ValueC oShiftV = oModel.GetDouble(MVI_DesVosShf);
    const KRT::ValueC oShiftedL = oHL + oShiftV;
    const KRT::ValueC oShiftedR = oHR + oShiftV;
    oModel.SetDouble(MVI_DesVosStlCtl, oHL - oModel.GetDouble(MVI_ActHgtCtl));
    oModel.SetDouble(MVI_ActWidXsl, (oL - oR).Abs());
    oModel.SetDouble(MVI_ActHosPntStlLft, oP - oL);
    oModel.SetDouble(MVI_ActVosPntStlLft, oH - oShiftedL);
    oModel.SetDouble(MVI_ActHosPntStlRht, oP - oR);
    oModel.SetDouble(MVI_ActVosPntStlRht, oH - oShiftedR);
    // From here the edge includes the vertical shift, so the distances and the layer height below
    // refer to the shifted surface.
    oEdge.Set(oL, oShiftedL, oR, oShiftedR, oP, oH);
    oModel.SetDouble(MVI_ActSosPnt, oEdge.GetPerpDist());
    oModel.SetDouble(MVI_XslActHosPntXsl, oEdge.GetHorzDist());
    oModel.SetDouble(MVI_ActHosPntLay, oEdge.GetHorzDist());
    oModel.SetDouble(MVI_XslActVosPntXsl, oEdge.GetVertDist());
    // The same distance as the item above with the opposite sign.
    oModel.SetDouble(MVI_ActVosPntLay, -oEdge.GetVertDist());
    const KRT::ValueC oLayerHeight = oEdge.GetLineHeight();
    oModel.SetDouble(MVI_DesEst, oModel.GetDouble(MVI_ActEst));
    oModel.SetDouble(MVI_DesNor, oModel.GetDouble(MVI_ActNor));
    oModel.SetDouble(MVI_DesHgt, oLayerHeight);

    const bool bApplyDefOff = oModel.GetBool(MVI_ApplyDefOff);
    const bool bApplyDefHos = oModel.GetBool(MVI_ApplyDefHosStkRef);
    // Both flags are needed; with one alone the defined offset simply follows the measured one.
    const bool bDefinedOffsetMode = bApplyDefOff && bApplyDefHos;
    if (bDefinedOffsetMode)
    {
        oModel.SetDouble(MVI_DefHosPntCtl, oModel.GetDouble(MVI_DefHosPntStk));
        // Defined less measured: a defined offset of 3 and a measured one of 2.4 leave 0.6.
        oModel.SetDouble(MVI_DelHosPntStk, oModel.GetDouble(MVI_DefHosPntCtl) - oP);
    }
    else
    {
        oModel.SetDouble(MVI_DefHosPntCtl, oP);
        oModel.ResetItem(MVI_DelHosPntStk);
    }
    const KRT::ChainageC oChainage = oModel.GetChainage(MVI_DefSta);
    const bool bKeyed = oModel.GetBool(MVI_ApplyDefHgt);
    const KRT::ValueC oDefV = oModel.GetDouble(MVI_DefVosPntStk);
    // Skipped in defined offset mode, because OnChainageChanged has already written the point
    // there and the measurement must not move it.
    if (!ConfigContainerC::Instance()->IsCheckSetoutActive() && oChainage.IsChainageValid() && !bDefinedOffsetMode)
    {
        if (bInside)
        {
            // The defined point lies at the measured offset on the normal of the set chainage.
            KRT::ValueC oDistance;
            GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint;
            const bool bPoint = bDesign && oDesign.poCentreline->GetDistance(oChainage, oDistance) && oP.IsValid() &&
                                oDesign.poCentreline->ComputePoint(oDistance, oP.GetDbl(), 0.0, spPoint) && spPoint;
            oModel.SetDouble(MVI_DefEst, bPoint ? CoordinateOf(spPoint->GetPoint(), true) : KRT::ValueC());
            oModel.SetDouble(MVI_DefNor, bPoint ? CoordinateOf(spPoint->GetPoint(), false) : KRT::ValueC());
            // Only the keyed height gets the shift added; the layer height was read from the
            // shifted edge and would otherwise count it twice.
            oModel.SetDouble(MVI_DefHgt,
                             bKeyed ? oModel.GetDouble(MVI_DefHgtUsr) + oShiftV + oDefV : oLayerHeight + oDefV);
        }
        else
        {
            ResetDefinedPoint(oModel);
        }
        AnnounceDefinedPoint(oModel);
    }
    if (bKeyed)
    {
        oModel.SetDouble(MVI_DesHgtStl, oModel.GetDouble(MVI_DefHgtUsr) + oShiftV);
    }
    else if (bApplyDefOff && bApplyDefHos)
    {
        ElementIdentityC oIdLft;
        ElementIdentityC oIdRgt;
        const KRT::ValueC oDefOffset = oModel.GetDouble(MVI_DefHosPntStk);
        // Searched again, because the defined offset may fall on another edge than the measured
        // point. Local identities keep the measured edge in the members intact.
        const int nEdge = FindLayerEdge(spSection.Get(), oDefOffset, KRT::ValueC(0.0), oIdLft, oIdRgt);
        oModel.SetDouble(MVI_DesHgtStl, nEdge == EDGE_INSIDE || bExpand
                                            ? EdgeHeightAt(*spSection, oIdLft, oIdRgt, oDefOffset, oShiftV)
                                            : KRT::ValueC());
    }
    else
    {
        oModel.SetDouble(MVI_DesHgtStl, oLayerHeight);
    }
    oModel.SetDouble(MVI_BulDstTrv, 0.0);
    if (bKeyed)
    {
        oModel.SetDouble(MVI_DelVosPntStk, oModel.GetDouble(MVI_DefHgtUsr) + oDefV - oH);
        // Replaces the layer height written to this item earlier.
        oModel.SetDouble(MVI_DesHgt, oModel.GetDouble(MVI_DefHgtUsr));
    }
    else
    {
        // Positive when the point is too low: a design height of 100.2, a stake offset of 0.1 and
        // a measured height of 100 give 0.3.
        oModel.SetDouble(MVI_DelVosPntStk, oModel.GetDouble(MVI_DesHgtStl) + oDefV - oH);
    }
    oModel.SetDouble(MVI_BulCutFil, oModel.GetDouble(MVI_DelVosPntStk));
}

void LayerSetoutMethodC::ShowSetoutErrors()
{
    if (SetoutModelC* poModel = GetSetoutModel())
    {
        for (const int nId : {MVI_ErrTxt1, MVI_ErrTxt2, MVI_ErrTxt3})
        {
            // Cleared before the base class runs, so that a line name from an earlier failure does
            // not linger.
            poModel->ResetItem(nId);
        }
    }
    RoadSetoutMethodI::ShowSetoutErrors();
}

// Adds the layer edge to the section after the base class has updated the plot. It relies on the
// distances and edge position left by ComputeActualValues, which has to run first.
void LayerSetoutMethodC::UpdatePlotData()
{
    RoadSetoutMethodI::UpdatePlotData();
    SetoutModelC* poModel = GetSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetPlotSection(poModel);
    if (!spSection)
    {
        return;
    }
    const PlotPointS oLeft = GetPlotPoint(*poModel, MVI_ActHosPntStlLft, MVI_ActVosPntStlLft);
    const PlotPointS oRight = GetPlotPoint(*poModel, MVI_ActHosPntStlRht, MVI_ActVosPntStlRht);
    // Without both ends there is no edge to draw, and so no extension either.
    if (!oLeft.IsValid() || !oRight.IsValid())
    {
        return;
    }
    AddLayerEdge(*spSection, oLeft.oOffset, oLeft.oHeight, oRight.oOffset, oRight.oHeight, false);
    // Beyond an end of the edge the surface runs on to the point.
    const KRT::ValueC oP = poModel->GetDouble(MVI_ActHosPntCtl);
    // For an edge from -3 to 2 and a point at -4, the extension runs from -3 to -4 and ends at the
    // design height.
    if (m_nEdgePosition == EDGE_BEYOND_LEFT)
    {
        AddLayerEdge(*spSection, oLeft.oOffset, oLeft.oHeight, oP, poModel->GetDouble(MVI_DesHgt), true);
    }
    else if (m_nEdgePosition == EDGE_BEYOND_RIGHT)
    {
        AddLayerEdge(*spSection, oRight.oOffset, oRight.oHeight, oP, poModel->GetDouble(MVI_DesHgt), true);
    }
}

// Differs from the check method only in its info page and extras menu; the computation tells the
// two apart through the configuration.
StakeLayerSetoutMethodC::StakeLayerSetoutMethodC()
{
    SetInfoPageConfig(new StakeLayerInfoPageConfigC());
    SetExtrasMenuConfig(new StakeLayerExtraMenuConfigC());
}

CheckLayerSetoutMethodC::CheckLayerSetoutMethodC()
{
    SetInfoPageConfig(new CheckLayerInfoPageConfigC());
    SetExtrasMenuConfig(new CheckLayerExtraMenuConfigC());
}
} // namespace CV
