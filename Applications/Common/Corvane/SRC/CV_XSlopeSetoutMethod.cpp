/*
 * Computes set-out values for the slope between a left and a right line, one of which is the
 * reference. OnChainageChanged cuts both lines with the centreline normal at the set chainage and
 * puts the point to stake into the model; ComputeActualValues takes both lines from the selected
 * cross section and compares the measured point with them and with the slope. Both apply the
 * design shifts and the defined offset, and they pass results on through numbered model items,
 * some of which are read back later in the same run. The plot and the stored point records use
 * those items, so they follow the computation.
 */
#include "CV_XSlopeSetoutMethod.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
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
#include "CV_XSlopeModel.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
// The results of OnChainageChanged: 2 when no normal can be computed at the chainage, 6 when a
// line has no node on the normal, 11 when the start fails or the task lacks one of its two lines.
constexpr long CV_OK = 0;
constexpr long RC_NOT_COMPUTABLE = 2;
constexpr long RC_LINE_MISSING = 6;
constexpr long RC_NO_COLLABORATOR = 11;
constexpr short EDGE_KIND_XSLOPE = 2;

// The returned pointer does not own the line: spKeep does, and must outlive it. The result is null
// when no line is selected or when it is not a RoadStringlineC.
RoadStringlineC* TaskLine(const ObjectWizardModelC& oTask, int nKind, GMP::RefCountPtrC<KRT::StringlineC>& spKeep)
{
    oTask.GetSelectedStringline(spKeep, nKind);
    return dynamic_cast<RoadStringlineC*>(spKeep.Get());
}

// Every setting other than RHL_Left counts as right.
bool IsRightReference(const ObjectWizardModelC& oTask)
{
    return oTask.GetRefHingeLine() != ObjectWizardModelC::RHL_Left;
}

// The cross-slope values of one line: its node in the section, and the working values
// that the shifts move.
struct SideS
{
    KRT::ValueC oOffset;
    KRT::ValueC oHeight;
    // Shifts go into the working pair only, since the slope ratio and the height difference still
    // need the unshifted node values.
    KRT::ValueC oWorkOffset;
    KRT::ValueC oWorkHeight;
};
} // namespace

XSlopeSetoutMethodC::XSlopeSetoutMethodC()
{
    // A refused model is only reported; construction goes on.
    if (!SetModel(new XSlopeModelC()))
    {
        UTL_ASSERT_TEXT("XSlopeSetoutMethodC::SetModel(new XSlopeModelC())");
    }
}

