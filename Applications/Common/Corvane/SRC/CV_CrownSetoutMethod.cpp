/*
 * Computes the crown set-out from a left, a middle and a right line that bound two straight cross
 * slopes. OnChainageChanged crosses the middle line and the staked outer line with the normal at
 * the chosen chainage and writes the defined point to the model. ComputeActualValues measures the
 * current point against all three lines in the selected cross-section, and UpdatePlotData turns
 * the offsets and heights it left in the model into plotted edges. The model's MVI items are the
 * shared state, so the order of writes and reads matters within each method.
 */
#include "CV_CrownSetoutMethod.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_CrownModel.h"
#include "CV_Crosssection.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_RoadStringline.h"
#include "CV_SectionLine.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// Results of OnChainageChanged: RC_NO_COLLABORATOR when the start fails or a task line is absent,
// RC_NOT_COMPUTABLE without a normal, RC_LINE_MISSING when the normal does not meet both lines.
constexpr long CV_OK = 0;
constexpr long RC_NOT_COMPUTABLE = 2;
constexpr long RC_LINE_MISSING = 6;
constexpr long RC_NO_COLLABORATOR = 11;
constexpr long DATA_KIND_ERRORS = 12;
constexpr unsigned long P_CV_RIGHT_TOK = 181;
constexpr unsigned long P_CV_LEFT_TOK = 223;
constexpr short EDGE_KIND_CROWN = 2;

// The returned pointer is borrowed from spKeep, so the caller must keep spKeep alive as long as it
// uses the line. A line of another type gives null.
RoadStringlineC* TaskLine(const ObjectWizardModelC& oTask, int nKind, GMP::RefCountPtrC<KRT::StringlineC>& spKeep)
{
    oTask.GetSelectedStringline(spKeep, nKind);
    return dynamic_cast<RoadStringlineC*>(spKeep.Get());
}

// Any setting other than RHL_Left counts as right.
bool IsRightReference(const ObjectWizardModelC& oTask)
{
    return oTask.GetRefHingeLine() != ObjectWizardModelC::RHL_Left;
}

StringC SideText(bool bRight)
{
    StringC strLeftOrRight;
    if (!strLeftOrRight.LoadTxt(ODM::DbApplicationC::AT_Corvane, bRight ? P_CV_RIGHT_TOK : P_CV_LEFT_TOK))
    {
        UTL_ASSERT_TEXT(bRight ? "strLeftOrRight.LoadTxt(ODM::DbApplicationC::AT_Corvane, P_CV_RIGHT_TOK)"
                               : "strLeftOrRight.LoadTxt(ODM::DbApplicationC::AT_Corvane, P_CV_LEFT_TOK)");
    }
    return strLeftOrRight;
}

// The new edge goes straight into a counted pointer, so nothing here has to delete it.
void AddCrownEdge(CrossSectionC& oSection, const KRT::ValueC& oFromOffset, const KRT::ValueC& oFromHeight,
                  const KRT::ValueC& oToOffset, const KRT::ValueC& oToHeight)
{
    oSection.AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
        new CrossSectionEdgeC(oFromOffset, oFromHeight, oToOffset, oToHeight, EDGE_KIND_CROWN, 0, GMP::GetUndefinedDouble())));
}
} // namespace

CrownSetoutMethodC::CrownSetoutMethodC()
{
    if (!SetModel(new CrownModelC()))
    {
        UTL_ASSERT_TEXT("CrownSetoutMethodC::SetModel(new CrownModelC())");
    }
}

