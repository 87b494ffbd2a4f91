/*
 * Computes the setout of a point relative to the selected stringline. It turns a chainage into a
 * defined point and back, compares a measured position with the design, and sets out along a
 * second line that crosses the stringline. Operations fetch the active model and wizard afresh
 * through StartTask, so results travel from one call to the next as MVI_ items of the setout
 * model. ComputeIntersections has to store its crossings before ApplyIntersection can take the
 * indexed one, derive chainage and skew from it and hand over to OnChainageChanged. A measured
 * position can also lead there: ComputeDesignOffset calls it again when the measured point changes
 * sides of the stringline.
 */
#include "CV_StringlineSetoutMethod.h"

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
#include "CV_SelectTangentDirectionMsgDlg.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "CV_StringlineModel.h"
#include "GMP/MultipointCurveC.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "KRT/Functions.h"
#include "MAT/Angle.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace CV
{
namespace
{
// RC_MISSING means that a needed object, such as the model, the wizard or a line, was not there.
// RC_NO_CROSSING is returned when the stake line misses the reference line,
// RC_UNSUPPORTED_GEOMETRY when the second line has a segment that is neither a line nor a
// multipoint curve. RC_NOT_COMPUTABLE covers the remaining cases without a result.
constexpr long CV_OK = 0;
constexpr long RC_NOT_COMPUTABLE = 2;
constexpr long RC_NO_CROSSING = 6;
constexpr long RC_UNSUPPORTED_GEOMETRY = 10;
constexpr long RC_MISSING = 11;
constexpr double HALF_PI = std::numbers::pi / 2.0;
constexpr double STAKE_LINE_LENGTH = 1000.0;
constexpr double CROSSING_LINE_LENGTH = 1000000.0;
// Serves two tests: how far a crossing may lie outside the box of its line piece, and how close
// two crossings may be along the reference line before they count as one.
constexpr double CROSSING_TOLERANCE = 0.0001;
constexpr double HEIGHT_QUESTION_LIMIT = 0.001;
// A skew angle this close to a right angle (0.00001 gon) needs no defined chainage.
constexpr double RIGHT_ANGLE_TOLERANCE = 1e-5 * std::numbers::pi / 200.0;
constexpr long BUTTONS_OK = 2;
constexpr unsigned long TOK_SKEW_NEEDS_CHAINAGE = 542;
constexpr long MSG_CORRIDOR = 6615;
constexpr unsigned long TOK_CORRIDOR = 330;
constexpr unsigned long TOK_HEIGHT_OF_BOTH = 885;
constexpr unsigned long TOK_HEIGHT_OF_SECOND_LINE = 892;
constexpr unsigned long TOK_COMMON_SECOND_LINE = 5107;
constexpr unsigned long TOK_COMMON_DESIGN = 5218;
constexpr unsigned long TOK_COMMON_MEAN = 5738;
constexpr long APPL_COMMON = 0;

using NodePtrT = GMP::RefCountPtrC<CrossSectionNodeC>;

// What every operation of the family works on; the references keep the objects while
// they are used.
struct StringlineTaskS
{
    // Neither the model nor the wizard is reference counted here. The other raw pointers are casts
    // of the sp members next to them, so they may only be used while the task, or a copy of it,
    // exists.
    SetoutModelC* poModel = nullptr;
    ObjectWizardModelC* poWizard = nullptr;
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    RoadLayerC* poLayer = nullptr;
    GMP::RefCountPtrC<KRT::StringlineC> spCentreline;
    RoadStringlineC* poCentreline = nullptr;
    GMP::RefCountPtrC<KRT::StringlineC> spReference;
    RoadStringlineC* poReference = nullptr;
};

bool GetLayer(StringlineTaskS& oTask)
{
    // Needs the wizard from StartTask. On false the task can be partly filled, for instance with a
    // layer but no centreline, so poLayer and poCentreline may only be used after true.
    if (oTask.poWizard == nullptr)
    {
        return false;
    }
    oTask.poWizard->GetSelectedLayer(oTask.spLayer);
    oTask.poLayer = dynamic_cast<RoadLayerC*>(oTask.spLayer.Get());
    if (oTask.poLayer == nullptr)
    {
        return false;
    }
    oTask.poLayer->GetCentrelineStringline(oTask.spCentreline);
    oTask.poCentreline = dynamic_cast<RoadStringlineC*>(oTask.spCentreline.Get());
    return oTask.poCentreline != nullptr;
}

RoadStringlineC* GetTaskLine(const ObjectWizardModelC& oWizard, int nKind, GMP::RefCountPtrC<KRT::StringlineC>& spKeep)
{
    // The returned pointer is borrowed from spKeep, which the caller must hold for as long as it
    // uses the line. It is null when the selected line is not a RoadStringlineC.
    oWizard.GetSelectedStringline(spKeep, nKind);
    return dynamic_cast<RoadStringlineC*>(spKeep.Get());
}

bool GetReference(StringlineTaskS& oTask)
{
    if (oTask.poWizard == nullptr)
    {
        return false;
    }
    oTask.poReference = GetTaskLine(*oTask.poWizard, ObjectWizardModelC::LINE_Mid, oTask.spReference);
    return oTask.poReference != nullptr;
}

StringlineTaskS StartTask()
{
    // Model and wizard can both be null here. GetLayer and GetReference fill in the rest on
    // demand, because some operations need only one of the two.
    StringlineTaskS oTask;
    oTask.poModel = ConfigContainerC::Instance()->GetActiveSetoutModel();
    oTask.poWizard = ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    return oTask;
}

// The task with the selected cross section of the measured position; reported when a
// part is missing.
bool GetSectionTask(StringlineTaskS& oTask, GMP::RefCountPtrC<CrossSectionC>& spSection)
{
    if (oTask.poModel != nullptr)
    {
        spSection = oTask.poModel->GetSelectedCrossSection();
    }
    // GetReference stands last because it fills the task: once the whole condition is false,
    // poReference is set and the callers use it without another test.
    if (oTask.poModel == nullptr || !spSection || oTask.poWizard == nullptr || !GetReference(oTask))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    return true;
}

KRT::ValueC Undefined()
{
    return KRT::ValueC();
}

bool IsOnLine(const NodePtrT& spNode)
{
    // Only the horizontal status counts. A node that passes can still lie outside the height range
    // of its line, so callers that need a height test the vertical status themselves.
    return spNode && spNode->GetOffset().IsValid() && spNode->GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None;
}

// The crossing of a plan line with a stringline as a node; null when there is none.
NodePtrT CrossLine(RoadStringlineC& oLine, const GMP::LineC& oPlanLine)
{
    NodePtrT spNode;
    oLine.GetStationInfo(oPlanLine, spNode, false);
    return spNode;
}

GMP::LineC MakeLine(const GMP::Point3DC& oFrom, const KRT::ValueC& oDirection, double dLength)
{
    // An undefined direction leaves the line as constructed; callers detect this with IsEmpty.
    GMP::LineC oLine;
    if (oDirection.IsValid())
    {
        oLine.Create(oFrom, oDirection.GetDbl(), dLength);
    }
    return oLine;
}

// The one node of the stringline in the cross section; null when it has none or several.
NodePtrT FindStringlineNode(const CrossSectionC& oSection, const RoadStringlineC& oLine)
{
    NodeCollectionT oNodes;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // The id is looked up together with the source, the same pair by which ComputeIntersections
    // tells two lines apart. Several nodes are refused like none, since nothing here could choose
    // between them.
    if (oSection.FindNodes(ElementIdentityC(oLine.GetUniqueId(), oLine.GetSource()), oNodes) != 1 ||
        !oNodes.GetItem(0, spNode))
    {
        return NodePtrT();
    }
    return NodePtrT(dynamic_cast<CrossSectionNodeC*>(spNode.Get()));
}

void ResetDefinedPoint(SetoutModelC& oModel)
{
    for (const int nItem : {MVI_DefEst, MVI_DefNor, MVI_DefHgt})
    {
        oModel.ResetItem(nItem);
        oModel.GetNotifier().Notify(nItem, 0);
    }
}

bool IsBothSet(const SetoutModelC& oModel)
{
    // Only when both flags are set does the stake line run at the skew angle; otherwise
    // ComputeStakeDirection puts it at a right angle to the centreline.
    return oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefOffAng);
}

// The points of a multipoint curve in order: its start, its inner points and its end; an
// unset or unreadable one is an empty point.
std::vector<GMP::Point3DC> ChainOf(const GMP::MultipointCurveC& oCurve)
{
    std::vector<GMP::Point3DC> vecChain{oCurve.GetFromPoint()};
    for (size_t nIndex = 0; nIndex < oCurve.GetPointCount(); ++nIndex)
    {
        GMP::Point3DC oVertex;
        if (oCurve.GetPoint(nIndex, oVertex) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("oMultipointCurve->GetPoint(unIndex, oVertex)");
            // The empty point keeps its place in the chain so that its neighbours are not joined.
            // With A, an unreadable B and C, the caller drops the pieces A-B and B-C; leaving B
            // out would create a piece A-C that the line does not have.
            oVertex = GMP::Point3DC();
        }
        vecChain.push_back(oVertex);
    }
    vecChain.push_back(oCurve.GetToPoint());
    return vecChain;
}

bool IsInBox(const GMP::Point3DC& oPoint, const GMP::LineC& oPiece)
{
    const GMP::Point3DC& oFrom = oPiece.GetFromPoint();
    const GMP::Point3DC& oTo = oPiece.GetToPoint();
    const auto fnWithin = [](double dValue, double dA, double dB) {
        // A piece parallel to an axis has a box without width, so the tolerance is what lets its
        // own points pass: from (10, 5) to (20, 5), Y may lie between 4.9999 and 5.0001. The box
        // test is enough to tell whether a crossing is on the piece, because the point already
        // lies on the line through it.
        return dValue >= std::min(dA, dB) - CROSSING_TOLERANCE && dValue <= std::max(dA, dB) + CROSSING_TOLERANCE;
    };
    return fnWithin(oPoint.GetX(), oFrom.GetX(), oTo.GetX()) && fnWithin(oPoint.GetY(), oFrom.GetY(), oTo.GetY());
}

double DistanceOf(const GMP::RefCountPtrC<KRT::Intersect3DResultC>& spResult)
{
    // The result must not be null; IntersectWithLine adds only crossings that are set.
    return spResult->GetDistance(KRT::ALN_Horizontal).GetDbl();
}

// Ascending by distance along the reference line, crossings of equal distance in the
// order they were found; a crossing within the tolerance of the one kept before it is
// dropped.
KRT::IntersectCollectionT SortCrossings(const KRT::IntersectCollectionT& oResults)
{
    std::vector<GMP::RefCountPtrC<KRT::Intersect3DResultC>> vecCrossings;
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spResult;
    for (size_t nIndex = 0; oResults.GetItem(nIndex, spResult); ++nIndex)
    {
        vecCrossings.push_back(spResult);
    }
    std::stable_sort(vecCrossings.begin(), vecCrossings.end(),
                     [](const auto& spA, const auto& spB) { return DistanceOf(spA) < DistanceOf(spB); });
    KRT::IntersectCollectionT oSorted;
    for (const auto& spCrossing : vecCrossings)
    {
        // Two neighbouring pieces can both report a crossing at their common vertex, which is why
        // near duplicates occur. The comparison is with the last crossing kept, not the last one
        // seen: of 10.00000, 10.00006 and 10.00012 the second is dropped and the third stays,
        // being 0.00012 from the first.
        if (oSorted.IsEmpty() || !(std::fabs(DistanceOf(spCrossing) - DistanceOf(spResult)) < CROSSING_TOLERANCE))
        {
            oSorted.AddItem(spCrossing);
            // From the second loop on, spResult holds the last crossing kept; before that it was
            // the read buffer of the first loop. The IsEmpty test above keeps the old content from
            // being compared.
            spResult = spCrossing;
        }
    }
    return oSorted;
}
} // namespace

