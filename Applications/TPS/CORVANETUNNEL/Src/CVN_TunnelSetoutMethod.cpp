/*
 * Computes where a tunnel point is to be staked and how a measured point lies against the design
 * profile, with the active setout model as the shared store for input and results.
 * OnChainageChanged goes from the design chainage to a section, the defined offsets and a design
 * point with position and height. For a measurement, CheckProjectionResult stores the foot on the
 * centreline, ComputeActualValues derives offsets and differences and ends with
 * ComputeProfileValues, and UpdatePlotData draws what these left in the model. The steps pass
 * their values through model items, so their order matters.
 */
#include "CVN_TunnelSetoutMethod.h"

#include "CVN_ActiveModels.h"
#include "CVN_Layer.h"
#include "CVN_MsgDef.h"
#include "CVN_TunnelConfigModel.h"
#include "CVN_TunnelData.h"
#include "CVN_TunnelObjectWizardModel.h"
#include "CVN_TunnelSetoutModel.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_Crosssection.h"
#include "CVN_ProfileRotation.h"
#include "CV_Layer.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutValueItems.h"
#include "GMP/LineC.h"
#include "GMP/UndefinedValue.h"
#include "KRT/Compute3DResultC.h"
#include "KRT/Functions.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVN
{
namespace
{
constexpr double HALF_PI = std::numbers::pi / 2.0;
constexpr double NORMAL_LENGTH = 1000.0;
constexpr double JUMBO_LINE_LENGTH = 100.0;
constexpr long METHOD_StakeFace = 51;
constexpr long METHOD_StakeProfile = 52;
constexpr long METHOD_ScanProfile = 552;
constexpr long METHOD_CheckProfile = 551;
constexpr long SHIFT_Constant = 1;
// ComputeProfileValues returns this when the task cannot be fetched, and also for a profile type
// other than 0 or 1.
constexpr long RC_NoLayer = 112;
// The plot's colours: the shifted profile, its design edges greyed, and the line from the
// measured point to its foot on the profile.
constexpr long COLOUR_Shifted = 0;
constexpr long COLOUR_Design = 0x6318;
constexpr long COLOUR_ToFoot = 0x4210;
// The profile items of a measured position, reset together in this order when the profile
// cannot be computed.
constexpr int PROFILE_ITEMS[] = {MVI_ActProfileOffset,  MVI_ActDistAlongProfile, MVI_ActDistFromTop,
                                 MVI_ActPercentAlongElement, MVI_ActTunnelElement, MVI_NearestProfilePoint};
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;

// The stake definition items of the face and profile stake-out.
enum DefinitionItemE : int
{
    // The numbers 320, 322 and 334 also appear as line ids in TunnelOffsetsMeasDialogC, and 324 as
    // its definition type item, so both places have to agree.
    MVI_DefDistAlongProfile = 320,
    MVI_DefProfileOffset = 321,
    MVI_DefElement = 322,
    MVI_DefPercentAlongElement = 323,
    MVI_DefinitionType = 324,
    MVI_DefDistFromTop = 334,
    MVI_FaceChainage = 338,
    MVI_JumboHzCorrection = 346,
    MVI_JumboVtCorrection = 347,
    MVI_JumboDesignOffset = 348
};

enum DefinitionTypeE : long
{
    // The values match TunnelOffsetsMeasDialogC::DefinitionE, since the type reaches this code as
    // a plain number in item 324.
    DEF_Offsets = 0,
    DEF_AlongProfile = 1,
    DEF_ElementPercentage = 2,
    DEF_FromTop = 3,
    DEF_FromJob = 4
};

// Profile codes of the stake definition and the messages that tell them.
enum ProfileMessageE : long
{
    // 7009 is shown with the element count and the lowest element number, 7012 and 7026 with the
    // distance limit; the others take no texts.
    MSG_ElementOutside = 7009,
    MSG_NoProfile = 7010,
    MSG_SegmentCountsDiffer = 7011,
    MSG_AlongBeyondEnd = 7012,
    MSG_AlongBeforeStart = 7026,
    MSG_NoTop = 7017,
    MSG_FromTopOutside = 7018
};

// What every operation works on; the references keep the layer and its centreline.
struct TunnelTaskS
{
    // The three models are borrowed. poLayer and poCentreline point into the objects held by the
    // two references beside them, so they must not be used after those are released.
    TunnelSetoutModelC* poModel = nullptr;
    TunnelObjectWizardModelC* poTask = nullptr;
    TunnelConfigModelC* poConfig = nullptr;
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    TunnelLayerC* poLayer = nullptr;
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    CV::RoadStringlineC* poCentreline = nullptr;
};

TunnelObjectWizardModelC* ActiveTask()
{
    // The cast gives null when no task is active or the active one is no tunnel task, so the
    // result has to be tested, by the caller or by FetchLayer.
    return dynamic_cast<TunnelObjectWizardModelC*>(CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

TunnelSetoutModelC* ActiveSetoutModel()
{
    return dynamic_cast<TunnelSetoutModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

// The selected tunnel layer of the task and its centreline; false when either is missing.
bool FetchLayer(TunnelTaskS& oTask)
{
    if (oTask.poTask == nullptr)
    {
        return false;
    }
    oTask.poTask->GetSelectedLayer(oTask.spLayer);
    oTask.poLayer = dynamic_cast<TunnelLayerC*>(oTask.spLayer.Get());
    // poLayer stays null in this case, which lets callers tell a missing layer from a missing
    // centreline in their assertion text.
    if (oTask.poLayer == nullptr)
    {
        return false;
    }
    oTask.poLayer->GetCentrelineStringline(oTask.spCentreline);
    oTask.poCentreline = dynamic_cast<CV::RoadStringlineC*>(oTask.spCentreline.Get());
    return oTask.poCentreline != nullptr;
}

// Every part named when it is missing; false then.
bool FetchTask(TunnelTaskS& oTask)
{
    oTask.poModel = ActiveSetoutModel();
    oTask.poTask = ActiveTask();
    oTask.poConfig = dynamic_cast<TunnelConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
    if (oTask.poModel == nullptr)
        UTL_ASSERT_TEXT("poSetoutModel");
    if (oTask.poTask == nullptr)
        UTL_ASSERT_TEXT("poObjWizModel");
    if (oTask.poConfig == nullptr)
        UTL_ASSERT_TEXT("pConfigModel");
    if (oTask.poModel == nullptr || oTask.poTask == nullptr || oTask.poConfig == nullptr)
        return false;
    if (!FetchLayer(oTask))
    {
        UTL_ASSERT_TEXT(oTask.poLayer == nullptr ? "pTunnelLayer" : "poSetoutStringline");
        return false;
    }
    return true;
}

// The centreline at a distance, offsets 0, where its plan has a direction; null otherwise.
GMP::RefCountPtrC<KRT::Compute3DResultC> PositionAt(const KRT::StringlineC& oCentreline, const KRT::ValueC& oDistance)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPosition;
    // Only the plan alignment has to cover the distance; a place beyond the height alignment still
    // counts here, unlike in InclinationAt.
    if (!oDistance.IsValid() || !oCentreline.ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spPosition) || !spPosition ||
        spPosition->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return {};
    }
    return spPosition;
}

// The centreline's inclination at a chainage, rising positive. The library gives the grade
// as an angle from the vertical.
bool InclinationAt(const KRT::ChainageC& oChainage, double& dInclination)
{
    TunnelTaskS oTask;
    oTask.poTask = ActiveTask();
    if (oTask.poTask == nullptr)
        UTL_ASSERT_TEXT("poObjWizModel");
    if (!FetchLayer(oTask))
    {
        UTL_ASSERT_TEXT("spCentreline");
        return false;
    }
    KRT::ValueC oDistance;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPosition;
    // Both alignments must cover the chainage. Where one is merely extended there is no
    // inclination; ComputeChainageShift then gives no shift and the conversion to a vertical
    // height fails, unless the height is 0.
    if (!oTask.poCentreline->GetDistance(oChainage, oDistance) || !oDistance.IsValid() ||
        !oTask.poCentreline->ComputeAtDistance(oDistance.GetDbl(), 0.0, 0.0, spPosition) || !spPosition ||
        spPosition->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None ||
        spPosition->GetExtStatus(KRT::ALN_Vertical) != KRT::EXT_None)
    {
        return false;
    }
    const KRT::ValueC oFromVertical = spPosition->GetDirection(KRT::ALN_Vertical);
    if (!oFromVertical.IsValid())
    {
        return false;
    }
    // An angle of 1.5208 from the vertical gives 0.05, a rise; an angle above a quarter turn gives
    // a negative value, a fall.
    dInclination = HALF_PI - oFromVertical.GetDbl();
    return true;
}

// Vertical (0) or perpendicular to the centreline (1).
short ProfileType(const TunnelConfigModelC& oConfig)
{
    return ReadShortItem(oConfig, TunnelConfigModelC::MI_nTunnelProfileType,
                         "pConfigModel->GetItemVal(TunnelConfigModelC::MI_nTunnelProfileType,nValue)");
}

// The face staked by its drilling pattern with jumbo guidance.
bool IsJumboDesign(long lMethod, const TunnelConfigModelC& oConfig, const TunnelObjectWizardModelC& oTask)
{
    if (lMethod != METHOD_StakeFace)
    {
        return false;
    }
    const short nGuidance = ReadShortItem(
        oConfig, TunnelConfigModelC::MI_nJumboGuidanceType,
        "pConfigModel->GetItemVal((short)TunnelConfigModelC::MI_nJumboGuidanceType,nJumboGuidanceType)");
    const TunnelTaskDataS& oData = oTask.GetTunnelTask();
    // All three settings must hold. OnChainageChanged and ComputeActualValues both ask this
    // function, so the jumbo's design point and the use of its offset are switched by the same
    // rule.
    return nGuidance == TunnelConfigModelC::JQ_DrillingPattern && oData.bApplyJumboGuidance && oData.bDrillPatternOption;
}

// The profile scan computes with the defined offsets whatever the surveyor chose; the choice
// is back when the design point is done.
class ForcedOffsetsC
{
public:
    // The surveyor's choice is read before it is overwritten. With bForce false neither the
    // constructor nor the destructor touches the model. The model is held by reference and must
    // outlive this object.
    ForcedOffsetsC(CV::SetoutModelC& oModel, bool bForce) : m_oModel(oModel), m_bForced(bForce)
    {
        if (m_bForced)
        {
            m_bKept = oModel.GetBool(CV::MVI_ApplyDefOff);
            oModel.SetBool(CV::MVI_ApplyDefOff, true);
        }
    }
    // Because the choice is restored in the destructor, it also comes back on the early return in
    // OnChainageChanged when the design point fails.
    ~ForcedOffsetsC()
    {
        if (m_bForced)
        {
            m_oModel.SetBool(CV::MVI_ApplyDefOff, m_bKept);
        }
    }
    // A copy would restore the setting a second time, perhaps after it had been changed again, so
    // copying is ruled out.
    ForcedOffsetsC(const ForcedOffsetsC&) = delete;
    ForcedOffsetsC& operator=(const ForcedOffsetsC&) = delete;

private:
    CV::SetoutModelC& m_oModel;
    bool m_bForced;
    bool m_bKept = false;
};

// The result 0 stands for a missing section, an empty one or one without a curve;
// ReportProfileError then works with 0 as the limit.
double ProfileLength(const TunnelCalcC::SectionPtrT& spSection)
{
    if (!spSection || spSection->IsEmpty())
        return 0.0;
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = TunnelCalcC::GetProfileCurve(*spSection);
    return spCurve ? spCurve->GetLength() : 0.0;
}

// Counts the segments of the profile curve, which is also the highest element number, as elements
// are numbered from 1; 0 without a profile.
long ProfileElementCount(const TunnelCalcC::SectionPtrT& spSection)
{
    if (!spSection || spSection->IsEmpty())
        return 0;
    const GMP::RefCountPtrC<GMP::PolycurveC> spCurve = TunnelCalcC::GetProfileCurve(*spSection);
    return spCurve ? static_cast<long>(spCurve->GetSegmentCount()) : 0;
}

// The constant result 0 lets the cases of ReportProfileError show a message and return in one
// statement.
long ShowMessage(long lNumber, const StringC& strFirst = StringC(), const StringC& strSecond = StringC())
{
    MsgDefC(lNumber, AT_Corvane, strFirst, strSecond).Show();
    return 0;
}

// The defined point's plan position and height once the defined offsets are known; 0 or the
// code of the step that failed.
long ComputeDesignPoint(TunnelSetoutMethodI& oMethod, const TunnelTaskS& oTask, const KRT::ChainageC& oChainage,
                        KRT::ValueC oDistance, GMP::RefCountPtrC<KRT::Compute3DResultC> spPosition, short nProfileType)
{
    TunnelSetoutModelC& oModel = *oTask.poModel;
    KRT::ValueC oShift;
    // The height of a perpendicular profile leans with the centreline. In a tunnel rising by 0.1
    // radians, a point 5 m above the axis lies 0.499 m back along the plan, so position and
    // direction are taken again at the shifted distance. A height of 0 or an unknown inclination
    // gives no shift and keeps the first position. Distance and position are parameters by value,
    // so the caller's own stay unchanged.
    if (nProfileType == TunnelConfigModelC::TP_Perpendicular &&
        oMethod.ComputeChainageShift(oChainage, oModel.GetDouble(CV::MVI_DefVosPntStk), oShift))
    {
        // The point lies off the profile's chainage; the normal and the section stay there.
        oDistance = oDistance + oShift;
        spPosition = PositionAt(*oTask.poCentreline, oDistance);
        if (!spPosition)
        {
            return TunnelSetoutMethodI::RC_NoDesignPosition;
        }
        oModel.SetDouble(CV::MVI_DefTngCtl, spPosition->GetDirection(KRT::ALN_Horizontal));
    }
    // A failure here ends the computation before this function has written easting, northing or
    // height, so no half-updated point comes from it.
    if (!oMethod.ComputeShifts(oChainage))
    {
        oMethod.WarnOnce(false);
        return TunnelSetoutMethodI::RC_NoDesignPosition;
    }
    // The defined offset and the design shift act along the same normal and are therefore summed:
    // 3.00 and 0.10 put the point 3.10 from the centreline.
    const KRT::ValueC oOffset = oModel.GetDouble(CV::MVI_DefHosPntStk) + oModel.GetDouble(CV::MVI_DesHosShf);
    // The quarter turn is subtracted from the direction just as for the normal in
    // OnChainageChanged, so an offset has the same sign in the plan and in the section.
    const GMP::Point3DC oPlan = KRT::ComputePolarPoint(
        spPosition->GetBasePt(), oModel.GetDouble(CV::MVI_DefTngCtl) - KRT::ValueC(HALF_PI), oOffset);
    // An empty plan point is stored as invalid coordinates, so that no earlier position remains in
    // the model.
    oModel.SetDouble(CV::MVI_DefEst, oPlan.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPlan.GetX()));
    oModel.SetDouble(CV::MVI_DefNor, oPlan.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oPlan.GetY()));
    KRT::ValueC oVertical = oModel.GetDouble(CV::MVI_DesVosShf) + oModel.GetDouble(CV::MVI_DefVosPntStk);
    if (nProfileType == TunnelConfigModelC::TP_Perpendicular)
    {
        // The conversion invalidates its output before it reads its input, so the input has to be
        // a separate copy. It is needed because the result is added to a centreline height: at an
        // inclination of 0.1, 5.000 square to the axis becomes 5.025 vertically. This fits the
        // height of the centreline at the shifted distance used above.
        const KRT::ValueC oPerpendicular = oVertical;
        if (!oMethod.ConvertHgtDiffPerpToHgtDiffVertical(oChainage, oPerpendicular, oVertical))
        {
            UTL_ASSERT_TEXT("ConvertHgtDiffPerpToHgtDiffVertical( oDefSta , oVtOffPerp , oVtOffset )");
            oVertical.SetInvalid();
        }
    }
    oModel.SetDouble(CV::MVI_DefHgt, spPosition->GetHeight() + oVertical);
    return TunnelSetoutMethodI::RC_Ok;
}

// The jumbo's design point of a face staked by its drilling pattern, and its offset from the
// centreline (348).
void ApplyJumboDesignPoint(TunnelSetoutMethodI& oMethod, const TunnelTaskS& oTask)
{
    TunnelSetoutModelC& oModel = *oTask.poModel;
    // Reset first, so that after a failure the item is invalid and ComputeActualValues falls back
    // to the defined offset.
    oModel.ResetItem(MVI_JumboDesignOffset);
    GMP::Point3DC oJumbo;
    if (!oMethod.ComputeJumboDesignPoint(oJumbo))
    {
        return;
    }
    // This replaces the point that ComputeDesignPoint stored. ComputeJumboDesignPoint starts from
    // that earlier point, so it has to be called before these three lines, and once per design
    // point, or the corrections would be applied on top of each other.
    oModel.SetDouble(CV::MVI_DefEst, KRT::ValueC(oJumbo.GetX()));
    oModel.SetDouble(CV::MVI_DefNor, KRT::ValueC(oJumbo.GetY()));
    oModel.SetDouble(CV::MVI_DefHgt, KRT::ValueC(oJumbo.GetZ()));
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    const int nCount = oTask.poCentreline->ProjectPointToCurve(oJumbo, oInfos, oResults);
    if (oTask.poCentreline->AreExtensionsUsed() && nCount <= 0)
    {
        UTL_ASSERT_TEXT("!spCentreline->AreExtensionsUsed() || 0 < iResultCount");
    }
    // A curved centreline can have several feet for one point. The distance of the design chainage
    // is handed over for the choice, and the result at index 0 is read afterwards.
    if (nCount > 1)
    {
        KRT::ValueC oDesignDistance;
        oTask.poCentreline->GetDistance(oModel.GetChainage(CV::MVI_DefSta), oDesignDistance);
        oMethod.SelectProjectionResult(oInfos, oResults, &oDesignDistance);
    }
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    if (oResults.GetItem(0, spResult) && spResult)
    {
        oModel.SetDouble(MVI_JumboDesignOffset, spResult->GetOffset(KRT::ALN_Horizontal));
    }
}
} // namespace