// Puts the point to stake for the chainage into the model. An early return leaves the defined
// height, easting and northing unwritten by this method.
long XSlopeSetoutMethodC::OnChainageChanged(bool bReset)
{
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    SetoutModelC* poModel = GetSetoutModel();
    RoadDesignS oDesign;
    if (!StartChainageChange(bReset, poTask, oDesign))
    {
        return RC_NO_COLLABORATOR;
    }
    GMP::RefCountPtrC<KRT::StringlineC> spKeepLeft;
    GMP::RefCountPtrC<KRT::StringlineC> spKeepRight;
    RoadStringlineC* poLeft = TaskLine(*poTask, ObjectWizardModelC::LINE_LftXSlope, spKeepLeft);
    RoadStringlineC* poRight = TaskLine(*poTask, ObjectWizardModelC::LINE_RgtXSlope, spKeepRight);
    if (poLeft == nullptr || poRight == nullptr)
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
    // Both lines are cut before either is tested, and each has its own error item, so one missing
    // line does not keep the other from being looked at.
    const GMP::RefCountPtrC<CrossSectionNodeC> spLeft = CrossNormal(*poModel, *poLeft, oNormal, MVI_ErrTxt1);
    const GMP::RefCountPtrC<CrossSectionNodeC> spRight = CrossNormal(*poModel, *poRight, oNormal, MVI_ErrTxt2);
    if (!spLeft || !spRight)
    {
        return RC_LINE_MISSING;
    }
    const bool bRightRef = IsRightReference(*poTask);
    const CrossSectionNodeC& oRef = bRightRef ? *spRight : *spLeft;
    const CrossSectionNodeC& oOther = bRightRef ? *spLeft : *spRight;
    // The measured point is passed as zero because only the gradient between the two nodes is
    // read.
    const KRT::ValueC oGradient =
        SectionLineC(oRef.GetOffset(), oRef.GetHeight(), oOther.GetOffset(), oOther.GetHeight(), 0.0, 0.0).GetGradient();

    // The shift items are read after this call, which works for the new chainage. A false result
    // goes to WarnOnce and does not end the run.
    const bool bShifts = ComputeShifts(oChainage);
    WarnOnce(bShifts);
    const KRT::ValueC oShiftH = poModel->GetDouble(MVI_DesHosShf);
    const KRT::ValueC oShiftV = poModel->GetDouble(MVI_DesVosShf);
    KRT::ValueC oDefOffset = poModel->GetDouble(MVI_DefHosPntStk);
    // The height change caused by moving sideways along the slope: with a gradient of -0.02, a
    // shift of 0.5 adds -0.01.
    KRT::ValueC oCorrection(0.0);
    if (oShiftH != KRT::ValueC(0.0))
    {
        oCorrection += oShiftH * oGradient;
    }
    const bool bApplyDefOff = poModel->GetBool(MVI_ApplyDefOff);
    if (bApplyDefOff && oDefOffset != KRT::ValueC(0.0))
    {
        oCorrection += oDefOffset * oGradient;
    }
    poModel->SetDouble(MVI_DesHosStlCtl, oRef.GetOffset() + oShiftH);
    poModel->SetDouble(MVI_DesVosStlCtl, oRef.GetHeight() + oShiftV + oCorrection - poModel->GetDouble(MVI_ActHgtCtl));

    // The reference line is staked unless the defined offset is applied and set to follow the side
    // of the point; then MVI_DefSidRgt names the line.
    bool bStakeRight = bRightRef;
    if (bApplyDefOff && poModel->GetBool(MVI_DefOffSidPnt))
    {
        bStakeRight = poModel->GetBool(MVI_DefSidRgt);
        if (bStakeRight != bRightRef)
        {
            // The offset is given for the reference side and is mirrored for the other one. With a
            // right reference, 0.3 leads from a right line at 5 to 5.3, and from a left line at -5
            // to -5.3.
            oDefOffset = -oDefOffset;
            if (oDefOffset != KRT::ValueC(0.0))
            {
                oCorrection = -oCorrection;
            }
        }
    }
    const CrossSectionNodeC& oStaked = bStakeRight ? *spRight : *spLeft;
    const GMP::Point3DC oPlan = PointAlongNormal(
        oNormal, oStaked.GetOffset() + oShiftH + oDefOffset,
        bStakeRight ? "((HRESULT)0x00000000L) == oDefStaNormal.ComputePointAlongCurve((oOffsetShfRgt + oDefHosStkRef).GetDbl(), "
                      "0.0, oPt, GMP::LineC::eProjAlongCurve, GMP::LineC::eExtendEmbedded)"
                    : "((HRESULT)0x00000000L) == oDefStaNormal.ComputePointAlongCurve((oOffsetShfLft + oDefHosStkRef).GetDbl(), "
                      "0.0, oPt, GMP::LineC::eProjAlongCurve, GMP::LineC::eExtendEmbedded)");
    // With a keyed-in height in force the defined height is left as it is.
    if (!poModel->GetBool(MVI_ApplyDefHgt))
    {
        poModel->SetDouble(MVI_DefHgt, oStaked.GetHeight() + oShiftV + oCorrection + poModel->GetDouble(MVI_DefVosPntStk));
    }
    // An empty plan point replaces the old coordinates with default values, so no position of an
    // earlier chainage stays behind.
    poModel->SetDouble(MVI_DefEst, oPlan.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPlan.GetX()));
    poModel->SetDouble(MVI_DefNor, oPlan.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPlan.GetY()));
    AnnounceDefinedPoint(*poModel);
    return CV_OK;
}