StringlineSetoutMethodC::StringlineSetoutMethodC()
{
    if (!SetModel(new StringlineModelC()))
    {
        UTL_ASSERT_TEXT("StringlineSetoutMethodC::SetModel(new StringlineModelC())");
    }
}

// ---- The defined point -------------------------------------------------------------

long StringlineSetoutMethodC::OnChainageChanged(bool bReset)
{
    // Goes from the chainage in MVI_DefSta to the centreline point, lays the stake line through
    // it, crosses that with the reference line and measures shift and offset from the crossing.
    // bReset is true for a newly set chainage; ComputeDesignOffset passes false when only the side
    // changed, which keeps the layer, the state and the stored tangent.
    StringlineTaskS oTask = StartTask();
    if (oTask.poModel == nullptr || oTask.poWizard == nullptr ||
        ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr || !GetLayer(oTask) || !GetReference(oTask))
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    SetoutModelC& oModel = *oTask.poModel;
    if (bReset)
    {
        oTask.poLayer->ResetStringlines();
        ResetState();
    }
    const KRT::ChainageC oChainage = oModel.GetChainage(MVI_DefSta);
    KRT::ValueC oDistance;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spCentre;
    // The calls build on each other from left to right: the distance feeds ComputePoint, and the
    // state is read only from a point that exists. A point on an extension of the centreline is
    // refused as well.
    if (!oTask.poCentreline->GetDistance(oChainage, oDistance) ||
        !oTask.poCentreline->ComputePoint(oDistance, 0.0, 0.0, spCentre) || !spCentre ||
        spCentre->GetState() != KRT::EXT_None)
    {
        // The chainage lies off the centreline: no point of another chainage is offered.
        for (const int nItem : {MVI_DefEst, MVI_DefNor})
        {
            oModel.ResetItem(nItem);
            oModel.GetNotifier().Notify(nItem, 0);
        }
        return RC_NOT_COMPUTABLE;
    }
    const KRT::ValueC oDirection = ComputeStakeDirection(bReset, *spCentre);
    if (!oDirection.IsValid())
    {
        return RC_NOT_COMPUTABLE;
    }
    oModel.SetDouble(MVI_DefDirStk, oDirection);
    const GMP::Point3DC& oBase = spCentre->GetBasePt();
    const GMP::LineC oStakeLine = MakeLine(oBase, oDirection, STAKE_LINE_LENGTH);
    if (oStakeLine.IsEmpty())
    {
        return RC_NOT_COMPUTABLE;
    }
    const NodePtrT spCrossing = CrossLine(*oTask.poReference, oStakeLine);
    if (!IsOnLine(spCrossing))
    {
        // The name tells the user which line the stake line missed; ShowSetoutErrors uses the same
        // item for a line without a usable node.
        oModel.SetStr(MVI_ErrTxt1, oTask.poReference->GetName());
        return RC_NO_CROSSING;
    }
    // The shifts are computed for this chainage before MVI_DesHosShf and MVI_DesVosShf are read
    // below. ComputeFromDefinedPoint keeps the same order, so both directions work with the same
    // shift.
    WarnOnce(ComputeShifts(oChainage));
    const KRT::ValueC oShift = oModel.GetDouble(MVI_DesHosShf);
    oModel.SetPoint(MVI_DefPntCtl, KRT::ComputePolarPoint(oBase, oDirection, oShift));
    // A defined offset that follows the measured side lies on the smaller-offset side
    // while the point is there.
    const KRT::ValueC oDefinedOffset = oModel.GetDouble(MVI_DefHosPntStk);
    const bool bFollowsSide = oModel.GetBool(MVI_DefOffSidPnt) && !oModel.GetBool(MVI_DefSidRgt);
    // With the crossing at 5.0, a shift of 0.2 and a defined offset of 1.0, the point lies at 6.2
    // along the stake line, or at 4.2 when it follows the measured side and that is the smaller
    // one. The shift is added in both cases; only the defined offset changes sign.
    const KRT::ValueC oAlong = spCrossing->GetOffset() + (bFollowsSide ? oShift - oDefinedOffset : oDefinedOffset + oShift);
    const GMP::Point3DC oDefined = KRT::ComputePolarPoint(oBase, oDirection, oAlong);
    oModel.SetDouble(MVI_DefEst, oDefined.IsEmpty() ? Undefined() : KRT::ValueC(oDefined.GetX()));
    oModel.SetDouble(MVI_DefNor, oDefined.IsEmpty() ? Undefined() : KRT::ValueC(oDefined.GetY()));
    // A height set by the user is left alone. Otherwise the line's height, its vertical shift and
    // the defined height offset add up: 100.00, 0.05 and 0.10 give 100.15. A crossing outside the
    // vertical range of the line supplies no height, though the plan position still stands.
    if (!oModel.GetBool(MVI_ApplyDefHgt))
    {
        const KRT::ValueC oHeight =
            spCrossing->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None ? spCrossing->GetHeight() : Undefined();
        oModel.SetDouble(MVI_DefHgt, oHeight + (oModel.GetDouble(MVI_DesVosShf) + oModel.GetDouble(MVI_DefVosPntStk)));
    }
    for (const int nItem : {MVI_DefEst, MVI_DefNor, MVI_DefHgt})
    {
        oModel.GetNotifier().Notify(nItem, 0);
    }
    return CV_OK;
}

