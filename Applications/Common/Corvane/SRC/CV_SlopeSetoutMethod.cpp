/*
 * Computes a road batter for slope staking: the hinge, a second point that fixes the slope, the
 * distances from the measured point to the batter, and the point to stake. The setout model is the
 * shared store: settings are read from it and results written back, while the hinge and second
 * point are also kept in members. ComputeActualValues fills those members first, because the
 * batter line, the point to stake, the two slope checks and later UpdatePlotData read them.
 * OnChainageChanged prepares the stake line for a defined chainage and returns a code that says
 * why it could not. Design tasks take the batter from two lines, manual tasks from one line and a
 * slope given as cut or fill.
 */
#include "CV_SlopeSetoutMethod.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CV_ExtraMenuConfig.h"
#include "CV_GeneralRoutines.h"
#include "CV_Layer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_RoadConfigModel.h"
#include "CV_RoadInfoPageConfig.h"
#include "CV_RoadStringline.h"
#include "CV_SectionLine.h"
#include "CV_SelectTangentDirectionMsgDlg.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutSlopeData.h"
#include "CV_SetoutValueItems.h"
#include "CV_SlopeModel.h"
#include "GMP/LineC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "KRT/Functions.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CV
{
namespace
{
// Results of OnChainageChanged and of the two slope checks. ComputeActualValues compares the
// checks with CV_OK only, so whatever other code they return clears results there.
constexpr long CV_OK = 0;
constexpr long RC_NOT_COMPUTABLE = 2;
constexpr long RC_LINE_MISSING = 6;
constexpr long RC_FILL_ABOVE_HINGE = 7;
constexpr long RC_CUT_BELOW_HINGE = 8;
constexpr long RC_INSIDE_HINGE = 9;
constexpr long RC_NO_COLLABORATOR = 11;
// Length of the line that OnChainageChanged creates from the centreline point in the stake
// direction.
constexpr double STAKE_LINE_LENGTH = 1000.0;
// A skew this close to the square counts as square (1e-5 gon).
constexpr double SKEW_TOLERANCE = 1e-5 * std::numbers::pi / 200.0;
// A batter this close to vertical takes a rail or traveller height as it is.
constexpr double MIN_SINE = 1e-10;
constexpr unsigned long TOK_SKEW_WITHOUT_CHAINAGE = 542;
constexpr long BUTTONS_OK = 2;
constexpr long MSG_FILL_ABOVE = 6620;
constexpr unsigned long TOK_FILL_ABOVE = 335;
constexpr long MSG_CUT_BELOW = 6621;
constexpr unsigned long TOK_CUT_BELOW = 336;
constexpr long MSG_INSIDE_HINGE = 6623;
constexpr unsigned long TOK_INSIDE_HINGE = 340;
constexpr long MSG_OUTSIDE_DTM = 6606;
constexpr unsigned long TOK_OUTSIDE_DTM = 275;
// The batter between hinge and second point uses the first kind with flags 0; its continuation to
// the measured offset uses the second kind with the extended flags.
constexpr short EDGE_KIND_BATTER = 2;
constexpr short EDGE_KIND_EXTENDED = 1;
constexpr long EDGE_FLAGS_EXTENDED = 16912;
// Value of MVI_DefSlpDir when the batter runs from the hinge towards larger offsets; 0 stands for
// the opposite direction.
constexpr long SLOPE_DIRECTION_LARGER = 1;

// Compared by value with GetSlopeMethod() of the task, so the order matters: counting starts at 0
// and SM_SurfacePeg is 5. An enumerator inserted in the middle would shift the later ones onto
// other methods.
enum SlopeMethodE : long
{
    SM_CatchPoint = 0,
    SM_Rail,
    SM_RailSquare,
    SM_Traveller,
    SM_TravellerSquare,
    SM_SurfacePeg
};

using HingeTypeE = SetoutSlopeDataC::HingeTypeE;

long GetActiveMethodId()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

// The design slope (two lines of the task) against the manual family (one line).
bool IsDesignSlopeId(long lId)
{
    return lId == 2 || lId == 502;
}

// The four ids share the manual batter, but the skewed stake line is handled only for 4 and 8 of
// them, in OnCommand and ComputeStakePoint.
bool IsManualSlopeId(long lId)
{
    return lId == 4 || lId == 504 || lId == 8 || lId == 509;
}

// The task lines of the hinge and of the second point.
void GetSlopeLineKinds(const ObjectWizardModelC& oModel, int& nHinge, int& nSecond)
{
    // With the left line as reference the hinge is LINE_LftSlope and the second point
    // LINE_RgtSlope; with any other reference the two swap.
    const bool bLeftHinge = oModel.GetRefHingeLine() == ObjectWizardModelC::RHL_Left;
    nHinge = bLeftHinge ? ObjectWizardModelC::LINE_LftSlope : ObjectWizardModelC::LINE_RgtSlope;
    nSecond = bLeftHinge ? ObjectWizardModelC::LINE_RgtSlope : ObjectWizardModelC::LINE_LftSlope;
}

// The line's point at a distance, when it lies on the line itself.
GMP::RefCountPtrC<KRT::Compute3DResultC> ComputeOnLine(const KRT::StringlineC& oLine, const KRT::ValueC& oDistance,
                                                       double dOffset)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    if (!oLine.ComputePoint(oDistance, dOffset, 0.0, spResult) || !spResult || spResult->GetState() != KRT::EXT_None)
    {
        // A result whose state is not EXT_None is dropped like a failed computation, so callers
        // need to test only the pointer.
        spResult.Release();
    }
    return spResult;
}

GMP::RefCountPtrC<KRT::SectionNodeC> AsSectionNode(const GMP::RefCountPtrC<CrossSectionNodeC>& spNode)
{
    // The node is shared, not copied, and a null node stays null.
    return GMP::RefCountPtrC<KRT::SectionNodeC>(spNode.Get());
}

ElementIdentityC IdentityOf(const RoadStringlineC& oLine)
{
    // Id and source together identify a line; ShowSetoutErrors uses the pair to find the line's
    // node in the cross section.
    return ElementIdentityC(oLine.GetUniqueId(), oLine.GetSource());
}

short ReadExtendSlopesType(const RoadConfigModelC& oRoadConfig)
{
    // Callers distinguish three cases: 0 refuses a batter beyond its limits with an error code, 1
    // accepts it silently, and any other value accepts it with a warning.
    short nExtendSlope = RoadConfigModelC::SLOPEEXP_Yes_Warning;
    if (!oRoadConfig.GetItemVal(RoadConfigModelC::MI_nExtendSlopesType, nExtendSlope))
    {
        UTL_ASSERT_TEXT("poRoadConfigModel->GetItemVal(RoadConfigModelC::MI_nExtendSlopesType, nExtendSlope)");
    }
    return nExtendSlope;
}

KRT::ValueC SignedSlope(const KRT::ValueC& oSlope, const KRT::ValueC& oOffset, bool bAsAngle)
{
    KRT::ValueC oResult;
    // The sign is derived with the help of the offset. Ratio angles are passed with bAsAngle true;
    // degrees, gon and percent with false.
    ApplySlopeSign(oResult, oSlope, oOffset, bAsAngle);
    return oResult;
}

// The plan point of a section offset: a node's own point is its place in the section.
GMP::Point3DC PlanPointOf(const SetoutModelC& oModel, const KRT::ValueC& oOffset)
{
    const GMP::LineC oNormal = oModel.GetLine(MVI_ActLinNorCtl);
    if (oNormal.IsEmpty())
    {
        return GMP::Point3DC();
    }
    // Offsets count from the start of the normal line along its direction, so an offset of 5.0
    // gives the point 5.0 from that start.
    return KRT::ComputePolarPoint(GMP::Point3DC(oNormal.EvaluatePoint(0.0)), oNormal.GetDirection(), oOffset);
}

KRT::ValueC Tangent(const KRT::ValueC& oSlope)
{
    // Run over rise: callers multiply a height difference by it to get a horizontal distance. With
    // a ratio of 2, a rise of 3.0 gives a run of 6.0.
    return KRT::ValueC(SlopeAngleToRatio(oSlope));
}

// A height divided by the sine of the batter's angle: taken square to the batter.
KRT::ValueC SquareToBatter(const KRT::ValueC& oHeight, const KRT::ValueC& oAngle)
{
    // An invalid angle or a sine near zero returns the height unchanged, which also avoids a
    // division by zero.
    if (!oAngle.IsValid() || std::abs(std::sin(oAngle.GetDbl())) <= MIN_SINE)
    {
        return oHeight;
    }
    // The angle counts from the vertical. For a batter 2 across to 1 up the sine is 0.894, so 1.00
    // measured square to the batter becomes 1.118 measured vertically. The absolute value keeps
    // the sign of the height whichever way the batter falls.
    return oHeight / KRT::ValueC(std::abs(std::sin(oAngle.GetDbl())));
}

} // namespace