// Works in three stages: design ratio from the unshifted nodes, distances from the shifted lines,
// then the differences to the target. The stages share oLine and several model items, so their
// order matters.
void XSlopeSetoutMethodC::ComputeActualValues()
{
    SetoutModelC* poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    // A missing task leaves spLayer empty, so this one condition also covers the uses of poTask
    // below.
    const GMP::RefCountPtrC<CrossSectionC> spSection =
        poModel == nullptr || !spLayer ? GMP::RefCountPtrC<CrossSectionC>() : poModel->GetSelectedCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetoutModelC& oModel = *poModel;
    const KRT::ValueC oP = oModel.GetDouble(MVI_ActHosPntCtl);
    const KRT::ValueC oH = oModel.GetDouble(MVI_ActHgt);
    SideS oLeft;
    SideS oRight;
    GetNodeValues(FindSingleNode(*spSection, poTask->GetSelectedLineId(ObjectWizardModelC::LINE_LftXSlope)).Get(),
                  oLeft.oOffset, oLeft.oHeight);
    GetNodeValues(FindSingleNode(*spSection, poTask->GetSelectedLineId(ObjectWizardModelC::LINE_RgtXSlope)).Get(),
                  oRight.oOffset, oRight.oHeight);
    const bool bRightRef = IsRightReference(*poTask);
    SideS& oRef = bRightRef ? oRight : oLeft;
    SideS& oOther = bRightRef ? oLeft : oRight;

    // Still the unshifted line: the ratio here and the gradient used for the shift below are read
    // from it before Set replaces its ends.
    SectionLineC oLine(oRef.oOffset, oRef.oHeight, oOther.oOffset, oOther.oHeight, oP, oH);
    KRT::ValueC oRatio;
    ApplySlopeSign(oRatio, oLine.GetRatioAngle(), oP, true);
    oModel.SetDouble(MVI_ActRatXsl, oRatio);

    const KRT::ValueC oShiftH = oModel.GetDouble(MVI_DesHosShf);
    const KRT::ValueC oShiftV = oModel.GetDouble(MVI_DesVosShf);
    // The vertical shift moves both lines. The horizontal one is added to the reference only, and
    // ApplyReferenceShift then gets the working values of both.
    for (SideS* poSide : {&oLeft, &oRight})
    {
        poSide->oWorkOffset = poSide->oOffset;
        poSide->oWorkHeight = poSide->oHeight + oShiftV;
    }
    oRef.oWorkOffset += oShiftH;
    oModel.SetDouble(MVI_DesHosStlCtl, oRef.oWorkOffset);
    // Only a valid zero skips this step; an invalid shift goes through the sum as well.
    if (!oShiftH.IsValid() || oShiftH != KRT::ValueC(0.0))
    {
        oRef.oWorkHeight += oShiftH * oLine.GetGradient();
    }
    oModel.SetDouble(MVI_DesVosStlCtl, oRef.oWorkHeight - oModel.GetDouble(MVI_ActHgtCtl));
    ApplyReferenceShift(oModel, oRef.oWorkOffset, oRef.oWorkHeight, oOther.oWorkOffset, oOther.oWorkHeight);

    oModel.SetDouble(MVI_ActWidXsl, (oLeft.oWorkOffset - oRight.oWorkOffset).Abs());
    // Reference minus other: a reference at 10.0 and another line at 10.5 give -0.5.
    oModel.SetDouble(MVI_ActXlsHgtDif, oRef.oHeight - oOther.oHeight);
    // Point minus line: a point at 2 is 7 from a left line at -5 and -3 from a right line at 5.
    oModel.SetDouble(MVI_ActHosPntStlLft, oP - oLeft.oWorkOffset);
    oModel.SetDouble(MVI_ActVosPntStlLft, oH - oLeft.oWorkHeight);
    oModel.SetDouble(MVI_ActHosPntStlRht, oP - oRight.oWorkOffset);
    oModel.SetDouble(MVI_ActVosPntStlRht, oH - oRight.oWorkHeight);

    // From here on the line runs between the shifted ends, so the distances and the slope height
    // include the shifts.
    oLine.Set(oRef.oWorkOffset, oRef.oWorkHeight, oOther.oWorkOffset, oOther.oWorkHeight, oP, oH);
    oModel.SetDouble(MVI_ActSosPnt, oLine.GetPerpDist());
    oModel.SetDouble(MVI_ActSquSlopeDist, oLine.GetAlongDist());
    oModel.SetDouble(MVI_XslActHosPntXsl, -oLine.GetHorzDist());
    oModel.SetDouble(MVI_XslActVosPntXsl, -oLine.GetVertDist());
    const KRT::ValueC oY = oLine.GetLineHeight();

    const KRT::ValueC oDefOffset = oModel.GetDouble(MVI_DefHosPntStk);
    if (oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_DefOffSidPnt))
    {
        // A tie goes to the right line.
        const bool bRight = !((oP - oLeft.oWorkOffset).Abs() < (oP - oRight.oWorkOffset).Abs());
        const SideS& oNear = bRight ? oRight : oLeft;
        // Mirrored as in OnChainageChanged when the nearer line is not the reference.
        oModel.SetDouble(MVI_DefHosPntCtl, oNear.oWorkOffset + (bRight == bRightRef ? oDefOffset : -oDefOffset));
        oModel.SetDouble(MVI_DesHgtStl, oY);
        // The point has changed sides. The nested run writes all the items again, including those
        // below, so this one must stop here.
        if (oModel.GetBool(MVI_DefSidRgt) != bRight)
        {
            FollowSideOfPoint(bRight);
            return;
        }
    }
    else
    {
        oModel.SetDouble(MVI_DefHosPntCtl, oRef.oWorkOffset + oDefOffset);
        oModel.SetDouble(MVI_DesHgtStl, oY);
    }

    // The design point lies straight above or below the measured one: same plan position, height
    // of the slope there.
    oModel.SetDouble(MVI_DesEst, oModel.GetDouble(MVI_ActEst));
    oModel.SetDouble(MVI_DesNor, oModel.GetDouble(MVI_ActNor));
    oModel.SetDouble(MVI_DesHgt, oY);
    const KRT::ValueC oDefV = oModel.GetDouble(MVI_DefVosPntStk);
    oModel.SetDouble(MVI_DefVosPntCtl, oY + oDefV - oModel.GetDouble(MVI_ActHgtCtl));
    // Target minus measured, the reverse of the distances above. A slope height of 10.2, a
    // vertical offset of 0.1 and a measured height of 10.0 give 0.3 to go up.
    oModel.SetDouble(MVI_DelHosPntStk, oModel.GetDouble(MVI_DefHosPntCtl) - oP);
    oModel.SetDouble(MVI_DelVosPntStk, oModel.GetDouble(MVI_DesHgtStl) + oDefV - oH);
    oModel.SetDouble(MVI_BulCutFil, oModel.GetDouble(MVI_DelVosPntStk));
    oModel.SetDouble(MVI_XslActHosPntRef, oP - oModel.GetDouble(MVI_DesHosStlCtl));
    oModel.SetDouble(MVI_XslActVosPntRef, oModel.GetDouble(MVI_ActVosPntCtl) - oModel.GetDouble(MVI_DesVosStlCtl));
    // Has to follow the slope results, because a keyed-in height overwrites the design height, the
    // vertical difference and the cut or fill. The slope height in MVI_DesHgtStl stays.
    if (oModel.GetBool(MVI_ApplyDefHgt))
    {
        const KRT::ValueC oKeyed = oModel.GetDouble(MVI_DefHgtUsr);
        oModel.SetDouble(MVI_DesHgt, oKeyed);
        oModel.SetDouble(MVI_DelVosPntStk, oKeyed + oDefV - oH);
        oModel.SetDouble(MVI_BulCutFil, oModel.GetDouble(MVI_DelVosPntStk));
    }
}