// Places the defined point for a new chainage. The returns on failure all stand before the writes
// to MVI_DefHgt, MVI_DefEst and MVI_DefNor, so this method never leaves a half-written point.
long CrownSetoutMethodC::OnChainageChanged(bool bReset)
{
    SetoutModelC* poModel = GetSetoutModel();
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    RoadDesignS oDesign;
    // The code below relies on success here for poTask and oDesign.poCentreline, which it
    // dereferences without another test.
    if (!StartChainageChange(bReset, poTask, oDesign))
    {
        return RC_NO_COLLABORATOR;
    }
    const bool bRightRef = IsRightReference(*poTask);
    const bool bFollowPoint = poModel->GetBool(MVI_DefOffSidPnt);
    // The staked side is the reference side unless a defined offset applies and follows the point;
    // then MVI_DefSidRgt decides. With a right reference and that item false, the left crown line
    // is staked and bReferenceSide is false.
    const bool bRight = poModel->GetBool(MVI_ApplyDefOff) && bFollowPoint ? poModel->GetBool(MVI_DefSidRgt) : bRightRef;
    const bool bReferenceSide = bRight == bRightRef;
    GMP::RefCountPtrC<KRT::StringlineC> spKeepMiddle;
    GMP::RefCountPtrC<KRT::StringlineC> spKeepOuter;
    RoadStringlineC* poMiddle = TaskLine(*poTask, ObjectWizardModelC::LINE_MidCrown, spKeepMiddle);
    RoadStringlineC* poOuter =
        TaskLine(*poTask, bRight ? ObjectWizardModelC::LINE_RgtCrown : ObjectWizardModelC::LINE_LftCrown, spKeepOuter);
    if (poMiddle == nullptr || poOuter == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_NO_COLLABORATOR;
    }
    const KRT::ChainageC oChainage = poModel->GetChainage(MVI_DefSta);
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint;
    GMP::LineC oNormal;
    if (!ComputeNormalAtChainage(*oDesign.poCentreline, oChainage, spPoint, oNormal))
    {
        return RC_NOT_COMPUTABLE;
    }
    // Cleared before the two crossings, which are handed error items; clearing later would wipe
    // what they put there.
    poModel->ResetData(DATA_KIND_ERRORS);
    // Both crossings are made before either is tested, so a missing middle line does not keep the
    // outer one from being tried.
    const GMP::RefCountPtrC<CrossSectionNodeC> spMiddle = CrossNormal(*poModel, *poMiddle, oNormal, MVI_ErrTxt1);
    const GMP::RefCountPtrC<CrossSectionNodeC> spOuter = CrossNormal(*poModel, *poOuter, oNormal, MVI_ErrTxt2);
    if (!spMiddle || !spOuter)
    {
        return RC_LINE_MISSING;
    }
    // The shifts for this chainage must be worked out before the two shift items are read below.
    WarnOnce(ComputeShifts(oChainage));
    const KRT::ValueC oShiftH = poModel->GetDouble(MVI_DesHosShf);
    KRT::ValueC oOffset = spOuter->GetOffset();
    KRT::ValueC oHeight = spOuter->GetHeight() + poModel->GetDouble(MVI_DesVosShf);
    // The vertical shift applies to either side, the horizontal one to the reference line alone.
    // The height follows the gradient of the half, so a shift of 0.5 on a gradient of -0.03
    // changes it by -0.015.
    if (bReferenceSide)
    {
        oOffset += oShiftH;
        // A zero shift leaves the height alone whatever the gradient is; an invalid shift enters
        // the height as it entered the offset.
        if (!oShiftH.IsValid() || oShiftH != KRT::ValueC(0.0))
        {
            // The half from left to right.
            const CrossSectionNodeC& oFrom = bRight ? *spMiddle : *spOuter;
            const CrossSectionNodeC& oTo = bRight ? *spOuter : *spMiddle;
            oHeight += oShiftH * SectionLineC(oFrom.GetOffset(), oFrom.GetHeight(), oTo.GetOffset(), oTo.GetHeight(), 0.0, 0.0)
                                     .GetGradient();
        }
    }
    KRT::ValueC oDefOffset = poModel->GetDouble(MVI_DefHosPntStk);
    const bool bSide91 = poModel->GetBool(MVI_DefSidRgt);
    // The defined offset is given for the reference side and is mirrored for the other one: with a
    // right reference and the left side staked, 0.30 becomes -0.30.
    if (bFollowPoint && ((bSide91 && !bRightRef) || (!bSide91 && poTask->GetRefHingeLine() == ObjectWizardModelC::RHL_Right)))
    {
        oDefOffset = -oDefOffset;
    }
    // With MVI_ApplyDefHgt set, the height already in MVI_DefHgt stays.
    if (!poModel->GetBool(MVI_ApplyDefHgt))
    {
        poModel->SetDouble(MVI_DefHgt, poModel->GetDouble(MVI_DefVosPntStk) + oHeight);
    }
    GMP::Point3DC oPlan;
    // Without both offsets oPlan stays empty, and the coordinates below are then set to invalid
    // values instead of keeping those of the previous chainage.
    if (oDefOffset.IsValid() && oOffset.IsValid())
    {
        oPlan = PointAlongNormal(oNormal, oOffset + oDefOffset,
                                 "((HRESULT)0x00000000L) == oDefStaNormal.ComputePointAlongCurve((oOffsetShf + "
                                 "oDefHosStkRef).GetDbl(), 0.0, oDefCrd, GMP::LineC::eProjAlongCurve, "
                                 "GMP::LineC::eExtendEmbedded)");
    }
    poModel->SetDouble(MVI_DefEst, oPlan.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPlan.GetX()));
    poModel->SetDouble(MVI_DefNor, oPlan.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPlan.GetY()));
    AnnounceDefinedPoint(*poModel);
    return CV_OK;
}