// What one run of ComputeActualValues has looked up, handed to its helpers. The raw pointers are
// not owned, and the helpers use them without a test because ComputeActualValues returns early
// when one is null. A const context still lets them write to the model.
struct SlopeSetoutMethodC::ContextS
{
    SetoutModelC* poModel = nullptr;
    ObjectWizardModelC* poObjectWizard = nullptr;
    RoadConfigModelC* poRoadConfig = nullptr;
    GMP::RefCountPtrC<CrossSectionC> spSection;
    RoadDesignS oDesign;
    long lMethodId = 0;
    // The chainage the point to stake is computed at.
    KRT::ChainageC oStakeChainage;
};

SlopeSetoutMethodC::SlopeSetoutMethodC()
{
    if (!SetModel(new SlopeModelC()))
    {
        UTL_ASSERT_TEXT("SlopeSetoutMethodC::SetModel(new SlopeModelC())");
    }
}

SlopeSetoutMethodC::~SlopeSetoutMethodC() = default;

void SlopeSetoutMethodC::Reset()
{
    // Invalid values mean that there is no batter: UpdatePlotData then draws none and
    // IsInsideHinge answers false.
    for (KRT::ValueC* poValue : {&m_oHingeOffset, &m_oHingeHeight, &m_oSecOffset, &m_oSecHeight, &m_oPlotOffset, &m_oPlotHeight})
    {
        poValue->SetInvalid();
    }
    // With both flags cleared, the next slope that does not fit raises its warning again.
    m_bExtensionWarned = false;
    m_bSlopeTypeWarned = false;
    RoadSetoutMethodI::Reset();
}

// ---- the stake line at the defined chainage -------------------------------------------

namespace
{
// The stake line's direction: square to the centreline, or at the skew to its tangent,
// which the surveyor chooses where the chainage falls on a change of direction.
bool ComputeStakeDirection(SetoutModelC& oModel, const KRT::Compute3DResultC& oResult, bool bReset, KRT::ValueC& oDirection)
{
    KRT::ValueC oTangent;
    // The skew counts only when both switches are on; otherwise the line is square to the
    // centreline and the tangent is taken afresh on each call.
    if (oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefOffAng))
    {
        if (bReset)
        {
            oTangent = oResult.GetDirection(KRT::ALN_Horizontal);
            // Stored before the dialog is used, because the surveyor's choice is read back from
            // this same item. Without a choice to make, the computed tangent stands.
            oModel.SetDouble(MVI_DefTngCtl, oTangent);
            if (!oTangent.IsValid())
            {
                return false;
            }
            SelectTangentDirectionMsgDlgC oChoice;
            if (oChoice.ComputeDirections())
            {
                oChoice.ChooseDirection();
                oTangent = oModel.GetDouble(MVI_DefTngCtl);
            }
        }
        else
        {
            // Without a reset the tangent stored earlier is used again, so the surveyor is not
            // asked twice for the same chainage.
            oTangent = oModel.GetDouble(MVI_DefTngCtl);
        }
        if (!oTangent.IsValid())
        {
            return false;
        }
        const KRT::ValueC oSkew = oModel.GetDouble(MVI_DefOffAngToCtl);
        // In degrees, a tangent of 90 and a skew of 60 give 30. A skew of -60 gives 150, and the
        // half turn added below makes it 330. Both then run to the same side of the centreline as
        // the square direction, which is 0 here; without the half turn a negative skew would point
        // to the other side.
        oDirection = oTangent - oSkew;
        if (oSkew < KRT::ValueC(0.0))
        {
            oDirection += std::numbers::pi;
        }
    }
    else
    {
        oTangent = oResult.GetDirection(KRT::ALN_Horizontal);
        oModel.SetDouble(MVI_DefTngCtl, oTangent);
        if (!oTangent.IsValid())
        {
            return false;
        }
        // The same result as a skew of a quarter turn in the branch above.
        oDirection = oTangent - KRT::ValueC(std::numbers::pi / 2.0);
    }
    oDirection = KRT::NormalizeDirection(oDirection);
    // ComputeStakePoint reads this direction later to lay offsets along a skewed line.
    oModel.SetDouble(MVI_DefDirStk, oDirection);
    return true;
}

// Whether a line crosses the stake line where it is defined; else its name goes into
// the error text.
bool CrossesStakeLine(SetoutModelC& oModel, RoadStringlineC& oLine, const GMP::LineC& oStakeLine, bool bHeightToo,
                      int nErrorText)
{
    GMP::RefCountPtrC<CrossSectionNodeC> spNode;
    oLine.GetStationInfo(oStakeLine, spNode, false);
    if (!IsLineUndefined(AsSectionNode(spNode), bHeightToo))
    {
        return true;
    }
    // Only a miss writes the error item; a line that crosses leaves it as it was.
    oModel.SetStr(nErrorText, oLine.GetName());
    return false;
}
} // namespace