KRT::ValueC StringlineSetoutMethodC::ComputeStakeDirection(bool bReset, const KRT::Compute3DResultC& oCentrelinePoint)
{
    // Returns the direction in which offsets are counted from the centreline, and keeps the
    // tangent it started from in MVI_DefTngCtl. An undefined result makes OnChainageChanged stop.
    SetoutModelC& oModel = *GetSetoutModel();
    const KRT::ValueC oTangentHere = oCentrelinePoint.GetDirection(KRT::ALN_Horizontal);
    KRT::ValueC oDirection;
    if (IsBothSet(oModel))
    {
        // Without a reset the stored tangent is used again, so a direction chosen earlier survives
        // a recomputation caused by a change of side.
        KRT::ValueC oTangent = oModel.GetDouble(MVI_DefTngCtl);
        if (bReset)
        {
            oModel.SetDouble(MVI_DefTngCtl, oTangentHere);
            if (!oTangentHere.IsValid())
            {
                return Undefined();
            }
            if (m_bAskTangentDirection)
            {
                SelectTangentDirectionMsgDlgC oChoice;
                if (oChoice.ComputeDirections())
                {
                    oChoice.ChooseDirection();
                }
            }
            // Read back from the model because the dialog returns no direction here: a tangent
            // stored while it was open replaces the one written above.
            oTangent = oModel.GetDouble(MVI_DefTngCtl);
        }
        const KRT::ValueC oSkew = oModel.GetDouble(MVI_DefOffAngToCtl);
        oDirection = oTangent - oSkew;
        // The half turn keeps the stake line on the same side of the tangent for both signs of the
        // skew. With tangent 0, a skew of pi/2 gives -pi/2, and a skew of -pi/2 gives pi/2 + pi,
        // which is the same direction. Without it a negative skew would reverse the sense of the
        // offsets.
        if (oSkew < KRT::ValueC(0.0))
        {
            oDirection += KRT::ValueC(std::numbers::pi);
        }
    }
    else
    {
        oModel.SetDouble(MVI_DefTngCtl, oTangentHere);
        // Equals a skew of exactly pi/2, so switching between the two cases at a right angle does
        // not move the stake line.
        oDirection = oTangentHere - KRT::ValueC(HALF_PI);
    }
    return KRT::NormalizeDirection(oDirection);
}