TunnelSetoutMethodI::TunnelSetoutMethodI() = default;

TunnelSetoutMethodI::~TunnelSetoutMethodI() = default;

// Returns RC_Ok or the code of the step that stopped it; after an early return the coordinates are
// not announced to observers. With bReset the layer's stringlines and the state of this method are
// reset before anything is computed.
long TunnelSetoutMethodI::OnChainageChanged(bool bReset)
{
    TunnelTaskS oTask;
    if (!FetchTask(oTask))
    {
        return RC_NoDesignPosition;
    }
    if (bReset)
    {
        oTask.poLayer->ResetStringlines();
        ResetState();
    }
    TunnelSetoutModelC& oModel = *oTask.poModel;
    const KRT::ChainageC oChainage = oModel.GetChainage(CV::MVI_DefSta);
    KRT::ValueC oDistance;
    if (!oTask.poCentreline->GetDistance(oChainage, oDistance))
    {
        return RC_NoDesignPosition;
    }
    GMP::RefCountPtrC<KRT::Compute3DResultC> spPosition = PositionAt(*oTask.poCentreline, oDistance);
    if (!spPosition)
    {
        return RC_NoDesignPosition;
    }
    const KRT::ValueC oDirection = spPosition->GetDirection(KRT::ALN_Horizontal);
    // Stored this early because ComputeDesignPoint and ComputeJumboDesignPoint take the direction
    // from the model and not from a parameter. For a shifted perpendicular point it is overwritten
    // later with the direction there.
    oModel.SetDouble(CV::MVI_DefTngCtl, oDirection);
    GMP::LineC oNormal;
    if (!oDirection.IsValid() ||
        oNormal.Create(spPosition->GetBasePt(), oDirection.GetDbl() - HALF_PI, NORMAL_LENGTH) != GMP::GMP_S_OK)
    {
        return RC_NoDirection;
    }
    const TunnelCalcC::SectionPtrT spSection = oModel.GetCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("pCrossSection");
        return RC_NoDirection;
    }
    // The section has to be computed before the defined offsets, since ComputeDefinedOffsets
    // measures along its profile and rejects an empty section.
    oTask.poLayer->ComputeSetoutSection(oNormal, oChainage, *spSection);

    const long lMethod = GetSetoutMethodId();
    const short nProfileType = ProfileType(*oTask.poConfig);
    {
        // The block ends the forced setting as soon as the design point is done, so observers
        // notified further down already find the surveyor's own choice in the model.
        const ForcedOffsetsC oForced(oModel, lMethod == METHOD_ScanProfile);
        // Methods other than the two stake-outs use the offsets already in the model. When the
        // definition cannot be resolved, both offsets become 0, so the point falls back to the
        // centreline with its design shifts instead of keeping a place from an earlier definition.
        if ((lMethod == METHOD_StakeFace || lMethod == METHOD_StakeProfile) &&
            ComputeDefinedOffsets(oChainage, spSection) != RC_Ok)
        {
            oModel.SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(0.0));
            oModel.SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(0.0));
        }
        const long lResult = ComputeDesignPoint(*this, oTask, oChainage, oDistance, spPosition, nProfileType);
        if (lResult != RC_Ok)
        {
            return lResult;
        }
    }
    if (IsJumboDesign(lMethod, *oTask.poConfig, *oTask.poTask))
    {
        ApplyJumboDesignPoint(*this, oTask);
    }
    // The coordinates are announced last, after the jumbo step may have replaced them, so that
    // observers read the final point.
    for (const int nItem : {CV::MVI_DefEst, CV::MVI_DefNor, CV::MVI_DefHgt})
    {
        oModel.GetNotifier().Notify(nItem, 0);
    }
    return RC_Ok;
}