// Works in two passes: the slope ratios come from the lines as they lie in the section, then the
// shifts are applied and distances, widths and heights are taken from the shifted lines. Without a
// cross-section or a task it asserts and leaves the model as it was.
void CrownSetoutMethodC::ComputeActualValues()
{
    SetoutModelC* poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spSection =
        poModel == nullptr ? GMP::RefCountPtrC<CrossSectionC>() : poModel->GetSelectedCrossSection();
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (!spSection || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetoutModelC& oModel = *poModel;
    const KRT::ValueC oP = oModel.GetDouble(MVI_ActHosPntCtl);
    const KRT::ValueC oH = oModel.GetDouble(MVI_ActHgt);
    KRT::ValueC aoOffsets[3];
    KRT::ValueC aoHeights[3];
    const int anKinds[] = {ObjectWizardModelC::LINE_LftCrown, ObjectWizardModelC::LINE_MidCrown, ObjectWizardModelC::LINE_RgtCrown};
    // The order of anKinds fixes the indices used below: 0 left, 1 middle, 2 right.
    for (int i = 0; i < 3; ++i)
    {
        GetNodeValues(FindSingleNode(*spSection, poTask->GetSelectedLineId(anKinds[i])).Get(), aoOffsets[i], aoHeights[i]);
    }
    const KRT::ValueC &oL = aoOffsets[0], &oM = aoOffsets[1], &oR = aoOffsets[2];
    const KRT::ValueC &oHL = aoHeights[0], &oHM = aoHeights[1], &oHR = aoHeights[2];
    // A point at the middle line's offset lies right.
    const bool bSideKnown = oP.IsValid() && oM.IsValid();
    // With an unknown side bRight is false, which does not mean left; test bSideKnown before
    // relying on it or on oUnder.
    const bool bRight = bSideKnown && !(oP < oM);
    const bool bRightRef = IsRightReference(*poTask);

    SectionLineC oLeftHalf(oL, oHL, oM, oHM, oP, oH);
    SectionLineC oRightHalf(oM, oHM, oR, oHR, oP, oH);
    KRT::ValueC oRatio;
    ApplySlopeSign(oRatio, oLeftHalf.GetRatioAngle(), oP, true);
    oModel.SetDouble(MVI_ActRatXslCrnLft, oRatio);
    ApplySlopeSign(oRatio, oRightHalf.GetRatioAngle(), oP, true);
    oModel.SetDouble(MVI_ActRatXslCrnRht, oRatio);
    // Reads back one of the two ratios just stored, so it has to follow them.
    oModel.SetDouble(MVI_ActRatXslCrn, bSideKnown ? oModel.GetDouble(bRight ? MVI_ActRatXslCrnRht : MVI_ActRatXslCrnLft)
                                                  : KRT::ValueC());

    const KRT::ValueC oShiftH = oModel.GetDouble(MVI_DesHosShf);
    const KRT::ValueC oShiftV = oModel.GetDouble(MVI_DesVosShf);
    // The vertical shift moves all three lines, the horizontal one only the reference line,
    // through the references below. With a right reference at offset 5.0 and height 9.85, a
    // gradient of -0.03 and shifts of 1.0 and 0.2, the right line moves to 6.0 and 9.85 + 0.2 -
    // 0.03 = 10.02, so the half keeps its slope and grows to a width of 6.0 from a middle line at
    // 0.
    KRT::ValueC oTL = oL, oTM = oM, oTR = oR;
    KRT::ValueC oVL = oHL + oShiftV, oVM = oHM + oShiftV, oVR = oHR + oShiftV;
    KRT::ValueC& oRefOffset = bRightRef ? oTR : oTL;
    KRT::ValueC& oRefHeight = bRightRef ? oVR : oVL;
    oRefOffset += oShiftH;
    if (!oShiftH.IsValid() || oShiftH != KRT::ValueC(0.0))
    {
        oRefHeight += oShiftH * (bRightRef ? oRightHalf : oLeftHalf).GetGradient();
    }
    oModel.SetDouble(MVI_DesHosStlCtl, oRefOffset);
    oModel.SetDouble(MVI_DesVosStlCtl, oRefHeight - oModel.GetDouble(MVI_ActHgtCtl));
    oModel.SetDouble(MVI_ActWidXslLft, (oTL - oTM).Abs());
    oModel.SetDouble(MVI_ActWidXslRht, (oTR - oTM).Abs());
    oModel.SetDouble(MVI_ActWidXsl, bSideKnown ? oModel.GetDouble(bRight ? MVI_ActWidXslRht : MVI_ActWidXslLft) : KRT::ValueC());
    oModel.SetDouble(MVI_ActHosPntStlLft, oP - oTL);
    oModel.SetDouble(MVI_ActVosPntStlLft, oH - oVL);
    oModel.SetDouble(MVI_ActHosPntCrnStlMid, oP - oTM);
    oModel.SetDouble(MVI_ActVosPntCrnStlMid, oH - oVM);
    oModel.SetDouble(MVI_ActHosPntStlRht, oP - oTR);
    oModel.SetDouble(MVI_ActVosPntStlRht, oH - oVR);

    // From here on the halves describe the shifted lines; the distances and line heights below
    // depend on this.
    oLeftHalf.Set(oTL, oVL, oTM, oVM, oP, oH);
    oModel.SetDouble(MVI_ActVosPntXslLft, -oLeftHalf.GetVertDist());
    oRightHalf.Set(oTM, oVM, oTR, oVR, oP, oH);
    oModel.SetDouble(MVI_ActVosPntXslRht, -oRightHalf.GetVertDist());
    const SectionLineC& oUnder = bRight ? oRightHalf : oLeftHalf;
    if (bSideKnown)
    {
        // The actual values count from the line to the point, like the differences above;
        // GetVertDist and GetHorzDist count the other way, hence the minus.
        oModel.SetDouble(MVI_ActVosPntCrn, -oUnder.GetVertDist());
        oModel.SetDouble(MVI_XslActHosPntXsl, -oUnder.GetHorzDist());
        oModel.SetDouble(MVI_ActSosPnt, oUnder.GetPerpDist());
        oModel.SetDouble(MVI_DesHgt, oUnder.GetLineHeight());
        oModel.SetStr(MVI_ActLirPntCrn, SideText(bRight));
    }
    else
    {
        // Without a side these items are emptied, so that values of an earlier point do not
        // remain.
        for (const int nId : {MVI_ActVosPntCrn, MVI_XslActHosPntXsl, MVI_ActSosPnt, MVI_DesHgt, MVI_ActLirPntCrn})
        {
            oModel.ResetItem(nId);
        }
    }

    const KRT::ValueC oDefV = oModel.GetDouble(MVI_DefVosPntStk);
    // MVI_DesHgt still holds the height of the half under the point here; a keyed height replaces
    // it further down, so this must be read before.
    const KRT::ValueC oHeightOverCentre = oModel.GetDouble(MVI_DesHgt) + oDefV - oModel.GetDouble(MVI_ActHgtCtl);
    if (oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_DefOffSidPnt))
    {
        if (bSideKnown)
        {
            // The offset counts from the outer line on the point's side and is mirrored away from
            // the reference side. With a right reference, outer lines at -5.0 and 5.0 and an
            // offset of 0.3, the target is -5.3 on the left and 5.3 on the right.
            KRT::ValueC oDefOffset = oModel.GetDouble(MVI_DefHosPntStk);
            if (bRight != bRightRef)
            {
                oDefOffset = -oDefOffset;
            }
            const KRT::ValueC& oOuter = bRight ? oTR : oTL;
            oModel.SetDouble(MVI_DesHosStlCtl, oOuter);
            oModel.SetDouble(MVI_DefHosPntCtl, oOuter + oDefOffset);
            oModel.SetDouble(MVI_DesHgtStl, oUnder.GetLineHeight());
            oModel.SetDouble(MVI_DefVosPntCtl, oHeightOverCentre);
            // Only a change of side turns the staked side; further positions over the same half
            // leave it alone.
            if (oModel.GetBool(MVI_DefSidRgt) != bRight)
            {
                FollowSideOfPoint(bRight);
            }
            oModel.SetStr(MVI_ActLirPntCrn, SideText(bRight));
        }
        else
        {
            for (const int nId : {MVI_DefHosPntCtl, MVI_DesHgtStl, MVI_DefVosPntCtl, MVI_ActLirPntCrn})
            {
                oModel.ResetItem(nId);
            }
        }
    }
    else
    {
        // Here the reference line counts whichever half the point is over: a shifted reference at
        // 6.0 and an offset of 0.3 give 6.3 on both sides.
        oModel.SetDouble(MVI_DefHosPntCtl, oRefOffset + oModel.GetDouble(MVI_DefHosPntStk));
        oModel.SetDouble(MVI_DesHgtStl, (bRightRef ? oRightHalf : oLeftHalf).GetLineHeight());
        oModel.SetDouble(MVI_DefVosPntCtl, oHeightOverCentre);
    }
    // In plan the design point is the measured point itself, so the two differ in height only.
    oModel.SetDouble(MVI_DesEst, oModel.GetDouble(MVI_ActEst));
    oModel.SetDouble(MVI_DesNor, oModel.GetDouble(MVI_ActNor));
    oModel.SetDouble(MVI_DelVosPntXslLft, oLeftHalf.GetVertDist() + oDefV);
    oModel.SetDouble(MVI_DelVosPntXslRht, oRightHalf.GetVertDist() + oDefV);
    // Target minus actual: a target at 5.3 and a point at 5.1 leave 0.2 to go.
    oModel.SetDouble(MVI_DelHosPntStk, oModel.GetDouble(MVI_DefHosPntCtl) - oP);
    oModel.SetDouble(MVI_XslActHosPntRef, oP - oModel.GetDouble(MVI_DesHosStlCtl));
    oModel.SetDouble(MVI_XslActVosPntRef, oModel.GetDouble(MVI_ActVosPntCtl) - oModel.GetDouble(MVI_DesVosStlCtl));
    if (oModel.GetBool(MVI_ApplyDefHgt))
    {
        // A keyed height takes the place of the line height, and the defined difference still
        // comes on top: 10.00 keyed, 0.05 defined and 9.90 measured give 0.15.
        const KRT::ValueC oKeyed = oModel.GetDouble(MVI_DefHgtUsr);
        oModel.SetDouble(MVI_DelVosPntStk, oKeyed + oDefV - oH);
        oModel.SetDouble(MVI_DesHgt, oKeyed);
    }
    else
    {
        oModel.SetDouble(MVI_DelVosPntStk, oModel.GetDouble(MVI_DesHgtStl) + oDefV - oH);
    }
    oModel.SetDouble(MVI_BulCutFil, oModel.GetDouble(MVI_DelVosPntStk));
}