long StringlineSetoutMethodC::ComputeFromDefinedPoint()
{
    // The reverse of OnChainageChanged: projects the defined coordinates onto the centreline,
    // takes the chainage of the foot point and expresses the point's distance from the reference
    // line as defined offset.
    StringlineTaskS oTask = StartTask();
    if (oTask.poModel == nullptr || oTask.poWizard == nullptr || !GetLayer(oTask))
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    SetoutModelC& oModel = *oTask.poModel;
    // An undefined item is passed on as the geometry library's own undefined number, so a point
    // without a height can still be projected in plan.
    const auto fnCoordinate = [&](int nItem) {
        const KRT::ValueC oValue = oModel.GetDouble(nItem);
        return oValue.IsValid() ? oValue.GetDbl() : GMP::GetUndefinedDouble();
    };
    const GMP::Point3DC oDefined(fnCoordinate(MVI_DefEst), fnCoordinate(MVI_DefNor), fnCoordinate(MVI_DefHgt));
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    if (oTask.poCentreline->ProjectPointToCurve(oDefined, oInfos, oResults) <= 0)
    {
        UTL_ASSERT_TEXT("0 < spCentreline->ProjectPointToCurve(oDefCrd, oPolyline3DInfoCollection, oResultCollection)");
    }
    // Has to run before item 0 is read: several projections are possible, and the first item of
    // the collection is taken as the chosen one.
    if (SelectProjectionResult(oInfos, oResults, nullptr) <= 0)
    {
        return RC_NOT_COMPUTABLE;
    }
    GMP::RefCountPtrC<KRT::Project3DResultC> spFoot;
    KRT::ChainageC oChainage;
    if (!oResults.GetItem(0, spFoot) || !spFoot || spFoot->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None ||
        !oTask.poCentreline->GetChainage(spFoot->GetDistance(KRT::ALN_Horizontal), oChainage))
    {
        return RC_NOT_COMPUTABLE;
    }
    // Turned by the same -pi/2 as the right-angled stake line in ComputeStakeDirection, so offsets
    // found here have the sign that OnChainageChanged expects.
    const GMP::LineC oNormal = MakeLine(spFoot->GetBasePt(), spFoot->GetDirection(KRT::ALN_Horizontal) - KRT::ValueC(HALF_PI),
                                        STAKE_LINE_LENGTH);
    if (oNormal.IsEmpty())
    {
        UTL_ASSERT_TEXT("GMP_S_OK == oNormal.Create(spResult->GetBasePt(), dDirection, 1000.0)");
    }
    if (!GetReference(oTask))
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    const NodePtrT spCrossing = CrossLine(*oTask.poReference, oNormal);
    if (!IsOnLine(spCrossing))
    {
        return RC_NOT_COMPUTABLE;
    }
    // The defined point of the chainage lies beyond the shifted stringline: the offset is
    // taken from the shifted line, so that the chainage gives the point back.
    ComputeShifts(oChainage);
    const KRT::ValueC oShift = oModel.GetDouble(MVI_DesHosShf);
    // Both offsets are counted from the centreline. A point at 6.2 with the crossing at 5.0 and a
    // shift of 0.2 gives 1.0, the offset from which OnChainageChanged arrives at 6.2 again.
    KRT::ValueC oOffset = spFoot->GetOffset(KRT::ALN_Horizontal) - spCrossing->GetOffset();
    if (oShift.IsValid())
    {
        oOffset -= oShift;
    }
    // In this mode the side is held in MVI_DefSidRgt and the offset is a plain size. A point at
    // 4.2 in the example above gives -1.0 and is stored as 1.0, which OnChainageChanged subtracts
    // on the smaller side.
    if (oModel.GetBool(MVI_DefOffSidPnt))
    {
        oOffset = oOffset.Abs();
    }
    oModel.SetChainage(MVI_DefSta, oChainage);
    oModel.SetDouble(MVI_DefHosPntStk, oOffset);
    oModel.SetBool(MVI_ApplyDefOff, true);
    // Listeners are told only after chainage, offset and flag have all been written, so none of
    // them reads a new chainage together with an old offset.
    for (const int nItem : {MVI_DefSta, MVI_DefHosPntStk, MVI_ApplyDefOff})
    {
        oModel.GetNotifier().Notify(nItem, 0);
    }
    return CV_OK;
}

// ---- The measured position ---------------------------------------------------------

void StringlineSetoutMethodC::ComputeActualValues()
{
    // Fills the design values and differences for the selected cross section. Without a usable
    // node, offset and height stay undefined and are stored that way, so values of the previous
    // position do not remain.
    StringlineTaskS oTask = StartTask();
    GMP::RefCountPtrC<CrossSectionC> spSection;
    if (!GetSectionTask(oTask, spSection))
    {
        return;
    }
    SetoutModelC& oModel = *oTask.poModel;
    const NodePtrT spNode = FindStringlineNode(*spSection, *oTask.poReference);
    KRT::ValueC oOffset;
    KRT::ValueC oHeight;
    if (spNode)
    {
        // A node on an extension counts once the stringline reported that range.
        const int nHz = spNode->GetExtStatus(KRT::ALN_Horizontal);
        const int nVt = spNode->GetExtStatus(KRT::ALN_Vertical);
        // Plan and height are judged separately: a node beyond the height range of the line can
        // still give its offset, and the other way round.
        if (nHz == KRT::EXT_None || nHz == oTask.poReference->GetHzRangeState())
        {
            oOffset = spNode->GetOffset();
        }
        if (nVt == KRT::EXT_None || nVt == oTask.poReference->GetVtRangeState())
        {
            oHeight = spNode->GetHeight();
        }
    }
    oModel.SetDouble(MVI_DesHosStlCtl, oOffset + oModel.GetDouble(MVI_DesHosShf));
    oModel.SetDouble(MVI_DesHgtStl, oHeight + oModel.GetDouble(MVI_DesVosShf));
    // Must stand between the stringline offset stored above, which it reads, and the use of
    // MVI_DefHosPntCtl below, which it writes. As it can run OnChainageChanged, the values that
    // follow are read from the model only after it.
    ComputeDesignOffset();
    const KRT::ValueC oStringlineOffset = oModel.GetDouble(MVI_DesHosStlCtl);
    const KRT::ValueC oStringlineHeight = oModel.GetDouble(MVI_DesHgtStl);
    const KRT::ValueC oCentreHeight = oModel.GetDouble(MVI_ActHgtCtl);
    const KRT::ValueC oMeasuredOffset = oModel.GetDouble(MVI_ActHosPntCtl);
    const KRT::ValueC oMeasuredHeight = oModel.GetDouble(MVI_ActHgt);
    const KRT::ValueC oDefinedHeightOffset = oModel.GetDouble(MVI_DefVosPntStk);
    oModel.SetDouble(MVI_DesHgt, oStringlineHeight);
    oModel.SetDouble(MVI_DefVosPntCtl, (oStringlineHeight + oDefinedHeightOffset) - oCentreHeight);
    oModel.SetDouble(MVI_DesVosStlCtl, oStringlineHeight - oCentreHeight);
    // Two sign conventions meet here: this item is target minus measured, the two MVI_StlAct items
    // are measured minus stringline. With the stringline at 5.2, a defined offset of 1.0 and a
    // measured offset of 6.0, the target is 6.2, 0.2 is left to go and the point is 0.8 from the
    // stringline.
    oModel.SetDouble(MVI_DelHosPntStk, oModel.GetDouble(MVI_DefHosPntCtl) - oMeasuredOffset);
    oModel.SetDouble(MVI_StlActHosPntRef, oMeasuredOffset - oStringlineOffset);
    oModel.SetDouble(MVI_StlActVosPntRef, oMeasuredHeight - oStringlineHeight);
    KRT::ValueC oDesignHeight = oStringlineHeight;
    // The user's height replaces the stringline height for the design height and the height to go.
    // The items already written above stay relative to the stringline itself.
    if (oModel.GetBool(MVI_ApplyDefHgt))
    {
        oDesignHeight = oModel.GetDouble(MVI_DefHgtUsr);
        oModel.SetDouble(MVI_DesHgt, oDesignHeight);
    }
    // Positive when the measured point is too low: a design height of 100.0, a height offset of
    // 0.1 and a measured height of 99.8 leave 0.3.
    const KRT::ValueC oToGo = (oDesignHeight + oDefinedHeightOffset) - oMeasuredHeight;
    oModel.SetDouble(MVI_DelVosPntStk, oToGo);
    oModel.SetDouble(MVI_BulCutFil, oToGo);
    GMP::Point3DC oDesign;
    // The stringline offset serves as distance along the normal through the measured position. An
    // undefined offset leaves the point empty, and both coordinates are then stored as undefined.
    if (oStringlineOffset.IsValid())
    {
        if (oModel.GetLine(MVI_ActLinNorCtl)
                .ComputePointAlongCurve(oStringlineOffset.GetDbl(), 0.0, oDesign, GMP::CurveC::eProjAlongCurve,
                                        GMP::CurveC::eExtendEmbedded) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("GMP_S_OK == oNormalLine.ComputePointAlongCurve(dDesOffset, 0.0, oDesignPoint)");
        }
    }
    oModel.SetDouble(MVI_DesEst, oDesign.IsEmpty() ? Undefined() : KRT::ValueC(oDesign.GetX()));
    oModel.SetDouble(MVI_DesNor, oDesign.IsEmpty() ? Undefined() : KRT::ValueC(oDesign.GetY()));
}