namespace
{
// The centreline's node of the section, when it is there exactly once.
GMP::RefCountPtrC<CV::CrossSectionNodeC> FindCentrelineNode(const CV::CrossSectionC& oSection,
                                                            const CV::RoadStringlineC& oCentreline)
{
    CV::NodeCollectionT oNodes;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // Anything but a single match gives null, as it would be unclear which node to use;
    // ComputeActualValues then starts with an invalid offset and height.
    if (oSection.FindNodes(CV::ElementIdentityC(oCentreline.GetUniqueId(), oCentreline.GetSource()), oNodes) != 1 ||
        !oNodes.GetItem(0, spNode))
    {
        return {};
    }
    return GMP::RefCountPtrC<CV::CrossSectionNodeC>(dynamic_cast<CV::CrossSectionNodeC*>(spNode.Get()));
}

void ResetItems(TunnelSetoutModelC& oModel, std::initializer_list<int> lstItems)
{
    for (const int nItem : lstItems)
    {
        oModel.ResetItem(nItem);
    }
}

void ResetProfileItems(TunnelSetoutModelC& oModel)
{
    for (const int nItem : PROFILE_ITEMS)
    {
        oModel.ResetItem(nItem);
    }
}

// A copy of a profile edge moved by the design shift, drawn in the shifted profile's colour:
// a line, or an arc with the edge's radius. The profile's edges run between points of their
// own; null for an edge without them.
GMP::RefCountPtrC<KRT::SectionEdgeC> ShiftedEdge(const CV::CrossSectionEdgeC& oEdge, const KRT::ValueC& oHzShift,
                                                 const KRT::ValueC& oVtShift)
{
    if (!oEdge.GetFromOffset().IsValid() || !oEdge.GetFromHeight().IsValid() || !oEdge.GetToOffset().IsValid() ||
        !oEdge.GetToHeight().IsValid())
    {
        return {};
    }
    // Offsets and heights move separately: with shifts of 0.1 and -0.2 an end at offset 2.0 and
    // height 5.0 goes to 2.1 and 4.8. The radius is passed on unchanged, because a shift does not
    // alter the shape.
    return GMP::RefCountPtrC<KRT::SectionEdgeC>(new CV::CrossSectionEdgeC(
        oEdge.GetFromOffset() + oHzShift, oEdge.GetFromHeight() + oVtShift, oEdge.GetToOffset() + oHzShift,
        oEdge.GetToHeight() + oVtShift, CV::CrossSectionEdgeC::MARK_Normal, COLOUR_Shifted, oEdge.GetRadius()));
}
} // namespace