// Works from the centreline outwards: point at the chainage, stake direction, stake line, design
// shifts, then the task's lines, each of which must cross the stake line. The first failure among
// the early steps returns at once, while missed crossings are collected so that all their names
// can be reported. The defined point is reset only after everything has succeeded.
long SlopeSetoutMethodC::OnChainageChanged(bool bReset)
{
    SetoutModelC* poModel = GetSetoutModel();
    const RoadConfigModelC* poRoadConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    const ObjectWizardModelC* poObjectWizard = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    RoadDesignS oDesign;
    if (poRoadConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_NO_COLLABORATOR;
    }
    // Fills oDesign. The code below uses the setout model, the wizard model and the centreline
    // without testing them and relies on this call having succeeded.
    if (!StartChainageChange(bReset, poObjectWizard, oDesign))
    {
        return RC_NO_COLLABORATOR;
    }
    const KRT::ChainageC oChainage = poModel->GetChainage(MVI_DefSta);
    KRT::ValueC oDistance;
    if (!oDesign.poCentreline->GetDistance(oChainage, oDistance))
    {
        return RC_NOT_COMPUTABLE;
    }
    const GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint = ComputeOnLine(*oDesign.poCentreline, oDistance, 0.0);
    KRT::ValueC oDirection;
    if (!spPoint || !ComputeStakeDirection(*poModel, *spPoint, bReset, oDirection))
    {
        return RC_NOT_COMPUTABLE;
    }
    GMP::LineC oStakeLine;
    // The validity test has to come first, since the direction is read as a plain number in the
    // same condition.
    if (!oDirection.IsValid() ||
        oStakeLine.Create(spPoint->GetBasePt(), oDirection.GetDbl(), STAKE_LINE_LENGTH) != GMP::GMP_S_OK)
    {
        return RC_NOT_COMPUTABLE;
    }
    const bool bShifts = ComputeShifts(oChainage);
    WarnOnce(bShifts);
    GMP::Point3DC oShifted;
    if (bShifts)
    {
        oShifted = KRT::ComputePolarPoint(spPoint->GetBasePt(), oDirection, poModel->GetDouble(MVI_DesHosShf));
        // Only the plan position is kept; the height of the centreline point is dropped.
        oShifted.SetZ(0.0);
    }
    // Without shifts a default point is stored, so the shifted point of an earlier chainage does
    // not remain.
    poModel->SetPoint(MVI_DefPntCtl, oShifted);

    const long lId = GetActiveMethodId();
    const bool bManual = IsManualSlopeId(lId);
    GMP::RefCountPtrC<KRT::StringlineC> spHinge;
    GMP::RefCountPtrC<KRT::StringlineC> spSecond;
    // Stays null for the manual ids. It is dereferenced only where bManualSlope is false, which
    // leaves the design ids, and for those a null pointer has already ended the method.
    RoadStringlineC* poSecond = nullptr;
    if (IsDesignSlopeId(lId))
    {
        int nHinge = 0;
        int nSecond = 0;
        GetSlopeLineKinds(*poObjectWizard, nHinge, nSecond);
        poObjectWizard->GetSelectedStringline(spHinge, nHinge);
        poObjectWizard->GetSelectedStringline(spSecond, nSecond);
        poSecond = dynamic_cast<RoadStringlineC*>(spSecond.Get());
        if (poSecond == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return RC_NO_COLLABORATOR;
        }
    }
    else if (bManual)
    {
        poObjectWizard->GetSelectedStringline(spHinge, ObjectWizardModelC::LINE_Mid);
    }
    auto* poHinge = dynamic_cast<RoadStringlineC*>(spHinge.Get());
    // An id of neither family leaves spHinge empty and ends here as well, because a cast of a null
    // pointer gives null.
    if (poHinge == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_NO_COLLABORATOR;
    }

    const long lHingeType = poModel->GetLong(MVI_SlpHngTyp);
    // MVI_SlpMan turns a design task into a manual one: the second line must still be selected,
    // but need not cross the stake line.
    const bool bManualSlope = bManual || poModel->GetBool(MVI_SlpMan);
    // An absolute hinge height of the surveyor's needs no height of the line.
    const bool bHingeHeightToo = !(bManual && lHingeType == SetoutSlopeDataC::SLOPEHT_ABSOLUTE && poModel->GetBool(MVI_ApplyDefHng));
    bool bCrossed = CrossesStakeLine(*poModel, *poHinge, oStakeLine, bHingeHeightToo, MVI_ErrTxt1);
    if (!bManualSlope)
    {
        // The call stands to the left of the && so that it runs even when the hinge line was
        // missed; otherwise the second name would not reach its error text.
        bCrossed = CrossesStakeLine(*poModel, *poSecond, oStakeLine, true, MVI_ErrTxt2) && bCrossed;
    }
    else if (lHingeType == SetoutSlopeDataC::SLOPEHT_RELATIVE_SELECTED_SLOPE)
    {
        // With this hinge type ComputeManualHinge interpolates the hinge height between these two
        // lines, so both need a height at the stake line. A line that is not selected is passed
        // over here.
        const std::pair<int, int> aoCrossSlopeLines[] = {{ObjectWizardModelC::LINE_LftXSlope, MVI_ErrTxt2},
                                                          {ObjectWizardModelC::LINE_RgtXSlope, MVI_ErrTxt3}};
        for (const auto& [nKind, nErrorText] : aoCrossSlopeLines)
        {
            GMP::RefCountPtrC<KRT::StringlineC> spLine;
            poObjectWizard->GetSelectedStringline(spLine, nKind);
            if (auto* poLine = dynamic_cast<RoadStringlineC*>(spLine.Get()))
            {
                bCrossed = CrossesStakeLine(*poModel, *poLine, oStakeLine, true, nErrorText) && bCrossed;
            }
        }
    }
    if (!bCrossed)
    {
        return RC_LINE_MISSING;
    }
    // The defined point follows the measured position: the next computation writes it.
    for (const int nId : {MVI_DefEst, MVI_DefNor, MVI_DefHgt})
    {
        poModel->ResetItem(nId);
        // Notified after each reset, so a listener finds the item already cleared.
        poModel->GetNotifier().Notify(nId, 0);
    }
    return CV_OK;
}

void SlopeSetoutMethodC::OnCommand(long lCommandId, long lParameter)
{
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lId = GetActiveMethodId();
    // Checked before the base class sees the command, since the check may replace it.
    if (lCommandId == CMD_RECOMPUTE && (lId == 4 || lId == 8))
    {
        if (ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // A skewed stake line needs a defined chainage to stand on.
        const KRT::ValueC oSkewFromSquare = (poModel->GetDouble(MVI_DefOffAngToCtl) - KRT::ValueC(std::numbers::pi / 2.0)).Abs();
        // The tolerance lets a skew that is square apart from rounding pass without a chainage:
        // exactly a quarter turn gives a difference of 0.0 and no message.
        if (poModel->GetBool(MVI_ApplyDefOff) && poModel->GetBool(MVI_ApplyDefOffAng) &&
            !poModel->GetChainage(MVI_DefSta).IsChainageValid() && oSkewFromSquare > KRT::ValueC(SKEW_TOLERANCE))
        {
            GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_SKEW_WITHOUT_CHAINAGE);
            // The base class now clears the results instead of computing them, and the block after
            // the base call is skipped, because the command is no longer CMD_RECOMPUTE.
            lCommandId = CMD_RESET_RESULTS;
        }
    }
    RoadSetoutMethodI::OnCommand(lCommandId, lParameter);
    // A manual batter's second point comes from the measured point itself: nothing is
    // left to compare against it.
    if (lCommandId == CMD_RECOMPUTE && (IsManualSlopeId(lId) || poModel->GetBool(MVI_SlpMan)))
    {
        // Has to follow the base call: ComputeManualHinge and ComputeRelativeValues fill these
        // values, so clearing them earlier would be undone. With the second point invalid,
        // UpdatePlotData adds no batter edge afterwards.
        m_oSecOffset.SetInvalid();
        m_oSecHeight.SetInvalid();
        poModel->ResetItem(MVI_ActHosPnt2nd);
        poModel->ResetItem(MVI_ActVosPnt2nd);
    }
}

void SlopeSetoutMethodC::ShowSetoutErrors()
{
    SetoutModelC* poModel = GetSetoutModel();
    const GMP::RefCountPtrC<CrossSectionC> spSection = poModel == nullptr ? GMP::RefCountPtrC<CrossSectionC>()
                                                                          : poModel->GetSelectedCrossSection();
    const ObjectWizardModelC* poObjectWizard = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (!spSection || poObjectWizard == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Cleared first, so that a line reported for an earlier position or chainage does not stay in
    // the message.
    for (const int nId : {MVI_ErrTxt1, MVI_ErrTxt2, MVI_ErrTxt3})
    {
        poModel->ResetItem(nId);
    }
    // A line is missing when the section has no single node with its identity, or when that node
    // lacks the offset or, if asked for, the height.
    const auto IsMissing = [&spSection](const RoadStringlineC& oLine, bool bHeightToo) {
        const GMP::RefCountPtrC<KRT::SectionNodeC> spNode = FindSingleNode(*spSection, IdentityOf(oLine));
        return !spNode || IsLineUndefined(spNode, bHeightToo);
    };
    const long lId = GetActiveMethodId();
    // A design task needs offset and height of both lines, because together they define the
    // batter. With MVI_SlpMan set, no line is tested here.
    if (IsDesignSlopeId(lId) && !poModel->GetBool(MVI_SlpMan))
    {
        const RoadStringlineC* poHinge = poObjectWizard->GetRefStringline();
        const RoadStringlineC* poSecond = poObjectWizard->GetOtherSideStringline();
        if (poHinge == nullptr || poSecond == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        if (IsMissing(*poHinge, true))
        {
            poModel->SetStr(MVI_ErrTxt1, poHinge->GetName());
        }
        if (IsMissing(*poSecond, true))
        {
            poModel->SetStr(MVI_ErrTxt2, poSecond->GetName());
        }
    }
    else if (IsManualSlopeId(lId))
    {
        RoadDesignS oDesign;
        // The line's height matters only when the defined hinge is given relative to it; in the
        // other cases its offset is enough.
        const bool bHeightToo = poModel->GetBool(MVI_ApplyDefHng) &&
                                poModel->GetLong(MVI_SlpHngTyp) == SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_LINE;
        if (GetRoadDesign(poObjectWizard, oDesign) && IsMissing(*oDesign.poCentreline, bHeightToo))
        {
            poModel->SetStr(MVI_ErrTxt1, oDesign.poCentreline->GetName());
        }
    }
    // Called after the texts are set, so the base class works with the names of this position.
    RoadSetoutMethodI::ShowSetoutErrors();
}

GMP::RefCountPtrC<CrossSectionC> SlopeSetoutMethodC::GetPlotSection() const
{
    const SetoutModelC* poModel = GetSetoutModel();
    GMP::RefCountPtrC<CrossSectionC> spSection;
    if (poModel != nullptr)
    {
        spSection = poModel->GetSelectedCrossSection();
    }
    if (!spSection)
    {
        // Null is still returned after the assertion; UpdatePlotData then leaves without drawing
        // and without calling the base class.
        UTL_ASSERT_TEXT("false");
    }
    return spSection;
}

void SlopeSetoutMethodC::AddBatterEdge(CrossSectionC& oSection, const KRT::ValueC& oFromOffset,
                                       const KRT::ValueC& oFromHeight, const KRT::ValueC& oToOffset,
                                       const KRT::ValueC& oToHeight, bool bExtended)
{
    // The new edge goes straight into a counted pointer, so nothing here has to delete it.
    oSection.AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
        new CrossSectionEdgeC(oFromOffset, oFromHeight, oToOffset, oToHeight, bExtended ? EDGE_KIND_EXTENDED : EDGE_KIND_BATTER,
                              bExtended ? EDGE_FLAGS_EXTENDED : 0, GMP::GetUndefinedDouble())));
}