void StringlineSetoutMethodC::ComputeDesignOffset()
{
    // Places the target offset relative to the centreline. With MVI_DefOffSidPnt set, the defined
    // offset goes to the side of the stringline where the measured point is; otherwise its own
    // sign decides.
    SetoutModelC& oModel = *GetSetoutModel();
    const KRT::ValueC oStringline = oModel.GetDouble(MVI_DesHosStlCtl);
    const KRT::ValueC oDefinedOffset = oModel.GetDouble(MVI_DefHosPntStk);
    if (!oModel.GetBool(MVI_DefOffSidPnt))
    {
        oModel.SetDouble(MVI_DefHosPntCtl, oStringline + oDefinedOffset);
        return;
    }
    const KRT::ValueC oMeasured = oModel.GetDouble(MVI_ActHosPntCtl);
    // The side is known only when both offsets are. Returning here also leaves MVI_DefSidRgt at
    // the last known side.
    if (!oStringline.IsValid() || !oMeasured.IsValid())
    {
        oModel.ResetItem(MVI_DefHosPntCtl);
        return;
    }
    // With the stringline at 5.0 and an offset of 1.0, a point measured at 5.3 gets the target 6.0
    // and one at 4.8 gets 4.0. A point exactly on the stringline counts as the smaller side.
    const bool bLargerSide = oStringline < oMeasured;
    oModel.SetDouble(MVI_DefHosPntCtl, bLargerSide ? oStringline + oDefinedOffset : oStringline - oDefinedOffset);
    // The old side is read before it is overwritten, and the new one is stored before
    // OnChainageChanged runs, because that method takes the side from the model.
    const bool bWasLargerSide = oModel.GetBool(MVI_DefSidRgt);
    oModel.SetBool(MVI_DefSidRgt, bLargerSide);
    // The defined point depends on the side, not on the exact position, so it is recomputed only
    // when the side changes, and not at all while checking.
    if (bLargerSide == bWasLargerSide || ConfigContainerC::Instance()->IsCheckSetoutActive())
    {
        return;
    }
    if (OnChainageChanged(false) != CV_OK)
    {
        UTL_ASSERT_TEXT("CV_OK == OnChainageChanged(false)");
        // Nothing gives the defined point of the other side back: none is shown.
        ResetDefinedPoint(oModel);
    }
}

void StringlineSetoutMethodC::ShowSetoutErrors()
{
    StringlineTaskS oTask = StartTask();
    GMP::RefCountPtrC<CrossSectionC> spSection;
    if (!GetSectionTask(oTask, spSection))
    {
        return;
    }
    // Cleared first, so a name left by an earlier position or by OnChainageChanged does not
    // outlast its cause.
    for (const int nItem : {MVI_ErrTxt1, MVI_ErrTxt2, MVI_ErrTxt3})
    {
        oTask.poModel->ResetItem(nItem);
    }
    // A node on an extension the surveyor accepted for the stringline gives its values, as
    // the measured position's values take it: only a node beyond that is missing.
    const NodePtrT spNode = FindStringlineNode(*spSection, *oTask.poReference);
    if (IsLineUndefinedForStringline(GMP::RefCountPtrC<KRT::SectionNodeC>(spNode.Get()), oTask.poReference, false))
    {
        oTask.poModel->SetStr(MVI_ErrTxt1, oTask.poReference->GetName());
    }
    // Runs after the reset and the entry of the name; called earlier, anything it wrote to these
    // three items would be wiped.
    RoadSetoutMethodI::ShowSetoutErrors();
}

void StringlineSetoutMethodC::OnCommand(long lCommandId, long lParameter)
{
    // Filters the recompute command before the base class handles it; other commands go through
    // unchanged.
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const long lMethodId = ConfigContainerC::Instance()->GetActiveSetoutMethodId();
    if (lCommandId == CMD_RECOMPUTE && (lMethodId == 1 || lMethodId == 7))
    {
        if (ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        const KRT::ValueC oSkew = poModel->GetDouble(MVI_DefOffAngToCtl);
        // A skewed stake line is defined only at a defined chainage.
        if (IsBothSet(*poModel) && !poModel->GetChainage(MVI_DefSta).IsValid() &&
            !(std::fabs(oSkew.GetDbl() - HALF_PI) <= RIGHT_ANGLE_TOLERANCE))
        {
            GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_SKEW_NEEDS_CHAINAGE);
            // The command is exchanged rather than dropped, so the base class still gets a call
            // and is asked to reset the results instead of computing new ones.
            lCommandId = CMD_RESET_RESULTS;
        }
    }
    RoadSetoutMethodI::OnCommand(lCommandId, lParameter);
}

// ---- The crossing with the second line ---------------------------------------------