// Adds the tunnel's own record of the foot on the centreline, its chainage and height, to the work
// of the base class. ComputeActualValues and UpdatePlotData read that height for perpendicular
// profiles, so this has to run before them.
void TunnelSetoutMethodI::CheckProjectionResult(const GMP::RefCountPtrC<KRT::Project3DResultC>& spResult)
{
    CV::SetoutMethodI::CheckProjectionResult(spResult);
    TunnelConfigModelC* poConfig =
        dynamic_cast<TunnelConfigModelC*>(CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
    TunnelSetoutModelC* poModel = ActiveSetoutModel();
    if (poConfig == nullptr)
        UTL_ASSERT_TEXT("pCnfModel");
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("poSetoutModel");
    if (poConfig == nullptr || poModel == nullptr)
        return;
    // Without a foot both items are reset, so that later steps do not go on with those of the
    // previous measurement.
    if (!spResult)
    {
        ResetItems(*poModel, {MVI_ProjectionChainage, MVI_ProjectionHeight});
        return;
    }
    TunnelTaskS oTask;
    oTask.poTask = ActiveTask();
    if (oTask.poTask == nullptr)
        UTL_ASSERT_TEXT("poObjWizModel");
    if (!FetchLayer(oTask))
    {
        UTL_ASSERT_TEXT(oTask.poLayer == nullptr ? "pTunnelLayer" : "spCentreline");
        return;
    }
    const KRT::ValueC oDistance = spResult->GetDistance(KRT::ALN_Horizontal);
    KRT::ChainageC oChainage;
    if (oDistance.IsValid() && oTask.poCentreline->GetChainage(oDistance, oChainage))
        poModel->SetChainage(MVI_ProjectionChainage, oChainage);
    else
    {
        // The empty chainage is needed below: for a perpendicular profile it is stored as the
        // measured chainage and so replaces an older one.
        oChainage = KRT::ChainageC();
        poModel->ResetItem(MVI_ProjectionChainage);
    }
    if (ProfileType(*poConfig) == 1)
    {
        // A point measured against a perpendicular profile belongs to the chainage of its foot.
        // The difference is taken between distances along the centreline, not between chainages: a
        // design distance of 120.0 and a foot at 118.5 give 1.5, positive while the point lies
        // before the design chainage.
        poModel->SetChainage(CV::MVI_ActSta, oChainage);
        KRT::ValueC oDesignDistance;
        oTask.poCentreline->GetDistance(poModel->GetChainage(CV::MVI_DefSta), oDesignDistance);
        poModel->SetDouble(CV::MVI_DelSta, oDesignDistance - oDistance);
    }
    const KRT::ValueC oHeight = spResult->GetHeight();
    if (oHeight.IsValid())
        poModel->SetDouble(MVI_ProjectionHeight, oHeight);
    else
        poModel->ResetItem(MVI_ProjectionHeight);
}

// Brings the centreline, the defined point and the measurement to common offsets and heights and
// stores their differences. The measured offsets, the design shifts and, for a perpendicular
// profile, the height of the foot must already be in the model.
void TunnelSetoutMethodI::ComputeActualValues()
{
    TunnelTaskS oTask;
    if (!FetchTask(oTask))
    {
        return;
    }
    TunnelSetoutModelC& oModel = *oTask.poModel;
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = oModel.GetSelectedCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("poCrossSection");
        return;
    }
    const short nProfileType = ProfileType(*oTask.poConfig);
    KRT::ValueC oOffset;
    KRT::ValueC oHeight;
    if (const GMP::RefCountPtrC<CV::CrossSectionNodeC> spNode = FindCentrelineNode(*spSection, *oTask.poCentreline))
    {
        const int nHz = spNode->GetExtStatus(KRT::ALN_Horizontal);
        const int nVt = spNode->GetExtStatus(KRT::ALN_Vertical);
        // A node on an extension is accepted only when its status equals the centreline's own
        // range state; otherwise the value stays invalid. Plan and height are judged separately,
        // so one can be valid without the other.
        if (nHz == KRT::EXT_None || nHz == oTask.poCentreline->GetHzRangeState())
            oOffset = spNode->GetOffset();
        if (nVt == KRT::EXT_None || nVt == oTask.poCentreline->GetVtRangeState())
            oHeight = spNode->GetHeight();
    }
    // In a perpendicular section the reference height is that of the projected foot, whatever the
    // node gave.
    if (nProfileType == 1)
        oHeight = oModel.GetDouble(MVI_ProjectionHeight);
    const KRT::ValueC oCentreOffset = oOffset + oModel.GetDouble(CV::MVI_DesHosShf);
    const KRT::ValueC oCentreHeight = oHeight + oModel.GetDouble(CV::MVI_DesVosShf);
    oModel.SetDouble(CV::MVI_DesHosStlCtl, oCentreOffset);
    oModel.SetDouble(CV::MVI_DesHgtStl, oCentreHeight);
    oModel.SetDouble(CV::MVI_DesHgt, oCentreHeight);
    KRT::ValueC oDefined = oModel.GetDouble(CV::MVI_DefHosPntStk);
    // For a jumbo design the offset of the computed jumbo point takes the place of the defined
    // one. If that offset or the design chainage is invalid, the defined offset stays in use.
    if (IsJumboDesign(GetSetoutMethodId(), *oTask.poConfig, *oTask.poTask) && oModel.GetChainage(CV::MVI_DefSta).IsValid() &&
        oModel.GetDouble(MVI_JumboDesignOffset).IsValid())
        oDefined = oModel.GetDouble(MVI_JumboDesignOffset);
    const KRT::ValueC oDefinedHeight = oModel.GetDouble(CV::MVI_DefVosPntStk);
    const KRT::ValueC oActualCentre = oModel.GetDouble(CV::MVI_ActHgtCtl);
    const KRT::ValueC oMeasuredOffset = oModel.GetDouble(CV::MVI_ActHosPntCtl);
    const KRT::ValueC oMeasuredHeight = oModel.GetDouble(CV::MVI_ActHgt);
    // With the centreline at 0.20, a defined offset of 3.00 and a measured offset of 3.05, the
    // defined point lies at 3.20, 0.15 remain to go, and the measurement is 2.85 from the shifted
    // centreline.
    oModel.SetDouble(CV::MVI_DefHosPntCtl, oCentreOffset + oDefined);
    oModel.SetDouble(CV::MVI_DefVosPntCtl, (oCentreHeight + oDefinedHeight) - oActualCentre);
    oModel.SetDouble(CV::MVI_DesVosStlCtl, oCentreHeight - oActualCentre);
    oModel.SetDouble(CV::MVI_DelHosPntStk, oModel.GetDouble(CV::MVI_DefHosPntCtl) - oMeasuredOffset);
    oModel.SetDouble(CV::MVI_StlActHosPntRef, oMeasuredOffset - oCentreOffset);
    oModel.SetDouble(CV::MVI_StlActVosPntRef, (oMeasuredHeight - oCentreHeight) - oDefinedHeight);
    // With a centre height of 100.0, a defined height of 2.0 and a measured height of 101.4, 0.6
    // remain, positive while the point is too low. This sum is the last resort: a height entered
    // by the user goes first, then the height of the design point if it and the design chainage
    // are valid.
    KRT::ValueC oToGo = (oCentreHeight + oDefinedHeight) - oMeasuredHeight;
    if (oModel.GetBool(CV::MVI_ApplyDefHgt))
        oToGo = oModel.GetDouble(CV::MVI_DefHgtUsr) - oMeasuredHeight;
    else if (oModel.GetChainage(CV::MVI_DefSta).IsValid() && oModel.GetDouble(CV::MVI_DefHgt).IsValid())
        oToGo = oModel.GetDouble(CV::MVI_DefHgt) - oMeasuredHeight;
    oModel.SetDouble(CV::MVI_DelVosPntStk, oToGo);
    oModel.SetDouble(CV::MVI_BulCutFil, oToGo);
    GMP::Point3DC oDesign;
    // An invalid centre offset skips the call and leaves oDesign empty, which is stored below as
    // invalid coordinates.
    if (oCentreOffset.IsValid() &&
        oModel.GetLine(CV::MVI_ActLinNorCtl)
                .ComputePointAlongCurve(oCentreOffset.GetDbl(), 0.0, oDesign, GMP::LineC::eProjAlongCurve,
                                        GMP::LineC::eExtendEmbedded) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oLine.ComputePointAlongCurve(oOffsetShf.GetDbl(), 0.0, oDesPt, "
                        "GMP::LineC::eProjAlongCurve, GMP::LineC::eExtendEmbedded)");
        oDesign = GMP::Point3DC();
    }
    oModel.SetDouble(CV::MVI_DesEst, oDesign.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oDesign.GetX()));
    oModel.SetDouble(CV::MVI_DesNor, oDesign.IsEmpty() ? KRT::ValueC() : KRT::ValueC(oDesign.GetY()));
    // The returned code is not needed here, because messages and resets are dealt with inside the
    // call.
    ComputeProfileValues();
}