// The side must be turned before the values are computed again, or the second run would find the
// same mismatch and call back here.
void XSlopeSetoutMethodC::FollowSideOfPoint(bool bRight)
{
    TurnStakedSide(*GetSetoutModel(), bRight, true);
    // Item 91 names the nearer line now: the second run stays on it.
    ComputeActualValues();
}

void XSlopeSetoutMethodC::ShowSetoutErrors()
{
    const ObjectWizardModelC* poTask = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    SetoutModelC* poModel = GetSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spSection =
        poTask == nullptr || poModel == nullptr ? GMP::RefCountPtrC<CrossSectionC>() : poModel->GetSelectedCrossSection();
    GMP::RefCountPtrC<KRT::StringlineC> spKeepLeft;
    GMP::RefCountPtrC<KRT::StringlineC> spKeepRight;
    // The lines are fetched only with a section at hand, which also proves that task and model
    // exist; the test below thus covers all of them.
    const RoadStringlineC* poLeft = spSection ? TaskLine(*poTask, ObjectWizardModelC::LINE_LftXSlope, spKeepLeft) : nullptr;
    const RoadStringlineC* poRight = spSection ? TaskLine(*poTask, ObjectWizardModelC::LINE_RgtXSlope, spKeepRight) : nullptr;
    if (poLeft == nullptr || poRight == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Cleared before the checks so that a message about an earlier section does not remain.
    for (const int nId : {MVI_ErrTxt1, MVI_ErrTxt2, MVI_ErrTxt3})
    {
        poModel->ResetItem(nId);
    }
    CheckLineInSection(*poModel, *spSection, *poLeft, MVI_ErrTxt1);
    CheckLineInSection(*poModel, *spSection, *poRight, MVI_ErrTxt2);
    RoadSetoutMethodI::ShowSetoutErrors();
}

void XSlopeSetoutMethodC::UpdatePlotData()
{
    RoadSetoutMethodI::UpdatePlotData();
    const SetoutModelC* poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetPlotSection(poModel);
    if (!spSection)
    {
        return;
    }
    // These items come from ComputeActualValues, so the drawn slope joins the shifted lines.
    // Without both ends no edge is added.
    const PlotPointS oLeft = GetPlotPoint(*poModel, MVI_ActHosPntStlLft, MVI_ActVosPntStlLft);
    const PlotPointS oRight = GetPlotPoint(*poModel, MVI_ActHosPntStlRht, MVI_ActVosPntStlRht);
    if (oLeft.IsValid() && oRight.IsValid())
    {
        spSection->AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
            new CrossSectionEdgeC(oLeft.oOffset, oLeft.oHeight, oRight.oOffset, oRight.oHeight, EDGE_KIND_XSLOPE, 0,
                                  GMP::GetUndefinedDouble())));
    }
}

// The base has set the model by now; the stake and check variants differ only in the info page and
// the extras menu chosen here.
StakeXSlopeSetoutMethodC::StakeXSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeXSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeXSlopeExtraMenuConfigC());
}

CheckXSlopeSetoutMethodC::CheckXSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckXSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckXSlopeExtraMenuConfigC());
}
} // namespace CV