void CrownSetoutMethodC::FollowSideOfPoint(bool bRight)
{
    // The check application has no defined point to move.
    TurnStakedSide(*GetSetoutModel(), bRight, !ConfigContainerC::Instance()->IsCheckSetoutActive());
}

void CrownSetoutMethodC::ShowSetoutErrors()
{
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    SetoutModelC* poModel = GetSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spSection =
        poTask == nullptr || poModel == nullptr ? GMP::RefCountPtrC<CrossSectionC>() : poModel->GetSelectedCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // All three are emptied first, because a line that passes its check or is absent may write
    // nothing over an old text.
    for (const int nId : {MVI_ErrTxt1, MVI_ErrTxt2, MVI_ErrTxt3})
    {
        poModel->ResetItem(nId);
    }
    GMP::RefCountPtrC<KRT::StringlineC> spKeepMiddle;
    // The items go by role here: reference line, other side, middle. OnChainageChanged uses
    // MVI_ErrTxt1 for the middle line instead. spKeepMiddle must outlive this array, which holds a
    // plain pointer to its line.
    const std::pair<const RoadStringlineC*, int> aoLines[] = {
        {poTask->GetRefStringline(), MVI_ErrTxt1},
        {poTask->GetOtherSideStringline(), MVI_ErrTxt2},
        {TaskLine(*poTask, ObjectWizardModelC::LINE_MidCrown, spKeepMiddle), MVI_ErrTxt3}};
    for (const auto& [poLine, nErrorItem] : aoLines)
    {
        // A line the task does not supply has nothing to tell.
        if (poLine != nullptr)
        {
            CheckLineInSection(*poModel, *spSection, *poLine, nErrorItem);
        }
    }
    RoadSetoutMethodI::ShowSetoutErrors();
}