// Projects the measured point onto the design profile and stores its offset, distances, element
// and foot. RC_Ok can also mean that there was nothing to compute, for example a layer without
// profiles or an invalid measured offset, so a caller cannot take it as proof of new values.
long TunnelSetoutMethodI::ComputeProfileValues()
{
    TunnelTaskS oTask;
    if (!FetchTask(oTask))
    {
        return RC_NoLayer;
    }
    if (!oTask.poLayer->HasProfiles())
    {
        return RC_Ok;
    }
    TunnelSetoutModelC& oModel = *oTask.poModel;
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = oModel.GetSelectedCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("poCrossSection");
        return RC_Ok;
    }
    if (const long lError = oTask.poTask->GetProfileError(); lError != 0)
    {
        // A status error is told once, until a projection succeeds again.
        if (m_bReportProfileError)
        {
            ReportProfileError(lError, spSection);
            m_bReportProfileError = false;
        }
        // The items are reset even when the message has already been shown, so that no values of
        // an earlier, valid profile stay on display.
        ResetProfileItems(oModel);
        oModel.ResetItem(MVI_ActRotation);
        return RC_Ok;
    }
    const short nProfileType = ProfileType(*oTask.poConfig);
    if (nProfileType != 0 && nProfileType != 1)
    {
        UTL_ASSERT_TEXT("false");
        return RC_NoLayer;
    }
    const KRT::ValueC oX = oModel.GetDouble(CV::MVI_ActHosPntCtl);
    const KRT::ChainageC oChainage = oModel.GetChainage(CV::MVI_ActSta);
    // The second coordinate follows the profile type: the vertical offset for a vertical profile,
    // the offset square to the centreline for a perpendicular one.
    const KRT::ValueC oY = oModel.GetDouble(nProfileType == 0 ? CV::MVI_ActVosPntCtl : CV::MVI_ActSqrVosPntCtl);
    // The rotation has to be settled before oCalc is built below, which takes its angle from this
    // item. It is reset when the profiles do not rotate or the chainage is unknown.
    if (oTask.poLayer->IsRotateProfiles() && oChainage.IsValid())
        oModel.SetDouble(MVI_ActRotation, ProfileRotationC(oChainage, oTask.poLayer).GetAngle());
    else
        oModel.ResetItem(MVI_ActRotation);
    if (!oX.IsValid() || !oY.IsValid())
    {
        return RC_Ok;
    }
    const long lMethod = GetSetoutMethodId();
    bool bSearch = true;
    unsigned int nElement = 0;
    // When staking by element and fraction the point is compared with the chosen element, even if
    // another one is nearer. In other cases the projection searches for the element and hands its
    // number back through nElement.
    if ((lMethod == METHOD_StakeProfile || lMethod == METHOD_StakeFace) && oModel.GetBool(CV::MVI_ApplyDefOff) &&
        oModel.GetLong(MVI_DefinitionType) == DEF_ElementPercentage)
    {
        nElement = static_cast<unsigned int>(oModel.GetLong(MVI_DefElement));
        bSearch = false;
    }
    const TunnelCalcC oCalc(oModel.GetDouble(MVI_ActRotation));
    const KRT::ValueC oHzShift = oModel.GetDouble(CV::MVI_DesHosShf);
    const KRT::ValueC oVtShift = oModel.GetDouble(CV::MVI_DesVosShf);
    double dPercentage = 0.0;
    double dOffset = 0.0;
    double dAlong = 0.0;
    KRT::ValueC oFromTop;
    GMP::Point3DC oFoot;
    const long lCode = oCalc.ProjectMeasuredPoint(spSection, oHzShift, oVtShift, oX, oY, bSearch, nElement, dPercentage,
                                                  dOffset, dAlong, oFromTop, oFoot);
    if (lCode == RC_Ok)
    {
        m_bReportProfileError = true;
        // The offset is counted from the shifted surface: 0.12 from the design with a tunnel shift
        // of 0.10 leaves 0.02, and in a profile check a reflector radius of 0.03 raises that to
        // 0.05. ComputeDefinedOffsets adds the same shift, so both directions agree.
        double dProfileOffset = dOffset - GetTunnelShift(oChainage);
        const TunnelTaskDataS& oData = oTask.poTask->GetTunnelTask();
        // The prism's centre lies one reflector radius inside the surface it touches.
        if (lMethod == METHOD_CheckProfile && oData.bApplyReflectorRadius)
            dProfileOffset += oData.dReflectorRadius;
        oModel.SetDouble(MVI_ActProfileOffset, KRT::ValueC(dProfileOffset));
        oModel.SetDouble(MVI_ActDistAlongProfile, KRT::ValueC(dAlong));
        oModel.SetDouble(MVI_ActDistFromTop, oFromTop);
        // The projection works in percent while the model holds a fraction: 37.5 is stored as
        // 0.375. ComputeDefinedOffsets multiplies by 100 for the way back.
        oModel.SetDouble(MVI_ActPercentAlongElement, KRT::ValueC(dPercentage / 100.0));
        oModel.SetLong(MVI_ActTunnelElement, static_cast<long>(nElement));
        oModel.SetPoint(MVI_NearestProfilePoint, oFoot);
    }
    else
    {
        ReportProfileError(lCode, spSection);
        ResetProfileItems(oModel);
    }
    KRT::ValueC oAcross;
    KRT::ValueC oAlongAxis;
    // The rotated offsets do not depend on the projection, so they can be valid although the
    // profile items were just reset.
    if (oCalc.ComputeRotatedOffsets(spSection, oHzShift, oVtShift, oX, oY, oAcross, oAlongAxis) == RC_Ok)
    {
        oModel.SetDouble(MVI_ActHosRotPntCtl, oAcross);
        oModel.SetDouble(MVI_ActVosRotPntCtl, oAlongAxis);
    }
    else
        ResetItems(oModel, {MVI_ActHosRotPntCtl, MVI_ActVosRotPntCtl});
    return lCode;
}