void SlopeSetoutMethodC::UpdatePlotData()
{
    const GMP::RefCountPtrC<CrossSectionC> spSection = GetPlotSection();
    if (!spSection)
    {
        return;
    }
    const SetoutModelC& oModel = *GetSetoutModel();
    // All four values are needed. OnCommand invalidates the second point of a manual batter, and
    // then neither the batter nor its extension is added.
    if (m_oHingeOffset.IsValid() && m_oHingeHeight.IsValid() && m_oSecOffset.IsValid() && m_oSecHeight.IsValid())
    {
        AddBatterEdge(*spSection, m_oHingeOffset, m_oHingeHeight, m_oSecOffset, m_oSecHeight);
        // Beyond the second point the batter is drawn on to the measured offset.
        const KRT::ValueC oOffset = oModel.GetDouble(MVI_ActHosPntCtl);
        // True when the measured offset lies beyond the second point in the batter's direction.
        // Towards larger offsets with the second point at 12, a measured 15 qualifies and 10 does
        // not; towards smaller ones with -12, a measured -15 qualifies.
        if ((oModel.GetLong(MVI_DefSlpDir) == SLOPE_DIRECTION_LARGER) == (oOffset > m_oSecOffset))
        {
            // The end height is the batter's own height at the measured offset: a point at 101.0
            // that lies 0.4 above the batter gives 100.6.
            AddBatterEdge(*spSection, m_oSecOffset, m_oSecHeight, oOffset,
                          oModel.GetDouble(MVI_ActHgt) - oModel.GetDouble(MVI_ActVosPntSlp), true);
        }
    }
    RoadSetoutMethodI::UpdatePlotData();
}

// ---- the checks of a measured point against the batter ----------------------------------

bool SlopeSetoutMethodC::IsInsideHinge() const
{
    const SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Without a hinge or a measured offset nothing lies inside the hinge.
    const KRT::ValueC oOffset = poModel->GetDouble(MVI_ActHosPntCtl);
    if (!oOffset.IsValid() || !m_oHingeOffset.IsValid())
    {
        return false;
    }
    // Inside means on the side of the hinge away from the batter. With the hinge at 5.0 and the
    // batter running towards larger offsets, a measured 4.0 is inside and 6.0 is not.
    return (poModel->GetLong(MVI_DefSlpDir) == SLOPE_DIRECTION_LARGER) != (oOffset > m_oHingeOffset);
}

// Compares the type of the batter, cut or fill, with the side of the hinge height on which the
// measured point lies: a cut expects the point above the hinge, a fill below it. Besides its
// result it maintains m_bSlopeTypeWarned, which ComputeActualValues reads afterwards.
long SlopeSetoutMethodC::CheckSlopeType()
{
    const RoadConfigModelC* poRoadConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    const SetoutModelC* poModel = GetSetoutModel();
    if (poRoadConfig == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_NO_COLLABORATOR;
    }
    const short nExtendSlope = ReadExtendSlopesType(*poRoadConfig);
    // With setting 1 nothing is checked, and without a hinge height there is nothing to compare
    // with.
    if (nExtendSlope == 1 || !m_oHingeHeight.IsValid())
    {
        return CV_OK;
    }
    bool bCut = true;
    if (IsDesignSlopeId(GetActiveMethodId()))
    {
        // A batter that rises from the hinge to the second point is a cut.
        bCut = m_oSecHeight > m_oHingeHeight;
    }
    else
    {
        const bool bCutDefined = poModel->GetBool(MVI_ApplyDefRatSlpCut);
        const bool bFillDefined = poModel->GetBool(MVI_ApplyDefRatSlpFil);
        // With both slopes defined there is one to fit either side of the hinge. With only one,
        // that one decides the type; with neither, the batter counts as cut.
        if (bCutDefined && bFillDefined)
        {
            return CV_OK;
        }
        bCut = !bFillDefined;
    }
    const bool bAbove = poModel->GetDouble(MVI_ActHgt) > m_oHingeHeight;
    // A cut with its hinge at 100.0 matches a point at 101.0 but not one at 99.0. A match also
    // re-arms the warning for the next mismatch.
    if (bCut == bAbove)
    {
        m_bSlopeTypeWarned = false;
        return CV_OK;
    }
    if (nExtendSlope == 0)
    {
        return bCut ? RC_CUT_BELOW_HINGE : RC_FILL_ABOVE_HINGE;
    }
    // Shown once per run of mismatches, not at each position; the result stays CV_OK, so the
    // values are kept.
    if (!m_bSlopeTypeWarned)
    {
        m_bSlopeTypeWarned = true;
        ShowMessage(bCut ? MSG_CUT_BELOW : MSG_FILL_ABOVE, bCut ? TOK_CUT_BELOW : TOK_FILL_ABOVE, BUTTONS_OK, 1);
    }
    return CV_OK;
}

long SlopeSetoutMethodC::CheckSlopeExtension()
{
    const RoadConfigModelC* poRoadConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_NO_COLLABORATOR;
    }
    const short nExtendSlope = ReadExtendSlopesType(*poRoadConfig);
    if (nExtendSlope == 1)
    {
        return CV_OK;
    }
    if (!IsInsideHinge())
    {
        // Besides re-arming the warning, this tells ComputeActualValues that the point is no
        // longer inside the hinge, so the slope distance keeps its positive sign.
        m_bExtensionWarned = false;
        return CV_OK;
    }
    if (nExtendSlope == 0)
    {
        return RC_INSIDE_HINGE;
    }
    // While positions are tracked the warning comes once per crossing of the hinge.
    if (!(m_bExtensionWarned && GetRoadModelFlag()))
    {
        m_bExtensionWarned = true;
        ShowMessage(MSG_INSIDE_HINGE, TOK_INSIDE_HINGE, BUTTONS_OK, 1);
    }
    return CV_OK;
}

// Takes the line from the hinge to the measured point as the new slope. It uses the hinge members
// as the last computation left them, so a position has to be computed first.
void SlopeSetoutMethodC::TakeCurrentSlope()
{
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oOffset = poModel->GetDouble(MVI_ActHosPntCtl);
    poModel->SetLong(MVI_DefSlpDir, m_oHingeOffset < oOffset ? SLOPE_DIRECTION_LARGER : 0);
    // The measured height is put together from the control height and the height difference to it.
    // The two closing zeros stand where a measured point would go; only the angle of the line is
    // read here.
    const SectionLineC oToPoint(m_oHingeOffset, m_oHingeHeight, oOffset,
                                poModel->GetDouble(MVI_ActHgtCtl) + poModel->GetDouble(MVI_ActVosPntCtl), 0.0, 0.0);
    const KRT::ValueC oSlope = oToPoint.GetRatioAngle();
    poModel->SetDouble(MVI_ActRatSlpDsg, oSlope);
    // A point above the hinge defines the cut slope, any other the fill slope: with the hinge at
    // 100.0, a point at 103.0 sets cut and one at 98.0 sets fill.
    poModel->SetDouble(m_oHingeHeight < poModel->GetDouble(MVI_ActHgt) ? MVI_DefRatSlpCut : MVI_DefRatSlpFil, oSlope);
}