long StringlineSetoutMethodC::ComputeIntersections()
{
    // Finds the crossings of the second line with the reference line and stores them under
    // MVI_IntRes2ndLin, from where ComputeAtIntersection picks one by index.
    StringlineTaskS oTask = StartTask();
    GMP::RefCountPtrC<KRT::StringlineC> spSecond;
    RoadStringlineC* poSecond = nullptr;
    if (ConfigContainerC::Instance()->GetActiveRoadConfigModel() == nullptr || oTask.poModel == nullptr ||
        oTask.poWizard == nullptr || !GetReference(oTask) ||
        (poSecond = GetTaskLine(*oTask.poWizard, ObjectWizardModelC::LINE_2nd, spSecond)) == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    SetoutModelC& oModel = *oTask.poModel;
    // Comes before the tests that can fail, so after a failure no crossings of a previously
    // selected line can be picked.
    oModel.ResetItem(MVI_IntRes2ndLin);
    if (poSecond->GetUniqueId() == oTask.poReference->GetUniqueId() &&
        poSecond->GetSource() == oTask.poReference->GetSource())
    {
        return RC_NOT_COMPUTABLE;
    }
    KRT::SegmentCollectionT oSegments;
    if (!poSecond->GetHzGeometry(oSegments))
    {
        UTL_ASSERT_TEXT("false");
        return RC_MISSING;
    }
    GMP::RefCountPtrC<GMP::SegmentC> spSegment;
    // The types are checked in a pass of their own: one unsupported segment refuses the whole
    // line, instead of leaving a list that lacks the crossings of that segment.
    for (size_t nIndex = 0; oSegments.GetItem(nIndex, spSegment); ++nIndex)
    {
        const auto eType = spSegment->GetGeometryType();
        if (eType != GMP::GeometryBaseC::GT_LineSegment && eType != GMP::GeometryBaseC::GT_MultipointCurve)
        {
            return RC_UNSUPPORTED_GEOMETRY;
        }
    }
    KRT::IntersectCollectionT oResults;
    for (size_t nIndex = 0; oSegments.GetItem(nIndex, spSegment); ++nIndex)
    {
        KRT::InfoCollectionT oInfos;
        if (const auto* poLine = dynamic_cast<const GMP::LineC*>(spSegment.Get()))
        {
            if (!poLine->IsEmpty())
            {
                IntersectWithLine(*poLine, oInfos, oResults);
            }
            continue;
        }
        const auto* poCurve = dynamic_cast<const GMP::MultipointCurveC*>(spSegment.Get());
        if (poCurve == nullptr || poCurve->IsEmpty())
        {
            continue;
        }
        const std::vector<GMP::Point3DC> vecChain = ChainOf(*poCurve);
        for (size_t nPoint = 1; nPoint < vecChain.size(); ++nPoint)
        {
            const GMP::LineC oPiece(vecChain[nPoint - 1], vecChain[nPoint]);
            if (!vecChain[nPoint - 1].IsEmpty() && !vecChain[nPoint].IsEmpty() && !oPiece.IsEmpty())
            {
                // IntersectWithLine matches infos and crossings by index, so the list must start
                // empty for each piece. oResults, in contrast, collects over all pieces.
                oInfos.Clear();
                IntersectWithLine(oPiece, oInfos, oResults);
            }
        }
    }
    if (oResults.IsEmpty())
    {
        return RC_NOT_COMPUTABLE;
    }
    // The stored order matters because MVI_IdxIntRes is an index into it. A single crossing needs
    // neither sorting nor removal of duplicates.
    oModel.SetIntersectResults(MVI_IntRes2ndLin, oResults.GetItemCount() == 1 ? oResults : SortCrossings(oResults));
    return CV_OK;
}

bool StringlineSetoutMethodC::IntersectWithLine(const GMP::LineC& oPiece, KRT::InfoCollectionT& oInfos,
                                                KRT::IntersectCollectionT& oResults)
{
    // Appends to oResults the crossings of one straight piece with the reference line. False
    // covers a piece without crossings too, which is a normal outcome; ComputeIntersections judges
    // only the collected list.
    StringlineTaskS oTask = StartTask();
    if (oTask.poWizard == nullptr || !GetReference(oTask) || oTask.poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::LineC oShifted = oPiece;
    if (oTask.poModel->GetBool(MVI_ApplyDefOff2ndLine))
    {
        // The second line's own offset moves both ends of the piece sideways by the same amount,
        // so the shifted piece stays parallel and the direction stored below holds for it as well.
        const double dOffset = oTask.poModel->GetDouble(MVI_DefHos2ndLin).GetDbl();
        GMP::Point3DC oFrom;
        GMP::Point3DC oTo;
        if (oPiece.ComputePointAlongCurve(0.0, dOffset, oFrom) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("GMP_S_OK == oLine.ComputePointAlongCurve(0.0, dOffset, oStartPoint)");
        }
        if (oPiece.ComputePointAlongCurve(oPiece.GetLength(), dOffset, oTo) != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("GMP_S_OK == oLine.ComputePointAlongCurve(oLine.GetLength(), dOffset, oEndPoint)");
        }
        if (!oFrom.IsEmpty() && !oTo.IsEmpty())
        {
            oShifted = GMP::LineC(oFrom, oTo);
        }
    }
    KRT::IntersectCollectionT oCrossings;
    if (oTask.poReference->Intersect(oShifted, oInfos, oCrossings) <= 0)
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
    for (size_t nIndex = 0; oCrossings.GetItem(nIndex, spCrossing); ++nIndex)
    {
        GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
        // Only crossings on the reference line itself: its extensions are no part of it.
        if (!spCrossing || !oInfos.GetItem(nIndex, spInfo) || !spInfo ||
            spInfo->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None || !IsInBox(spCrossing->GetBasePt(), oShifted) ||
            spCrossing->GetState(KRT::ALN_Horizontal) != KRT::EXT_None)
        {
            continue;
        }
        // From here on the crossing carries the direction of the second line. GetCrossingChainage
        // and ComputeAtIntersection rely on it to follow that line to the centreline.
        spCrossing->SetDirection(KRT::ALN_Horizontal, KRT::ValueC(oPiece.GetDirection()));
        oResults.AddItem(spCrossing);
    }
    return true;
}

long StringlineSetoutMethodC::ApplyIntersection()
{
    // Returns CV_OK in every case; a failure is shown to the user instead. The flag tells whether
    // ComputeAtIntersection gave up before it judged the offset, and only then is the out-of-range
    // notice shown.
    bool bEarlyFailure = true;
    if (ComputeAtIntersection(bEarlyFailure) || !bEarlyFailure)
    {
        return CV_OK;
    }
    StringlineTaskS oTask = StartTask();
    if (!GetLayer(oTask))
    {
        UTL_ASSERT_TEXT("false");
        return CV_OK;
    }
    oTask.poLayer->ShowOutOfRange(*oTask.poCentreline);
    return CV_OK;
}

bool StringlineSetoutMethodC::GetCrossingChainage(const KRT::Intersect3DResultC& oCrossing, KRT::ChainageC& oChainage)
{
    // The chainage is taken where the second line's direction, drawn through the crossing, meets
    // the centreline, not at the foot of a perpendicular. ComputeAtIntersection follows the same
    // path, so both arrive at the same chainage for a crossing.
    oChainage = KRT::ChainageC();
    StringlineTaskS oTask = StartTask();
    if (!GetLayer(oTask))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GMP::LineC oAlongSecond =
        MakeLine(oCrossing.GetBasePt(), oCrossing.GetDirection(KRT::ALN_Horizontal), CROSSING_LINE_LENGTH);
    const NodePtrT spOnCentreline = oAlongSecond.IsEmpty() ? NodePtrT() : CrossLine(*oTask.poCentreline, oAlongSecond);
    return IsOnLine(spOnCentreline) && oTask.poCentreline->GetChainage(spOnCentreline->GetDistance(), oChainage);
}

bool StringlineSetoutMethodC::ComputeAtIntersection(bool& bEarlyFailure)
{
    // Turns the selected crossing into chainage, skew and offset, then lets OnChainageChanged
    // compute the defined point. The flag starts as true, so each return up to the corridor check
    // counts as an early failure.
    bEarlyFailure = true;
    StringlineTaskS oTask = StartTask();
    GMP::RefCountPtrC<KRT::StringlineC> spSecond;
    RoadStringlineC* poSecond = nullptr;
    if (!GetLayer(oTask) || !GetReference(oTask) ||
        (poSecond = GetTaskLine(*oTask.poWizard, ObjectWizardModelC::LINE_2nd, spSecond)) == nullptr ||
        oTask.poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    SetoutModelC& oModel = *oTask.poModel;
    const KRT::IntersectCollectionT oCrossings = oModel.GetIntersectResults(MVI_IntRes2ndLin);
    GMP::RefCountPtrC<KRT::Intersect3DResultC> spCrossing;
    if (oCrossings.IsEmpty() || !oCrossings.GetItem(static_cast<size_t>(oModel.GetLong(MVI_IdxIntRes)), spCrossing) ||
        !spCrossing)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const KRT::ValueC oCrossingDirection = spCrossing->GetDirection(KRT::ALN_Horizontal);
    const GMP::LineC oAlongSecond = MakeLine(spCrossing->GetBasePt(), oCrossingDirection, CROSSING_LINE_LENGTH);
    if (oAlongSecond.IsEmpty())
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const NodePtrT spOnCentreline = CrossLine(*oTask.poCentreline, oAlongSecond);
    KRT::ChainageC oChainage;
    if (!IsOnLine(spOnCentreline) || !oTask.poCentreline->GetChainage(spOnCentreline->GetDistance(), oChainage))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // When the reference line is the centreline itself, the node just found is used again rather
    // than computed twice.
    const NodePtrT spOnReference = oTask.poReference->GetUniqueId() == oTask.poCentreline->GetUniqueId()
                                       ? spOnCentreline
                                       : CrossLine(*oTask.poReference, oAlongSecond);
    if (!IsOnLine(spOnReference))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::Point3DC oBase = spCrossing->GetBasePt();
    if (oModel.GetBool(MVI_ApplyDefOff))
    {
        oBase = KRT::ComputePolarPoint(oBase, oCrossingDirection, oModel.GetDouble(MVI_DefHosPntStk));
    }
    // The crossing can lie beside the second line when that line has an offset of its own. A line
    // at right angles to it leads back to the second line and gives its height at this place.
    const GMP::LineC oAcross = MakeLine(oBase, oCrossingDirection - KRT::ValueC(HALF_PI), STAKE_LINE_LENGTH);
    const NodePtrT spOnSecond = oAcross.IsEmpty() ? NodePtrT() : CrossLine(*poSecond, oAcross);
    if (!spOnSecond)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Less strict than the stringline height below: a height from an extension of the second line
    // is accepted unless it is invalid, while the stringline must be within its own range.
    const KRT::ValueC oSecondHeight =
        spOnSecond->GetExtStatus(KRT::ALN_Vertical) != KRT::EXT_Invalid ? spOnSecond->GetHeight() : Undefined();
    const KRT::ValueC oStringlineHeight =
        spOnReference->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None ? spOnReference->GetHeight() : Undefined();
    // The stake line runs along the second line: the turn from it to the reference
    // direction, so that the tangent less the skew is the second line's direction.
    const KRT::ValueC oReferenceDirection = ConfigContainerC::Instance()->GetActiveSetoutMethodId() == 7
                                                ? spOnReference->GetDirection()
                                                : spOnCentreline->GetDirection();
    // With a reference direction of 1.2 and the second line at 0.4 the skew is 0.8, and
    // ComputeStakeDirection gets back to 1.2 - 0.8 = 0.4 for that tangent.
    const KRT::ValueC oSkew = oReferenceDirection.IsValid() && oCrossingDirection.IsValid()
                                  ? KRT::ValueC(MAT::AngleDifference(oReferenceDirection.GetDbl(), oCrossingDirection.GetDbl()))
                                  : Undefined();
    // Stands before the first change to the model, so a refusal leaves the previous settings in
    // place. The user has already seen a message by then, hence the flag is cleared to prevent a
    // second one.
    if (RefuseSkewedOffset(oSkew))
    {
        bEarlyFailure = false;
        return false;
    }
    // Must precede OnChainageChanged, which looks at MVI_ApplyDefHgt to decide whether it may set
    // the defined height.
    AskForDesignHeight(oStringlineHeight, oSecondHeight);
    // The skew takes effect only when an offset applies too, as IsBothSet requires both flags.
    // Without a defined offset, one of 0.0 is therefore switched on.
    if (!oModel.GetBool(MVI_ApplyDefOff))
    {
        oModel.SetBool(MVI_ApplyDefOff, true);
        oModel.SetDouble(MVI_DefHosPntStk, 0.0);
    }
    oModel.SetBool(MVI_ApplyDefOffAng, true);
    oModel.SetDouble(MVI_DefOffAngToCtl, oSkew);
    // Converts a distance at right angles to the reference direction into one along the skewed
    // stake line: 1.0 at a skew of pi/6 becomes 1.0 / 0.5 = 2.0. A skew of zero is left out
    // because its sine would be the divisor.
    if (oSkew.IsValid() && std::fabs(oSkew.GetDbl()) > 0.0)
    {
        oModel.SetDouble(MVI_DefHosPntStk, oModel.GetDouble(MVI_DefHosPntStk) / KRT::ValueC(std::sin(std::fabs(oSkew.GetDbl()))));
    }
    oModel.SetChainage(MVI_DefSta, oChainage);
    // The skew was computed from a known direction, and another tangent chosen in the dialog would
    // turn the stake line away from the second line. The question is switched on again right after
    // the call.
    m_bAskTangentDirection = false;
    const long lResult = OnChainageChanged(true);
    m_bAskTangentDirection = true;
    bEarlyFailure = false;
    if (lResult != CV_OK)
    {
        // The chainage stays at the crossing: no defined point of another chainage is kept.
        ResetDefinedPoint(oModel);
        return false;
    }
    for (const int nItem : {MVI_DefSta, MVI_ApplyDefOff, MVI_DefHosPntStk, MVI_ApplyDefOffAng, MVI_DefOffAngToCtl})
    {
        oModel.GetNotifier().Notify(nItem, 0);
    }
    // Comes last, when chainage, offset and skew are in place. With the chainage set, the check
    // for skewed stake lines in OnCommand lets the recompute pass.
    OnCommand(CMD_RECOMPUTE, 0);
    return true;
}

bool StringlineSetoutMethodC::RefuseSkewedOffset(const KRT::ValueC& oSkew)
{
    // Returns true when the crossing must not be used, after telling the user. It only reads the
    // model, and applies the same division by the sine as ComputeAtIntersection does later, so the
    // length that is tested is the one that will be stored.
    SetoutModelC& oModel = *GetSetoutModel();
    KRT::ValueC oOffset = oModel.GetBool(MVI_ApplyDefOff) ? oModel.GetDouble(MVI_DefHosPntStk) : KRT::ValueC(0.0);
    if (oSkew.IsValid() && std::fabs(oSkew.GetDbl()) > 0.0)
    {
        oOffset = oOffset / KRT::ValueC(std::sin(std::fabs(oSkew.GetDbl())));
    }
    const RoadConfigModelC* poConfig = ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    const bool bCorridor = poConfig != nullptr && !poConfig->IsItemEmpty(RoadConfigModelC::MI_dWorkingCorridor);
    // An undefined offset is refused even without a corridor. With a corridor of 5.0, an offset of
    // 3.0 at a skew of pi/6 becomes 6.0 and is refused, although 3.0 itself would fit.
    if (oOffset.IsValid() && !(bCorridor && oOffset.Abs() > GetWorkingCorridor().Abs()))
    {
        return false;
    }
    ShowMessage(MSG_CORRIDOR, TOK_CORRIDOR, BUTTONS_OK, 0);
    return true;
}

void StringlineSetoutMethodC::AskForDesignHeight(const KRT::ValueC& oStringlineHeight, const KRT::ValueC& oSecondHeight)
{
    // Asks only when there is a choice to make: the two heights differ by more than 0.001, or the
    // second line alone has one. Heights of 100.000 and 100.0005 raise no question, and the height
    // settings then stay as they are.
    const bool bBoth = oStringlineHeight.IsValid() && oSecondHeight.IsValid();
    if (!(bBoth && (oStringlineHeight - oSecondHeight).Abs() > KRT::ValueC(HEIGHT_QUESTION_LIMIT)) &&
        !(oSecondHeight.IsValid() && !oStringlineHeight.IsValid()))
    {
        return;
    }
    const StringC strSecondLine(APPL_COMMON, TOK_COMMON_SECOND_LINE);
    const StringC strMean(APPL_COMMON, TOK_COMMON_MEAN);
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(2, 0);
    oBox.SetText(bBoth ? InsertTextArguments(StringC(ODM::DbApplicationC::AT_Corvane, TOK_HEIGHT_OF_BOTH), {strSecondLine, strMean})
                       : InsertTextArguments(StringC(ODM::DbApplicationC::AT_Corvane, TOK_HEIGHT_OF_SECOND_LINE), {strSecondLine}));
    const auto fnKey = [&oBox](unsigned short unKey, const StringC& strCaption) {
        GUI::FKeyDef oKey;
        oKey.strLable = strCaption;
        oBox.SetFunctionKey(unKey, oKey);
    };
    fnKey(GUI::FKEY_F1, strSecondLine);
    fnKey(GUI::FKEY_F6, StringC(APPL_COMMON, TOK_COMMON_DESIGN));
    // A mean needs two heights, so F4 is offered only then; the evaluation below tests bBoth again
    // before it accepts that key.
    if (bBoth)
    {
        fnKey(GUI::FKEY_F4, strMean);
    }
    SetoutModelC& oModel = *GetSetoutModel();
    const long lKey = oBox.Run();
    if (lKey == GUI::FKEY_F1 || (lKey == GUI::FKEY_F4 && bBoth))
    {
        // For 100.000 and 100.040 the mean is 100.020. Value and flag are both set before
        // UpdateDefinedHeight is called and before listeners are notified.
        oModel.SetDouble(MVI_DefHgtUsr, lKey == GUI::FKEY_F1 ? oSecondHeight : (oStringlineHeight + oSecondHeight) * KRT::ValueC(0.5));
        oModel.SetBool(MVI_ApplyDefHgt, true);
        UpdateDefinedHeight();
        oModel.GetNotifier().Notify(MVI_ApplyDefHgt, 0);
        oModel.GetNotifier().Notify(MVI_DefHgtUsr, 0);
    }
    else if (lKey == GUI::FKEY_F6 && oModel.GetBool(MVI_ApplyDefHgt))
    {
        oModel.SetBool(MVI_ApplyDefHgt, false);
        oModel.GetNotifier().Notify(MVI_ApplyDefHgt, 0);
    }
}

// ---- The four methods --------------------------------------------------------------

StakeStringlineSetoutMethodC::StakeStringlineSetoutMethodC()
{
    // The constructors of the four methods differ only in the configurations they install. Each
    // has an info page of its own, while the extras menu is shared in pairs: one for the two stake
    // methods, one for the two check methods.
    SetInfoPageConfig(new StakeStringlineInfoPageConfigC());
    SetExtrasMenuConfig(new StakeStringlineExtraMenuConfigC());
}

CheckStringlineSetoutMethodC::CheckStringlineSetoutMethodC()
{
    SetInfoPageConfig(new CheckStringlineInfoPageConfigC());
    SetExtrasMenuConfig(new CheckStringlineExtraMenuConfigC());
}

StakeIndivStringlineSetoutMethodC::StakeIndivStringlineSetoutMethodC()
{
    SetInfoPageConfig(new StakeIndivStringlineInfoPageConfigC());
    // The same extras menu as StakeStringlineSetoutMethodC, so a change to that menu class affects
    // both.
    SetExtrasMenuConfig(new StakeStringlineExtraMenuConfigC());
}

CheckIndivStringlineSetoutMethodC::CheckIndivStringlineSetoutMethodC()
{
    SetInfoPageConfig(new CheckIndivStringlineInfoPageConfigC());
    SetExtrasMenuConfig(new CheckStringlineExtraMenuConfigC());
}
} // namespace CV