// Draws from the model without computing profile values itself. The element and the foot come from
// ComputeProfileValues, which therefore has to run first.
void TunnelSetoutMethodI::UpdatePlotData()
{
    TunnelTaskS oTask;
    if (!FetchTask(oTask))
    {
        return;
    }
    TunnelSetoutModelC& oModel = *oTask.poModel;
    const GMP::RefCountPtrC<CV::CrossSectionC> spSection = oModel.GetSelectedCrossSection();
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!oTask.poLayer->HasProfiles())
    {
        return;
    }
    const bool bShifted = oTask.poTask->GetApplyShiftHoriz() || oTask.poTask->GetApplyShiftVert();
    const KRT::ValueC oHzShift = oModel.GetDouble(CV::MVI_DesHosShf);
    const KRT::ValueC oVtShift = oModel.GetDouble(CV::MVI_DesVosShf);
    // Without an applied shift the loop does not start, and the design edges keep their colour and
    // stand for the profile themselves.
    for (size_t n = 0; bShifted && n < spSection->GetEdgeCount(); ++n)
    {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        auto* poEdge = spSection->GetEdge(n, spEdge) ? dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get()) : nullptr;
        if (poEdge == nullptr)
            continue;
        poEdge->SetColour(COLOUR_Design);
        if (const GMP::RefCountPtrC<KRT::SectionEdgeC> spShifted = ShiftedEdge(*poEdge, oHzShift, oVtShift))
            spSection->AddAdditionalEdge(spShifted);
    }
    // The shifted copies must exist by now, because with a shift the element is looked up among
    // the additional edges. The line to the foot is added afterwards, as placed before them it
    // would move their indices.
    MarkElement(*spSection, oModel.GetLong(MVI_ActTunnelElement), bShifted);
    const short nProfileType = ProfileType(*oTask.poConfig);
    if (nProfileType != 0 && nProfileType != 1)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const KRT::ValueC oX = oModel.GetDouble(CV::MVI_ActHosPntCtl);
    // The plot needs heights where ComputeProfileValues used offsets. For a perpendicular profile
    // the offset is added to the height of the foot: 100.0 and 1.5 give 101.5.
    const KRT::ValueC oY = nProfileType == 0
                               ? oModel.GetDouble(CV::MVI_ActHgt)
                               : oModel.GetDouble(MVI_ProjectionHeight) + oModel.GetDouble(CV::MVI_ActSqrVosPntCtl);
    const GMP::Point3DC oFoot = oModel.GetPoint(MVI_NearestProfilePoint);
    if (DrawsLineToProfile() && oX.IsValid() && oY.IsValid() && !oFoot.IsEmpty())
    {
        // The undefined radius makes this edge a straight line and not an arc.
        spSection->AddAdditionalEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(
            new CV::CrossSectionEdgeC(oX, oY, KRT::ValueC(oFoot.GetX()), KRT::ValueC(oFoot.GetY()),
                                      CV::CrossSectionEdgeC::MARK_Normal, COLOUR_ToFoot, GMP::UNDEFINED_DOUBLE)));
    }
}