bool SlopeSetoutMethodC::ComputeStakePoint(const KRT::StringlineC* poLine, const KRT::ChainageC& oChainage,
                                           const KRT::ValueC& oOffset, KRT::ValueC& oEasting, KRT::ValueC& oNorthing) const
{
    // Invalidated before anything can fail, so each failing path leaves invalid coordinates.
    // StakeAt depends on this, as it ignores the return value.
    oEasting.SetInvalid();
    oNorthing.SetInvalid();
    const SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr || ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    KRT::ValueC oDistance;
    if (poLine == nullptr || !oChainage.IsChainageValid() || !oOffset.IsValid() || !poLine->GetDistance(oChainage, oDistance))
    {
        return false;
    }
    const long lId = GetActiveMethodId();
    GMP::Point3DC oPoint;
    if (poModel->GetBool(MVI_ApplyDefOff) && poModel->GetBool(MVI_ApplyDefOffAng) && (lId == 4 || lId == 8))
    {
        // The offset runs along the skewed stake line.
        const GMP::RefCountPtrC<KRT::Compute3DResultC> spBase = ComputeOnLine(*poLine, oDistance, 0.0);
        // The direction that ComputeStakeDirection stored when the chainage was set.
        const KRT::ValueC oDirection = poModel->GetDouble(MVI_DefDirStk);
        if (!spBase || !oDirection.IsValid())
        {
            return false;
        }
        oPoint = KRT::ComputePolarPoint(spBase->GetBasePt(), oDirection, oOffset);
    }
    else
    {
        // Without a skew the line computes the point at the offset itself.
        const GMP::RefCountPtrC<KRT::Compute3DResultC> spPoint = ComputeOnLine(*poLine, oDistance, oOffset.GetDbl());
        if (!spPoint)
        {
            return false;
        }
        oPoint = spPoint->GetPoint();
    }
    oEasting = oPoint.GetX();
    oNorthing = oPoint.GetY();
    return true;
}

// ---- the position: hinge, batter, catch point and the point to stake --------------------

void SlopeSetoutMethodC::ComputeActualValues()
{
    ContextS oContext;
    oContext.poModel = GetSetoutModel();
    oContext.poObjectWizard = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    oContext.poRoadConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (oContext.poModel != nullptr)
    {
        oContext.spSection = oContext.poModel->GetSelectedCrossSection();
    }
    // Nothing has been written yet at this point, so a missing object leaves the members and the
    // model untouched.
    if (oContext.poModel == nullptr || oContext.poObjectWizard == nullptr || oContext.poRoadConfig == nullptr ||
        !oContext.spSection || !GetRoadDesign(oContext.poObjectWizard, oContext.oDesign))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetoutModelC& oModel = *oContext.poModel;
    oContext.lMethodId = GetActiveMethodId();
    ElementIdentityC oIdHng;
    ElementIdentityC oIdSec;
    const bool bDesignSlope = IsDesignSlopeId(oContext.lMethodId);
    if (bDesignSlope)
    {
        int nHinge = 0;
        int nSecond = 0;
        GetSlopeLineKinds(*oContext.poObjectWizard, nHinge, nSecond);
        oIdHng = oContext.poObjectWizard->GetSelectedLineId(nHinge);
        oIdSec = oContext.poObjectWizard->GetSelectedLineId(nSecond);
        // Asserts only when neither line is selected. The computation goes on, with no node found
        // for a line that is not there.
        if (!oIdHng.IsValid() && !oIdSec.IsValid())
        {
            UTL_ASSERT_TEXT("oIdHng.IsValid() || oIdSec.IsValid()");
        }
    }
    else if (IsManualSlopeId(oContext.lMethodId))
    {
        oIdHng = oContext.poObjectWizard->GetSelectedLineId(ObjectWizardModelC::LINE_Mid);
        if (!oIdHng.IsValid())
        {
            UTL_ASSERT_TEXT("oIdHng.IsValid()");
        }
    }
    if (!bDesignSlope || oModel.GetBool(MVI_SlpMan))
    {
        // On failure the method ends here, and the model keeps the values it had.
        if (!ComputeManualHinge(oContext, oIdHng))
        {
            return;
        }
    }
    else
    {
        ComputeDesignHinge(oContext, oIdHng, oIdSec);
    }
    // The first four values define the batter, the last two the measured point. The distances of
    // this object run from the measured point to the batter, which is why ComputeRelativeValues
    // negates them.
    const SectionLineC oBatter(m_oHingeOffset, m_oHingeHeight, m_oSecOffset, m_oSecHeight,
                               oModel.GetDouble(MVI_ActHosPntCtl), oModel.GetDouble(MVI_ActHgt));
    ComputeBatterValues(oContext, oBatter);
    const KRT::ChainageC oDefined = oModel.GetChainage(MVI_DefSta);
    // A chainage defined by the surveyor takes precedence over the one measured.
    oContext.oStakeChainage = oDefined.IsChainageValid() ? oDefined : oModel.GetChainage(MVI_ActSta);
    const KRT::ValueC oRail = ComputePointToStake(oContext, oBatter);
    ComputeRelativeValues(oContext, oBatter, oRail);
    // Only a refused slope type comes here; a mismatch that is merely warned about returns CV_OK
    // and keeps its values.
    if (CheckSlopeType() != CV_OK)
    {
        for (const int nId : {MVI_DelHosPntStk, MVI_ActHosPntSlp, MVI_ActHosCatPnt})
        {
            oModel.ResetItem(nId);
        }
    }
    if (CheckSlopeExtension() != CV_OK)
    {
        for (const int nId : {MVI_DelVosPntStk, MVI_BulCutFil, MVI_ActVosPntSlp, MVI_ActVosPntSlpRai, MVI_ActSlpDstPntHng})
        {
            oModel.ResetItem(nId);
        }
        // The flag is set by CheckSlopeType in its warning branch, so that check has to run before
        // this line.
        if (m_bSlopeTypeWarned)
        {
            oModel.ResetItem(MVI_ActSosPnt);
        }
    }
    else if (m_bExtensionWarned)
    {
        // Inside the hinge the distance runs back over it.
        oModel.SetDouble(MVI_ActSlpDstPntHng, -oModel.GetDouble(MVI_ActSlpDstPntHng));
    }
}