void CrownSetoutMethodC::UpdatePlotData()
{
    // The base class updates its plot data first; the crown edges are then added to the section.
    RoadSetoutMethodI::UpdatePlotData();
    const SetoutModelC* poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetPlotSection(poModel);
    if (!spSection)
    {
        return;
    }
    const PlotPointS oLeft = GetPlotPoint(*poModel, MVI_ActHosPntStlLft, MVI_ActVosPntStlLft);
    const PlotPointS oMiddle = GetPlotPoint(*poModel, MVI_ActHosPntCrnStlMid, MVI_ActVosPntCrnStlMid);
    const PlotPointS oRight = GetPlotPoint(*poModel, MVI_ActHosPntStlRht, MVI_ActVosPntStlRht);
    // Both edges end at the middle line, so without it there is nothing to draw, while a missing
    // outer line costs only its own half.
    if (!oMiddle.IsValid())
    {
        return;
    }
    if (oLeft.IsValid())
    {
        AddCrownEdge(*spSection, oLeft.oOffset, oLeft.oHeight, oMiddle.oOffset, oMiddle.oHeight);
    }
    if (oRight.IsValid())
    {
        AddCrownEdge(*spSection, oMiddle.oOffset, oMiddle.oHeight, oRight.oOffset, oRight.oHeight);
    }
}

StakeCrownSetoutMethodC::StakeCrownSetoutMethodC()
{
    // The stake and check classes add only their own page and menu here; the computation is the
    // base's.
    SetInfoPageConfig(new StakeCrownInfoPageConfigC());
    SetExtrasMenuConfig(new StakeCrownExtraMenuConfigC());
}

CheckCrownSetoutMethodC::CheckCrownSetoutMethodC()
{
    SetInfoPageConfig(new CheckCrownInfoPageConfigC());
    SetExtrasMenuConfig(new CheckCrownExtraMenuConfigC());
}
} // namespace CV