// Moves the highlight from the element marked last to lElement and remembers the new number in
// m_lMarkedElement. With bShifted the edges are taken from the additional ones, otherwise from the
// section's own.
void TunnelSetoutMethodI::MarkElement(CV::CrossSectionC& oSection, long lElement, bool bShifted)
{
    const auto Edge = [&oSection, bShifted](long lNumber) -> CV::CrossSectionEdgeC* {
        GMP::RefCountPtrC<KRT::SectionEdgeC> spEdge;
        // Elements count from 1 and edges from 0, so element 3 is edge 2. Both uses below pass
        // numbers above 0 only; 0 would wrap to a huge index.
        const size_t nIndex = static_cast<size_t>(lNumber - 1);
        const bool bFound = bShifted ? oSection.GetAdditionalEdge(nIndex, spEdge) : oSection.GetEdge(nIndex, spEdge);
        if (!bFound)
        {
            UTL_ASSERT_TEXT(bShifted ? "poCrossSection->GetAdditionalEdge( (size_t)ulSegment-1 , spSectionEdge)"
                                     : "poCrossSection->GetEdge( (size_t)ulSegment-1 , spSectionEdge)");
            return nullptr;
        }
        return dynamic_cast<CV::CrossSectionEdgeC*>(spEdge.Get());
    };
    // The old mark is removed first, so that two elements are not highlighted together. A number
    // of 0 or below just removes the mark and selects nothing.
    if (m_lMarkedElement > 0 && m_lMarkedElement != lElement)
    {
        if (CV::CrossSectionEdgeC* poEdge = Edge(m_lMarkedElement))
            poEdge->SetMark(CV::CrossSectionEdgeC::MARK_Normal);
    }
    if (lElement > 0)
    {
        if (CV::CrossSectionEdgeC* poEdge = Edge(lElement))
            poEdge->SetMark(CV::CrossSectionEdgeC::MARK_Selected);
        m_lMarkedElement = lElement;
    }
}

// Turns a definition along the profile, on an element or from its top into the horizontal and
// vertical offsets that ComputeDesignPoint reads. The section must already be computed for the
// chainage.
long TunnelSetoutMethodI::ComputeDefinedOffsets(KRT::ChainageC oChainage, const TunnelCalcC::SectionPtrT& spSection)
{
    TunnelSetoutModelC* poModel = ActiveSetoutModel();
    if (poModel == nullptr || !oChainage.IsValid() || !spSection || spSection->IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return TunnelCalcC::TC_NoProfile;
    }
    const long lType = poModel->GetLong(MVI_DefinitionType);
    // These two types are given as offsets already, so the values in the model are used as they
    // stand.
    if (lType == DEF_Offsets || lType == DEF_FromJob)
    {
        return RC_Ok;
    }
    const TunnelCalcC oCalc(poModel->GetDouble(MVI_DesignRotation));
    // The point is placed relative to the shifted surface: a tunnel shift of 0.10 and an entered
    // profile offset of 0.05 give 0.15 from the design profile. A measurement at that place is
    // shown as 0.05 again, since ComputeProfileValues subtracts the shift.
    const KRT::ValueC oOffset = KRT::ValueC(GetTunnelShift(oChainage)) + poModel->GetDouble(MVI_DefProfileOffset);
    long lCode = RC_Ok;
    double dX = 0.0;
    double dHeight = 0.0;
    switch (lType)
    {
    case DEF_AlongProfile:
        lCode = oCalc.ComputePointAlongProfile(spSection, poModel->GetDouble(MVI_DefDistAlongProfile), oOffset, dX, dHeight);
        break;
    case DEF_ElementPercentage:
        // The entered element counts from 1 and the computation from 0, and the fraction becomes a
        // percentage: element 3 at 0.25 is passed as index 2 and 25.0.
        lCode = oCalc.ComputePointOnElement(spSection, static_cast<unsigned int>(poModel->GetLong(MVI_DefElement) - 1),
                                            poModel->GetDouble(MVI_DefPercentAlongElement).GetDbl() * 100.0,
                                            oOffset.GetDbl(), dX, dHeight);
        break;
    case DEF_FromTop:
        lCode = oCalc.ComputePointFromTop(spSection, poModel->GetDouble(MVI_DefDistFromTop), oOffset, dX, dHeight);
        break;
    default: break;
    }
    if (lCode != RC_Ok)
    {
        // Arms the message that ComputeProfileValues shows once, so a status error met there
        // afterwards is told again.
        m_bReportProfileError = true;
        ReportProfileError(lCode, spSection);
        return lCode;
    }
    // Written on success only; after a failure OnChainageChanged sets both offsets to 0.
    poModel->SetDouble(CV::MVI_DefHosPntStk, KRT::ValueC(dX));
    poModel->SetDouble(CV::MVI_DefVosPntStk, KRT::ValueC(dHeight));
    return RC_Ok;
}

// Shows the message that belongs to a code. Where an entry was out of range it also replaces the
// entry with a limit and notifies observers of that item. It does not compute the point again
// itself, and it returns 1 for TC_Ok and 0 otherwise.
long TunnelSetoutMethodI::ReportProfileError(long lCode, const TunnelCalcC::SectionPtrT& spSection)
{
    TunnelSetoutModelC* poModel = ActiveSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("poSetoutModel");
        return 0;
    }
    switch (lCode)
    {
    case TunnelCalcC::TC_Ok: return 1;
    case TunnelLayerC::PC_NoProfile:
    case TunnelCalcC::TC_NoSegment:
    case TunnelCalcC::TC_NoProfileForPoint: return ShowMessage(MSG_NoProfile);
    case TunnelCalcC::TC_PointNotOnCurve:
    {
        const KRT::ValueC oAlong = poModel->GetDouble(MVI_DefDistAlongProfile);
        // Before the start the surveyor is told the smallest distance, past the end the largest.
        const bool bBeforeStart = oAlong.IsValid() && oAlong.GetDbl() < 0.0;
        const double dLimit = bBeforeStart ? 0.0 : ProfileLength(spSection);
        ShowMessage(bBeforeStart ? MSG_AlongBeforeStart : MSG_AlongBeyondEnd, StringC::Format(L"%0.3lf", dLimit));
        // On a profile 18.4 long an entry of 25.0 becomes 18.4 and one of -0.5 becomes 0, the same
        // limit that the message names.
        poModel->SetDouble(MVI_DefDistAlongProfile, KRT::ValueC(dLimit));
        poModel->GetNotifier().Notify(MVI_DefDistAlongProfile, 0);
        return 0;
    }
    case TunnelCalcC::TC_ElementOutside:
    {
        const long lCount = ProfileElementCount(spSection);
        ShowMessage(MSG_ElementOutside, StringC::Format(L"%d", static_cast<int>(lCount)), StringC(L"1"));
        // The entry becomes the last element, whichever side it was outside: 9 on a profile of 5
        // elements turns into 5.
        poModel->SetLong(MVI_DefElement, lCount);
        poModel->GetNotifier().Notify(MVI_DefElement, 0);
        return 0;
    }
    case TunnelLayerC::PC_SegmentCountsDiffer: return ShowMessage(MSG_SegmentCountsDiffer);
    case TunnelCalcC::TC_NoTop: return ShowMessage(MSG_NoTop);
    case TunnelCalcC::TC_BeyondProfile:
    {
        double dLimit = 0.0;
        // The limit can be asked for only on a profile with a length; otherwise it stays 0. The
        // design rotation is used as in ComputeDefinedOffsets, so that the limit refers to the
        // same rotated profile.
        if (ProfileLength(spSection) > 0.0)
        {
            const TunnelCalcC oCalc(poModel->GetDouble(MVI_DesignRotation));
            if (!oCalc.IsDistanceFromTopOutOfRange(spSection, poModel->GetDouble(MVI_DefDistFromTop).GetDbl(), dLimit))
            {
                UTL_ASSERT_TEXT("oTunnelCalc.IsDistanceFromTopOutOfRange(oProfCrossSection, "
                                "poSetoutModel->GetDouble(MVI_DefDistFromTop).GetDbl(), dMaxValue)");
            }
        }
        ShowMessage(MSG_FromTopOutside);
        poModel->SetDouble(MVI_DefDistFromTop, KRT::ValueC(dLimit));
        poModel->GetNotifier().Notify(MVI_DefDistFromTop, 0);
        return 0;
    }
    default: return 0;
    }
}