// Finds the line's node, takes the hinge height as the hinge type prescribes, adds the defined
// offset and the design shifts, and then lays the second point on the batter at the measured
// height. It returns false only when the hinge line cannot be obtained; a node that is missing
// leaves invalid values instead.
bool SlopeSetoutMethodC::ComputeManualHinge(const ContextS& oContext, const ElementIdentityC& oIdHng)
{
    SetoutModelC& oModel = *oContext.poModel;
    KRT::ValueC oNodeOffset;
    KRT::ValueC oNodeHeight;
    const long lHingeType = oModel.GetLong(MVI_SlpHngTyp);
    const bool bDefinedHinge = oModel.GetBool(MVI_ApplyDefHng);
    const GMP::RefCountPtrC<KRT::SectionNodeC> spNode = FindSingleNode(*oContext.spSection, oIdHng);
    // The caller supplies the counted pointer, which holds the line while the returned raw pointer
    // is in use.
    const auto GetHingeLine = [&oContext, &oIdHng](GMP::RefCountPtrC<KRT::StringlineC>& spLine) {
        spLine = oContext.oDesign.poLayer->GetStringline(oIdHng);
        return dynamic_cast<const RoadStringlineC*>(spLine.Get());
    };
    if (lHingeType == SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_DTM && bDefinedHinge)
    {
        GMP::RefCountPtrC<KRT::StringlineC> spLine;
        const RoadStringlineC* poLine = GetHingeLine(spLine);
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        // Only the offset of the line is needed, because the height comes from the DTM at that
        // place.
        if (spNode && !IsLineUndefinedForStringline(spNode, poLine, false))
        {
            KRT::DtmHeightResultC oResult;
            ComputeDtmHeight(PlanPointOf(oModel, spNode->GetOffset()), oResult, oContext.poObjectWizard->GetSelectedDTMIndex());
            oNodeOffset = spNode->GetOffset();
            oNodeHeight = oResult.GetHeight();
            // Outside the DTM the surveyor hears it once, until a height is found again.
            if (!oNodeHeight.IsValid() && !oModel.IsOutsideDtmWarned())
            {
                ShowMessage(MSG_OUTSIDE_DTM, TOK_OUTSIDE_DTM, BUTTONS_OK, 0);
            }
            oModel.SetOutsideDtmWarned(!oNodeHeight.IsValid());
        }
    }
    else if (lHingeType == SetoutSlopeDataC::SLOPEHT_RELATIVE_SELECTED_SLOPE && bDefinedHinge)
    {
        if (spNode && !IsLineUndefined(spNode, false) && spNode->GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None)
        {
            oNodeOffset = spNode->GetOffset();
        }
        // The hinge takes its height from the cross slope between the two lines.
        KRT::ValueC aoOffsets[2];
        KRT::ValueC aoHeights[2];
        const int anKinds[] = {ObjectWizardModelC::LINE_LftXSlope, ObjectWizardModelC::LINE_RgtXSlope};
        for (int i = 0; i < 2; ++i)
        {
            const GMP::RefCountPtrC<KRT::SectionNodeC> spSide =
                FindSingleNode(*oContext.spSection, oContext.poObjectWizard->GetSelectedLineId(anKinds[i]));
            if (spSide && !IsLineUndefined(spSide, true))
            {
                GetNodeValues(spSide.Get(), aoOffsets[i], aoHeights[i]);
            }
        }
        // The distance from the first cross slope line to the hinge. With lines at -4.0 (height
        // 100.0) and 4.0 (height 100.4), a node at 0.0 and a defined offset of 2.0, it is 6.0 and
        // the hinge height becomes 100.3.
        const KRT::ValueC oAlong = oNodeOffset + oModel.GetDouble(MVI_DefHngAbsOff) - aoOffsets[0];
        GMP::LineC oCrossSlope;
        GMP::Point3DC oAtHinge;
        // The first offset has no test of its own because oAlong is built from it. When a value is
        // missing, the node height stays invalid.
        if (oAlong.IsValid() && aoOffsets[1].IsValid() && aoHeights[0].IsValid() && aoHeights[1].IsValid() &&
            oCrossSlope.Create(GMP::Point3DC(aoOffsets[0].GetDbl(), aoHeights[0].GetDbl()),
                               GMP::Point3DC(aoOffsets[1].GetDbl(), aoHeights[1].GetDbl())) == GMP::GMP_S_OK &&
            oCrossSlope.ComputePointAlongCurve(oAlong.GetDbl(), 0.0, oAtHinge, GMP::CurveC::eProjAlongX,
                                               GMP::CurveC::eExtendEmbedded) == GMP::GMP_S_OK)
        {
            oNodeHeight = oAtHinge.GetY();
        }
    }
    else if (spNode)
    {
        // A defined absolute hinge brings its own height, so the line then has to supply only its
        // offset.
        const bool bHeightToo = lHingeType != SetoutSlopeDataC::SLOPEHT_ABSOLUTE || !bDefinedHinge;
        GMP::RefCountPtrC<KRT::StringlineC> spLine;
        const RoadStringlineC* poLine = GetHingeLine(spLine);
        if (poLine == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (!IsLineUndefinedForStringline(spNode, poLine, bHeightToo))
        {
            oNodeOffset = spNode->GetOffset();
            if (bHeightToo)
            {
                oNodeHeight = spNode->GetHeight();
            }
        }
    }

    // Without a defined hinge the node itself is the hinge, and only the design shifts are added
    // to it.
    m_oHingeOffset = oNodeOffset;
    m_oHingeHeight = oNodeHeight;
    if (bDefinedHinge)
    {
        const KRT::ValueC oDefinedOffset = oModel.GetDouble(MVI_DefHngAbsOff);
        // The offset is relative to the line in the first four types: a node at 5.0 and a defined
        // 0.5 give 5.5. An absolute height replaces the node's height; a relative one is added to
        // it, so 0.3 on 100.2 gives 100.5.
        switch (lHingeType)
        {
        case SetoutSlopeDataC::SLOPEHT_ABSOLUTE:
            m_oHingeOffset = oDefinedOffset + oNodeOffset;
            m_oHingeHeight = oModel.GetDouble(MVI_DefHngAbsHgt);
            break;
        case SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_LINE:
        case SetoutSlopeDataC::SLOPEHT_RELATIVE_TO_DTM:
        case SetoutSlopeDataC::SLOPEHT_RELATIVE_SELECTED_SLOPE:
            m_oHingeOffset = oDefinedOffset + oNodeOffset;
            m_oHingeHeight = oModel.GetDouble(MVI_DefHngRelHgt) + oNodeHeight;
            break;
        // The hinge stays at the node's values.
        case SetoutSlopeDataC::SLOPEHT_HOLDHINGE: break;
        default: UTL_ASSERT_TEXT("false"); break;
        }
    }
    // Applied after the hinge type, so an absolute hinge is shifted as well.
    m_oHingeOffset += oModel.GetDouble(MVI_DesHosShf);
    m_oHingeHeight += oModel.GetDouble(MVI_DesVosShf);

    // Without a measured height the batter still gets a direction: 2 m above the hinge.
    const KRT::ValueC oMeasuredHeight = oModel.GetDouble(MVI_ActHgt);
    const KRT::ValueC oRise = oMeasuredHeight.IsValid() && m_oHingeHeight.IsValid() ? oMeasuredHeight - m_oHingeHeight
                                                                                     : KRT::ValueC(2.0);
    bool bAbove = oRise >= KRT::ValueC(0.0);
    // Inside the hinge an extended batter runs back over it: the other slope applies.
    if (ReadExtendSlopesType(*oContext.poRoadConfig) != 0 && IsInsideHinge())
    {
        bAbove = !bAbove;
    }
    // With both slopes defined the position decides. With only one, that slope applies above and
    // below the hinge, and with neither the cut item is read.
    const bool bCut = (bAbove && oModel.GetBool(MVI_ApplyDefRatSlpCut)) || !oModel.GetBool(MVI_ApplyDefRatSlpFil);
    const KRT::ValueC oSlope = oModel.GetDouble(bCut ? MVI_DefRatSlpCut : MVI_DefRatSlpFil);
    KRT::ValueC oRun = oRise * Tangent(oSlope);
    const long lDirection = oModel.GetLong(MVI_DefSlpDir);
    // Turns the run in the batter's direction. With ratio 2 towards larger offsets, a cut rising
    // 3.0 runs +6.0 and stays; a fill dropping 3.0 gives -6.0 and is turned to +6.0. Towards
    // smaller offsets it is the cut that has to be turned.
    if ((lDirection == 0 && bCut) || (lDirection == SLOPE_DIRECTION_LARGER && !bCut))
    {
        oRun = -oRun;
    }
    m_oSecOffset = m_oHingeOffset + oRun;
    m_oSecHeight = m_oHingeHeight + oRise;
    // OnCommand leaves these copies alone when it invalidates the second point.
    m_oPlotOffset = m_oSecOffset;
    m_oPlotHeight = m_oSecHeight;
    oModel.SetDouble(MVI_ActRatSlp, oSlope);
    oModel.SetDouble(MVI_DesHosStlCtl, m_oHingeOffset);
    // Stored relative to the control height, whereas m_oHingeHeight is absolute.
    oModel.SetDouble(MVI_DesVosStlCtl, m_oHingeHeight - oModel.GetDouble(MVI_ActHgtCtl));
    // Towards larger offsets a cut is 0 and a fill 2; in the other direction they are 1 and 3.
    oModel.SetLong(MVI_ActSlpTyp, lDirection != 0 ? (bCut ? 0 : 2) : (bCut ? 1 : 3));
    return true;
}

// Takes both ends of the batter from the section nodes and works on local values until shifts and
// reference are applied, then publishes the hinge to the model and both points to the members.
void SlopeSetoutMethodC::ComputeDesignHinge(const ContextS& oContext, const ElementIdentityC& oIdHng,
                                            const ElementIdentityC& oIdSec)
{
    SetoutModelC& oModel = *oContext.poModel;
    KRT::ValueC oHingeOffset;
    KRT::ValueC oHingeHeight;
    KRT::ValueC oSecOffset;
    KRT::ValueC oSecHeight;
    // The raw pointer is used only within this statement, while the temporary reference to the
    // node still exists.
    GetNodeValues(FindSingleNode(*oContext.spSection, oIdHng).Get(), oHingeOffset, oHingeHeight);
    GetNodeValues(FindSingleNode(*oContext.spSection, oIdSec).Get(), oSecOffset, oSecHeight);
    // Both lines move by the same design shift.
    const KRT::ValueC oShiftH = oModel.GetDouble(MVI_DesHosShf);
    const KRT::ValueC oShiftV = oModel.GetDouble(MVI_DesVosShf);
    oHingeOffset += oShiftH;
    oHingeHeight += oShiftV;
    oSecOffset += oShiftH;
    oSecHeight += oShiftV;
    // The hinge moves to where the batter meets the shifted reference line.
    ApplyReferenceShift(oModel, oHingeOffset, oHingeHeight, oSecOffset, oSecHeight);
    oModel.SetDouble(MVI_DesHosStlCtl, oHingeOffset);
    oModel.SetDouble(MVI_DesVosStlCtl, oHingeHeight - KRT::ValueC(oModel.GetPoint(MVI_ActPntCtl).GetZ()));
    oModel.SetDouble(MVI_DesHgtStl, oHingeHeight);
    // The defined hinge shows the design hinge as an absolute height.
    oModel.SetDouble(MVI_DefHngAbsOff, 0.0);
    oModel.SetDouble(MVI_DefHngAbsHgt, oHingeHeight);
    oModel.SetDouble(MVI_DefHngRelHgt, 0.0);
    m_oHingeOffset = oHingeOffset;
    m_oHingeHeight = oHingeHeight;
    m_oSecOffset = oSecOffset;
    m_oSecHeight = oSecHeight;
    m_oPlotOffset = oSecOffset;
    m_oPlotHeight = oSecHeight;
    // The direction follows from the lines, not from the surveyor: a hinge at 5.0 and a second
    // point at 9.0 give the larger direction. IsInsideHinge and UpdatePlotData read it, so it must
    // be set here.
    oModel.SetLong(MVI_DefSlpDir, m_oHingeOffset < m_oSecOffset ? SLOPE_DIRECTION_LARGER : 0);
}

void SlopeSetoutMethodC::ComputeBatterValues(const ContextS& oContext, const SectionLineC& oBatter)
{
    SetoutModelC& oModel = *oContext.poModel;
    const KRT::ValueC oOffset = oModel.GetDouble(MVI_ActHosPntCtl);
    oModel.SetDouble(MVI_ActSosPnt, oBatter.GetPerpDist());
    // Stored without a sign for now; ComputeRelativeValues reads it back and replaces it with the
    // signed angle, so it has to run after this method.
    oModel.SetDouble(MVI_ActRatSlp, oBatter.GetRatioAngle());
    oModel.SetDouble(MVI_ActSquSlopeDist, oBatter.GetAlongDist());
    if (IsDesignSlopeId(oContext.lMethodId) && !oModel.GetBool(MVI_SlpMan))
    {
        // Kept for design batters only; for a manual one TakeCurrentSlope sets this item.
        oModel.SetDouble(MVI_ActRatSlpDsg, oBatter.GetRatioAngle());
    }
    oModel.SetDouble(MVI_ActRatSlpDeg, SignedSlope(oBatter.GetAngleDeg(), oOffset, false));
    oModel.SetDouble(MVI_ActRatSlpGon, SignedSlope(oBatter.GetAngleGon(), oOffset, false));
    oModel.SetDouble(MVI_ActRatSlpPct, SignedSlope(oBatter.GetPercent(), oOffset, false));
    // Always positive here; ComputeActualValues makes it negative when the point lies inside the
    // hinge.
    oModel.SetDouble(MVI_ActSlpDstPntHng, oBatter.GetSlopeDist().Abs());
}

// Writes one point to stake: its offset and height, and how far the measured point is from it. The
// horizontal stake offset is added here, to the place and to the distance, but callers have to
// include the vertical one in both heights they pass.
void SlopeSetoutMethodC::StakeAt(const ContextS& oContext, const KRT::ValueC& oOffset, const KRT::ValueC& oHeight,
                                 const KRT::ValueC& oToGo, const KRT::ValueC& oHeightToGo)
{
    SetoutModelC& oModel = *oContext.poModel;
    KRT::ValueC oEasting;
    KRT::ValueC oNorthing;
    ComputeStakePoint(oContext.oDesign.poCentreline, oContext.oStakeChainage, oOffset + oModel.GetDouble(MVI_DefHosPntStk),
                      oEasting, oNorthing);
    oModel.SetDouble(MVI_DefEst, oEasting);
    oModel.SetDouble(MVI_DefNor, oNorthing);
    oModel.SetDouble(MVI_DefHgt, oHeight);
    // With 1.5 to go to the target and a stake offset of 0.5 the result is 2.0, matching the point
    // computed above.
    oModel.SetDouble(MVI_DelHosPntStk, oToGo + oModel.GetDouble(MVI_DefHosPntStk));
    oModel.SetDouble(MVI_BulCutFil, oHeightToGo);
    oModel.SetDouble(MVI_DelVosPntStk, oHeightToGo);
}

void SlopeSetoutMethodC::StakeCatchPoint(const ContextS& oContext, const SectionLineC& oBatter, bool bCatchPoint)
{
    SetoutModelC& oModel = *oContext.poModel;
    // The horizontal distance is signed: a point measured at 12.0 with -1.5 to the batter has its
    // catch point at 10.5.
    const KRT::ValueC oCatchOffset = oModel.GetDouble(MVI_ActHosPntCtl) + oBatter.GetHorzDist();
    const KRT::ValueC oVertical = oModel.GetDouble(MVI_DefVosPntStk);
    StakeAt(oContext, oCatchOffset, oModel.GetDouble(MVI_ActHgt) + oBatter.GetVertDist() + oVertical, oBatter.GetHorzDist(),
            oBatter.GetVertDist() + oVertical);
    // False comes from the task without an advanced slope method, which stakes the same point but
    // does not record it as a catch point.
    if (bCatchPoint)
    {
        oModel.SetDouble(MVI_ActHosCatPnt, oCatchOffset);
    }
}

void SlopeSetoutMethodC::ClearPointToStake(SetoutModelC& oModel)
{
    for (const int nId : {MVI_DefEst, MVI_DefNor, MVI_DefHgt, MVI_DelHosPntStk, MVI_DelVosPntStk, MVI_BulCutFil})
    {
        oModel.ResetItem(nId);
    }
}

// Chooses the point to stake by slope method and returns the rail or traveller height that
// ComputeRelativeValues takes off the height over the batter. It is 0.0 where there is none and
// invalid for a traveller without a reference peg.
KRT::ValueC SlopeSetoutMethodC::ComputePointToStake(const ContextS& oContext, const SectionLineC& oBatter)
{
    SetoutModelC& oModel = *oContext.poModel;
    const ObjectWizardModelC& oTask = *oContext.poObjectWizard;
    const KRT::ValueC oOffset = oModel.GetDouble(MVI_ActHosPntCtl);
    const KRT::ValueC oHeight = oModel.GetDouble(MVI_ActHgt);
    const KRT::ValueC oVertical = oModel.GetDouble(MVI_DefVosPntStk);
    const KRT::ValueC oAngle = oBatter.GetRatioAngle();
    KRT::ValueC oRail(0.0);
    if (!oTask.GetApplyAdvSlope())
    {
        oModel.ResetItem(MVI_DefHgtTrv);
        StakeCatchPoint(oContext, oBatter, false);
        return oRail;
    }
    const long lMethod = oTask.GetSlopeMethod();
    switch (lMethod)
    {
    case SM_CatchPoint:
        oModel.ResetItem(MVI_DefHgtTrv);
        if (oModel.GetBool(MVI_ApplyRefPeg))
        {
            // The peg's own offset and height are the target, so the batter plays no part in this
            // point.
            const KRT::ValueC oPegOffset = oModel.GetDouble(MVI_DefHosRefPeg);
            const KRT::ValueC oPegHeight = oModel.GetDouble(MVI_DefHgtRefPeg);
            StakeAt(oContext, oPegOffset, oPegHeight + oVertical, oPegOffset - oOffset, oPegHeight - oHeight + oVertical);
        }
        else
        {
            StakeCatchPoint(oContext, oBatter, true);
        }
        break;
    case SM_Rail:
    case SM_RailSquare:
    {
        // The second point above the hinge means cut, which selects the rail heights of the task.
        const bool bCut = m_oHingeHeight < m_oSecHeight;
        oRail = bCut ? oTask.GetRailOvBattCut() : oTask.GetRailOvBattFill();
        if (lMethod == SM_RailSquare)
        {
            oRail = SquareToBatter(oRail, oAngle);
        }
        oModel.SetDouble(MVI_DefHgtTrv, oRail);
        const KRT::ValueC oOverGround(bCut ? oTask.GetRailOvGrndCut() : oTask.GetRailOvGrndFill());
        // The peg where the rail, set over the ground, lies the rail height above the batter.
        const KRT::ValueC oPegOffset = m_oHingeOffset + (oHeight - m_oHingeHeight + (oOverGround - oRail)) * Tangent(oAngle);
        // Replaces the hinge offset written earlier, so that MVI_XslActHosPntRef, computed
        // afterwards, refers to the peg.
        oModel.SetDouble(MVI_DesHosStlCtl, oPegOffset);
        StakeAt(oContext, oPegOffset, oHeight + oBatter.GetVertDist() + oOverGround - oRail + oVertical, oPegOffset - oOffset,
                oBatter.GetVertDist() + oRail + oVertical);
        break;
    }
    case SM_Traveller:
    case SM_TravellerSquare:
    {
        KRT::ValueC oTraveller(oTask.GetTravellerHeight());
        if (lMethod == SM_TravellerSquare)
        {
            oTraveller = SquareToBatter(oTraveller, oAngle);
        }
        oModel.SetDouble(MVI_DefHgtTrv, oTraveller);
        if (oModel.GetBool(MVI_ApplyRefPeg))
        {
            const KRT::ValueC oPegOffset = oModel.GetDouble(MVI_DefHosRefPeg);
            StakeAt(oContext, oPegOffset, oHeight + oBatter.GetVertDist() + oTraveller + oVertical, oPegOffset - oOffset,
                    oBatter.GetVertDist() + oTraveller + oVertical);
            oRail = oTraveller;
        }
        else
        {
            StakeCatchPoint(oContext, oBatter, true);
            // Invalid instead of 0.0, so this case is not taken for a traveller height of zero.
            oRail.SetInvalid();
        }
        break;
    }
    case SM_SurfacePeg:
        // No rail or traveller: none of another method stays behind in the record.
        oModel.ResetItem(MVI_DefHgtTrv);
        if (!oModel.GetBool(MVI_ApplySrfPeg))
        {
            StakeCatchPoint(oContext, oBatter, true);
        }
        else if (const KRT::ValueC oAboveHinge = oModel.GetDouble(MVI_DefVosSrfPeg); oAboveHinge.IsValid())
        {
            // The peg lies on the batter at its height above the hinge; 0.0 is the hinge.
            const KRT::ValueC oPegOffset = m_oHingeOffset + oAboveHinge * oBatter.GetRatio();
            const KRT::ValueC oPegHeight = m_oHingeHeight + oAboveHinge + oVertical;
            StakeAt(oContext, oPegOffset, oPegHeight, oPegOffset - oOffset, oPegHeight - oHeight);
        }
        else
        {
            // The surface peg is switched on but has no height yet, so the point of an earlier
            // position must not remain.
            ClearPointToStake(oModel);
        }
        break;
    default:
        UTL_ASSERT_TEXT("false");
        // No point to stake: the previous one belongs to another position.
        ClearPointToStake(oModel);
        break;
    }
    return oRail;
}

// Writes the measured point relative to hinge, second point, batter and reference. It runs after
// ComputePointToStake because it needs the returned rail height and the reference offset that the
// rail methods change.
void SlopeSetoutMethodC::ComputeRelativeValues(const ContextS& oContext, const SectionLineC& oBatter, const KRT::ValueC& oRail)
{
    SetoutModelC& oModel = *oContext.poModel;
    const KRT::ValueC oOffset = oModel.GetDouble(MVI_ActHosPntCtl);
    const KRT::ValueC oHeight = oModel.GetDouble(MVI_ActHgt);
    // Measured minus hinge, so a positive value lies towards larger offsets; the height
    // differences below are positive above their reference.
    oModel.SetDouble(MVI_ActHosPntHng, oOffset - m_oHingeOffset);
    oModel.SetDouble(MVI_ActVosPntHng, oHeight - m_oHingeHeight);
    oModel.SetDouble(MVI_ActHosPnt2nd, oOffset - m_oSecOffset);
    oModel.SetDouble(MVI_ActVosPnt2nd, oHeight - m_oSecHeight);
    oModel.SetDouble(MVI_ActRatXsl, SignedSlope(oBatter.GetRatioAngle(), oOffset, true));
    oModel.SetDouble(MVI_ActWidXsl, (m_oHingeOffset - m_oSecOffset).Abs());
    oModel.SetDouble(MVI_ActHosPntSlp, -oBatter.GetHorzDist());
    oModel.SetDouble(MVI_ActVosPntSlp, -oBatter.GetVertDist());
    // A point 0.4 above the batter with a rail height of 1.0 gives -0.6.
    oModel.SetDouble(MVI_ActVosPntSlpRai, -oBatter.GetVertDist() - oRail);
    oModel.SetDouble(MVI_XslActHosPntRef, oOffset - oModel.GetDouble(MVI_DesHosStlCtl));
    oModel.SetDouble(MVI_XslActVosPntRef, oModel.GetDouble(MVI_ActVosPntCtl) - oModel.GetDouble(MVI_DesVosStlCtl));
    // The design point is taken at the measured plan position.
    oModel.SetDouble(MVI_DesEst, oModel.GetDouble(MVI_ActEst));
    oModel.SetDouble(MVI_DesNor, oModel.GetDouble(MVI_ActNor));
    oModel.SetDouble(MVI_DesHgt, oBatter.GetLineHeight());
    oModel.SetDouble(MVI_ActRatSlp, SignedSlope(oModel.GetDouble(MVI_ActRatSlp), oOffset, true));
    // The slope from the hinge to the measured point itself, to be set against the batter's slope;
    // as in TakeCurrentSlope, only the angle is read.
    const SectionLineC oToPoint(m_oHingeOffset, m_oHingeHeight, oOffset, oHeight, 0.0, 0.0);
    oModel.SetDouble(MVI_ActRatSlpPntHng, SignedSlope(oToPoint.GetRatioAngle(), oOffset, true));
}

StakeSlopeSetoutMethodC::StakeSlopeSetoutMethodC()
{
    SetInfoPageConfig(new StakeSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new StakeSlopeExtraMenuConfigC());
}

CheckSlopeSetoutMethodC::CheckSlopeSetoutMethodC()
{
    SetInfoPageConfig(new CheckSlopeInfoPageConfigC());
    SetExtrasMenuConfig(new CheckSlopeExtraMenuConfigC());
}
} // namespace CV