// The chainage is not used, because a constant shift is the only method handled; any other method
// gives 0, as does a shift that is switched off.
double TunnelSetoutMethodI::GetTunnelShift(const KRT::ChainageC&) const
{
    const TunnelObjectWizardModelC* poTask = ActiveTask();
    if (poTask == nullptr)
    {
        UTL_ASSERT_TEXT("poObjWizModel");
        return 0.0;
    }
    const TunnelTaskDataS& oData = poTask->GetTunnelTask();
    if (!oData.bApplyShift)
    {
        return 0.0;
    }
    if (oData.lShiftMethod != SHIFT_Constant)
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    return oData.dShift;
}

// Gives the distance along the plan between a point's foot on a perpendicular profile and the
// point itself. False also covers a height of 0, where there is nothing to shift, so the caller
// keeps its position and does not treat it as an error.
bool TunnelSetoutMethodI::ComputeChainageShift(const KRT::ChainageC& oChainage, const KRT::ValueC& oHeight,
                                               KRT::ValueC& oShift) const
{
    oShift.SetInvalid();
    double dInclination = 0.0;
    if (!oHeight.IsValid() || oHeight.GetDbl() == 0.0 || !InclinationAt(oChainage, dInclination))
    {
        return false;
    }
    // The minus sign moves a point above the axis back in a rising tunnel and forward in a falling
    // one; below the axis it is the other way round.
    oShift = -std::sin(dInclination) * oHeight.GetDbl();
    return true;
}

bool TunnelSetoutMethodI::ConvertHgtDiffPerpToHgtDiffVertical(const KRT::ChainageC& oChainage,
                                                              const KRT::ValueC& oHeight, KRT::ValueC& oVertical) const
{
    oVertical.SetInvalid();
    if (!oHeight.IsValid())
    {
        return false;
    }
    // Answered before the inclination is asked for, so a point on the axis gets its height even
    // where the centreline has no grade.
    if (oHeight.GetDbl() == 0.0)
    {
        oVertical = 0.0;
        return true;
    }
    double dInclination = 0.0;
    if (!InclinationAt(oChainage, dInclination))
    {
        return false;
    }
    // The cosine is the same for a rise and a fall; the absolute value lets one comparison catch a
    // vertical centreline in both directions, where the division would give a meaningless, huge
    // height.
    const double x = std::fabs(dInclination);
    oVertical = x == HALF_PI ? 0.0 : oHeight.GetDbl() / std::cos(x);
    return true;
}

bool TunnelSetoutMethodI::FetchTunnelAxis(GMP::RefCountPtrC<KRT::StringlineC>& spAxis)
{
    TunnelTaskS oTask;
    oTask.poTask = ActiveTask();
    // A missing task is caught by FetchLayer, so it is not tested here; spAxis is left untouched
    // on failure.
    if (!FetchLayer(oTask))
    {
        return false;
    }
    spAxis = oTask.spCentreline;
    return true;
}

// Finds the point on a line through the defined point that is as far from it in plan as the
// measured point. The line follows the centreline's direction, turned and tilted by the jumbo's
// corrections when the defined offsets apply. The defined coordinates and the direction must be in
// the model already.
bool TunnelSetoutMethodI::ComputeJumboDesignPoint(GMP::Point3DC& oPoint) const
{
    TunnelTaskS oTask;
    oTask.poModel = ActiveSetoutModel();
    oTask.poTask = ActiveTask();
    if (oTask.poModel == nullptr || !FetchLayer(oTask))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const TunnelSetoutModelC& oModel = *oTask.poModel;
    KRT::ValueC oFaceDistance;
    KRT::ValueC oActualDistance;
    if (!oTask.poCentreline->GetDistance(oModel.GetChainage(MVI_FaceChainage), oFaceDistance) ||
        !oTask.poCentreline->GetDistance(oModel.GetChainage(CV::MVI_ActSta), oActualDistance) ||
        !oFaceDistance.IsValid() || !oActualDistance.IsValid())
    {
        return false;
    }
    const GMP::Point3DC oMeasured = oModel.GetPoint(CV::MVI_ActPnt);
    const KRT::ValueC aoDefined[] = {oModel.GetDouble(CV::MVI_DefEst), oModel.GetDouble(CV::MVI_DefNor),
                                     oModel.GetDouble(CV::MVI_DefHgt)};
    if (oMeasured.IsEmpty() || GMP::IsUndefined(oMeasured.GetZ()) || !aoDefined[0].IsValid() ||
        !aoDefined[1].IsValid() || !aoDefined[2].IsValid())
    {
        return false;
    }
    const KRT::ValueC oDirection = oModel.GetDouble(CV::MVI_DefTngCtl);
    if (!oDirection.IsValid())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bApplyOffsets = oModel.GetBool(CV::MVI_ApplyDefOff);
    double dAngle = oDirection.GetDbl();
    // A measured point before the face lies on the other side of the defined point, so the line is
    // turned by half a turn to run towards it.
    if (oActualDistance.GetDbl() < oFaceDistance.GetDbl())
    {
        dAngle += std::numbers::pi;
    }
    if (bApplyOffsets)
    {
        dAngle += oModel.GetDouble(MVI_JumboHzCorrection).GetDbl();
    }
    // The additions can leave the full circle: 5.000 plus half a turn is 8.142, which becomes
    // 1.858.
    MAT::AdjustAngle(dAngle, 0.0, 2.0 * std::numbers::pi);
    const GMP::Point3DC oDefined(aoDefined[0].GetDbl(), aoDefined[1].GetDbl(), aoDefined[2].GetDbl());
    GMP::LineC oJumboLine;
    if (oJumboLine.Create(oDefined, dAngle, JUMBO_LINE_LENGTH) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == oJumboHzLine.Create(oDefCrd, dJumboHzAngle, 100.0)");
        return false;
    }
    // This is the plan distance alone; the height difference is brought in separately through the
    // vertical correction.
    const double d = CV::GetDistance2D(oMeasured.GetX(), oMeasured.GetY(), oDefined.GetX(), oDefined.GetY());
    if (oJumboLine.ComputePointAlongCurve(d, 0.0, oPoint, GMP::LineC::eProjAlongCurve, GMP::LineC::eExtendEmbedded) !=
        GMP::GMP_S_OK)
    {
        return false;
    }
    double dz = 0.0;
    const KRT::ValueC oVertical = oModel.GetDouble(MVI_JumboVtCorrection);
    // The tangent grows without bound towards a quarter turn, so larger angles are left out and
    // the height stays that of the defined point. A correction of 0.02 at a distance of 5.0 raises
    // the point by 0.100.
    if (bApplyOffsets && oVertical.IsValid() && std::fabs(oVertical.GetDbl()) < HALF_PI)
    {
        dz = std::tan(oVertical.GetDbl()) * d;
    }
    oPoint.SetZ(oDefined.GetZ() + dz);
    return true;
}
} // namespace CVN
