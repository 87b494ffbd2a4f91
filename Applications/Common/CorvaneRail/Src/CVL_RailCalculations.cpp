/*
 * Converts points to chainages on the chainage centreline and steps a chainage by an increment,
 * stopping at tangent points on the way. Two lines are in play: candidates and search limits are
 * distances on the track, grid positions are distances on the chainage centreline, and
 * ComputeChainage leads from the first to the second. ComputeNextChainage gathers what a step
 * needs in a SteppingS; StepPasses then fixes the grid target once and lets FindStop search for
 * tangent points before it, pass by pass. Points the surveyor passes are remembered for that one
 * call.
 */
#include "CVL_RailCalculations.h"

#include "CVL_TaskOWizardModel.h"
#include "CVL_RailLayer.h"
#include "CV_ApiGeneralRoutines.h"
#include "CV_ConfigContainer.h"
#include "CV_GeneralRoutines.h"
#include "CV_RoadConfigModel.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/FormatValue.h"
#include "KRT/Functions.h"
#include "CV_Layer.h"
#include "CV_RoadStringline.h"
#include "CV_SetoutMethod.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVL
{
// Projects the point onto the selected layer's centreline and lets the active setout method choose
// among the feet. oChainage is written only when the result is RESULT_Ok, so a caller keeps its
// old value otherwise.
long RailCalculationsC::ComputeChainage(const GMP::Point3DC& oPoint, KRT::ChainageC& oChainage) const
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    CV::SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    const auto* poLayer = dynamic_cast<const CV::RoadLayerC*>(spLayer.Get());
    const GMP::RefCountPtrC<KRT::StringlineC> spChainageLine =
        poLayer == nullptr ? GMP::RefCountPtrC<KRT::StringlineC>() : poLayer->GetCentreline();
    const auto* poChainageLine = dynamic_cast<const CV::RoadStringlineC*>(spChainageLine.Get());
    if (poTask == nullptr || poMethod == nullptr || poChainageLine == nullptr)
    {
        UTL_ASSERT_TEXT(poTask == nullptr ? "poObjWizModel"
                                          : (poMethod == nullptr ? "poSetoudMethod" : (poLayer == nullptr ? "poLayer" : "pChainageCL")));
        return RESULT_OffTrack;
    }
    KRT::InfoCollectionT oInfos;
    KRT::ProjectCollectionT oResults;
    poChainageLine->ProjectPointToCurve(oPoint, oInfos, oResults);
    GMP::RefCountPtrC<KRT::Project3DResultC> spResult;
    // After the selection the first item is taken as the chosen foot. A foot on an extension of
    // the line counts as off the track.
    if (poMethod->SelectProjectionResult(oInfos, oResults, nullptr) < 1 || !oResults.GetItem(0, spResult) || !spResult ||
        spResult->GetExtStatus(KRT::ALN_Horizontal) != KRT::EXT_None)
    {
        return RESULT_OffTrack;
    }
    KRT::ChainageC oOnLine;
    if (!KRT::GetChainage(*poChainageLine, oOnLine, spResult->GetDistance(KRT::ALN_Horizontal), KRT::BAS_Plumb))
    {
        return RESULT_OffTrack;
    }
    oChainage = oOnLine;
    return RESULT_Ok;
}
} // namespace CVL

namespace CVL
{
namespace
{
// Twice the nudge, so that a position set 1e-5 to either side of a tangent point is still
// recognised as lying at it.
constexpr double TANGENT_TOLERANCE = 1e-5 * 2.0;
constexpr double NUDGE = 1e-5;
constexpr double END_TOLERANCE = 1e-4;
// Plan and profile points closer together than this are offered as one.
constexpr double SAME_TANGENT = 1e-4;
// The kinds are bits tested in nKinds, so a configured value of 3 looks for both.
constexpr short KIND_HZ = 1;
constexpr short KIND_VT = 2;
constexpr unsigned long TOK_TANGENT_HZ = 326;
constexpr unsigned long TOK_TANGENT_VT = 517;
constexpr unsigned long TOK_TANGENT_BOTH = 518;
constexpr long MSG_TANGENT = 6609;
constexpr long MSG_KIND_TANGENT = 3;
constexpr long BUTTONS_TANGENT = 12;
constexpr long KEY_PASS = 8;

// A tangent point found on the track: its distance (nudged into its element once chosen)
// and which end of its element it is (true: the end, false: the start).
struct CandidateS
{
    KRT::ValueC oDistance;
    bool bSide = false;
};

// What one call of the stepping works on.
struct SteppingS
{
    const RailLayerC* poLayer = nullptr;
    const KRT::StringlineC* poTrack = nullptr;
    const CV::RoadStringlineC* poChainageLine = nullptr;
    // Signed: a negative increment steps back along the line.
    double dIncrement = 0.0;
    short nKinds = 0;
    KRT::ValueC oIncrement;
    // The tangent points passed in this call, per kind (0 plan, 1 profile).
    KRT::ValueC aoPassed[2];
    double Sign() const { return dIncrement > 0.0 ? 1.0 : -1.0; }
    bool Forward() const { return dIncrement > 0.0; }
};

// Reports and returns false in one go. Reaching the end of the line is ordinary and returns false
// without it.
bool Fail()
{
    UTL_ASSERT_TEXT("false");
    return false;
}

short TangentKinds()
{
    // The rail configuration's own road items: its pages are where the surveyor sets them.
    CV::RoadConfigModelC* poRoadCfgModel = CV::ConfigContainerC::Instance()->GetActiveRoadConfigModel();
    if (poRoadCfgModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        // Three outcomes are kept apart: -1 makes ComputeNextChainage give up, 0 steps along the
        // grid without any search, and other values are taken as the kinds to look for.
        return -1;
    }
    bool bShowTangetsPoint = false;
    short nTangetsType = 0;
    if (!poRoadCfgModel->GetItemVal(CV::RoadConfigModelC::MI_bShowTangetPoint, bShowTangetsPoint))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_bShowTangetPoint,bShowTangetsPoint)");
    }
    if (!poRoadCfgModel->GetItemVal(CV::RoadConfigModelC::MI_nTangetsType, nTangetsType))
    {
        UTL_ASSERT_TEXT("poRoadCfgModel->GetItemVal(RoadConfigModelC::MI_nTangetsType,nTangetsType)");
    }
    return bShowTangetsPoint ? nTangetsType : 0;
}

// Whether a boundary of an element is one between two elements in the stepping direction
// (the line's own ends are no tangent points).
bool IsInnerBoundary(const KRT::ElementInfoC& oInfo, KRT::AlignmentE eAlignment, bool bSide)
{
    return oInfo.GetState(eAlignment) == KRT::ElementInfoC::STATE_Design &&
           (bSide ? oInfo.HasNext(eAlignment) : oInfo.HasPrevious(eAlignment));
}

KRT::ValueC BoundaryOf(const KRT::ElementInfoC& oInfo, KRT::AlignmentE eAlignment, bool bSide)
{
    // An element starting at 100 with a length of 40 has its boundaries at 140 and 100.
    return bSide ? oInfo.GetStart(eAlignment) + oInfo.GetLength(eAlignment) : oInfo.GetStart(eAlignment);
}

// Which end of the element at a is the next boundary: the far one in the stepping direction,
// unless a lies just before it.
bool SideAt(const SteppingS& oStep, const KRT::ElementInfoC& oInfo, KRT::AlignmentE eAlignment, double dAt)
{
    const bool bDesign = oInfo.GetState(eAlignment) == KRT::ElementInfoC::STATE_Design;
    if (oStep.Forward())
    {
        const KRT::ValueC oEnd = oInfo.GetStart(eAlignment) + oInfo.GetLength(eAlignment);
        // Forward with an element ending at 100: from 90 the end is next, but from 99.99999 only
        // 0.00001 is left, so the answer is the start. The search then looks 0.00002 further on,
        // in the next element, whose start is that same point.
        return !(bDesign && oInfo.HasNext(eAlignment) && oEnd.GetDbl() - dAt < TANGENT_TOLERANCE);
    }
    // Going back, the far boundary is the start. From 100.00001 in an element starting at 100 the
    // answer is instead the end of the element before.
    return bDesign && oInfo.HasPrevious(eAlignment) && dAt - oInfo.GetStart(eAlignment).GetDbl() < TANGENT_TOLERANCE;
}

CandidateS HorizontalCandidate(const SteppingS& oStep, const KRT::ElementInfoC& oAtA, double dA)
{
    CandidateS oCandidate;
    oCandidate.bSide = SideAt(oStep, oAtA, KRT::ALN_Horizontal, dA);
    KRT::ElementInfoC oInfo;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    // Looking a little past a lands in the neighbouring element if a lies just short of its
    // boundary, which is the element that the side from SideAt refers to. If there is no inner
    // boundary, the distance stays invalid and means no candidate.
    if (oStep.poTrack->GetElementInfo(KRT::ValueC(dA + oStep.Sign() * TANGENT_TOLERANCE), oInfo, spResult) &&
        IsInnerBoundary(oInfo, KRT::ALN_Horizontal, oCandidate.bSide))
    {
        oCandidate.oDistance = BoundaryOf(oInfo, KRT::ALN_Horizontal, oCandidate.bSide);
    }
    return oCandidate;
}

// The next boundary of the profile in the stepping direction where the plan has a value:
// boundaries the plan leaves in a gap are walked over, up to the element at b.
CandidateS VerticalCandidate(const SteppingS& oStep, const KRT::ElementInfoC& oAtA, const KRT::Compute3DResultC& oResultA,
                             const KRT::ElementInfoC& oAtB)
{
    CandidateS oCandidate;
    const KRT::ValueC oVertical = oResultA.GetDistance(KRT::ALN_Vertical);
    const int nStatus = oResultA.GetExtStatus(KRT::ALN_Vertical);
    oCandidate.bSide = SideAt(oStep, oAtA, KRT::ALN_Vertical, oVertical.GetDbl());
    double dSearch = oVertical.GetDbl() + oStep.Sign() * TANGENT_TOLERANCE;
    if (nStatus == KRT::EXT_InGap)
    {
        // From a gap the first end met is the near one of the element ahead: its start going
        // forward, its end going back.
        oCandidate.bSide = !oStep.Forward();
    }
    else if (nStatus == KRT::EXT_Before || nStatus == KRT::EXT_After)
    {
        // Outside the profile a search makes sense only when the step heads towards it; going
        // away, no boundary lies ahead.
        const bool bTowardsProfile = oStep.Forward() == (nStatus == KRT::EXT_Before);
        const size_t nLast = oStep.poTrack->GetVerticalCount();
        if (!bTowardsProfile || nLast == 0)
        {
            return oCandidate;
        }
        // The search is put just inside the profile's nearest element, since a lies outside all of
        // them.
        dSearch = oStep.Forward() ? oStep.poTrack->GetVerticalElement(0)->GetFromPoint().GetX() + NUDGE
                                  : oStep.poTrack->GetVerticalElement(nLast - 1)->GetToPoint().GetX() - NUDGE;
        oCandidate.bSide = !oStep.Forward();
    }
    // Every element at most once: the walk ends at the profile's last element.
    for (size_t n = 0; n <= 2 * oStep.poTrack->GetVerticalCount(); ++n)
    {
        KRT::ElementInfoC oInfo;
        GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
        if (!oStep.poTrack->GetElementInfoAtVerticalDistance(KRT::ValueC(dSearch), oInfo, spResult) ||
            spResult->GetExtStatus(KRT::ALN_Vertical) != KRT::EXT_None || !IsInnerBoundary(oInfo, KRT::ALN_Vertical, oCandidate.bSide))
        {
            return oCandidate;
        }
        const KRT::ValueC oBoundary = BoundaryOf(oInfo, KRT::ALN_Vertical, oCandidate.bSide);
        GMP::RefCountPtrC<KRT::Compute3DResultC> spAtBoundary;
        KRT::ElementInfoC oBoundaryInfo;
        // The boundary is a distance along the profile, but candidates are compared as distances
        // in plan, so the plan distance at that place is read and returned.
        if (oStep.poTrack->GetElementInfoAtVerticalDistance(oBoundary, oBoundaryInfo, spAtBoundary) &&
            spAtBoundary->GetExtStatus(KRT::ALN_Horizontal) == KRT::EXT_None)
        {
            oCandidate.oDistance = spAtBoundary->GetDistance(KRT::ALN_Horizontal);
            return oCandidate;
        }
        const bool bFitsB = oCandidate.bSide == oStep.Forward();
        // The element holds b and its far end has just been looked at. Any further boundary would
        // lie beyond b.
        if (oInfo.IsSameElement(oAtB, KRT::ALN_Vertical) && bFitsB)
        {
            return oCandidate;
        }
        // The boundary lies where the plan has none: on to the element's other end, or past it.
        if (oCandidate.bSide != oStep.Forward())
        {
            // Only the side changes while dSearch stays, so the next round looks at the other end
            // of the same element. The loop's bound of twice the element count leaves room for
            // that.
            oCandidate.bSide = oStep.Forward();
        }
        else
        {
            // The nudge carries the search over the boundary into the next element; on the
            // boundary itself either element could be found.
            dSearch = oBoundary.GetDbl() + oStep.Sign() * NUDGE;
        }
    }
    return oCandidate;
}

bool IsBeyond(const SteppingS& oStep, const KRT::ValueC& oDistance, double dB)
{
    // A point exactly at b still lies on the way: going forward to 110, one at 110 is kept and one
    // at 110.1 is dropped. An invalid distance is not beyond.
    return oDistance.IsValid() && (oStep.Forward() ? oDistance.GetDbl() > dB : oDistance.GetDbl() < dB);
}

// The chainage on the chainage centreline of the track's point at a distance.
bool ChainageOfTrackAt(const SteppingS& oStep, const KRT::ValueC& oDistance, KRT::ChainageC& oChainage)
{
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    // A distance off the track is a plain false. A point that is on the track but gets no chainage
    // from the centreline is reported.
    if (!oStep.poTrack->ComputePoint(oDistance, 0.0, 0.0, spResult) || spResult->GetState() != KRT::EXT_None)
    {
        return false;
    }
    KRT::ChainageC oOnLine;
    if (RailCalculationsC().ComputeChainage(spResult->GetPoint(), oOnLine) != RailCalculationsC::RESULT_Ok)
    {
        return Fail();
    }
    oChainage = oOnLine;
    return true;
}

// The grid position v on the chainage centreline the step heads for, and the distances a
// (the chainage) and b (v, or the track's end where v is off the track) on the track.
bool PrepareGrid(const SteppingS& oStep, const KRT::ChainageC& oChainage, double dD, const CV::SetoutModelC& oModel,
                 double& dA, double& dB, KRT::ValueC& oV)
{
    KRT::ChainageC oOnTrack(oChainage);
    if (!oStep.poLayer->CheckChainage(oOnTrack))
    {
        return Fail();
    }
    KRT::ValueC oA;
    KRT::ValueC oS;
    if (!oStep.poTrack->GetDistance(oOnTrack, oA) || !oStep.poChainageLine->GetDistance(oModel.GetChainage(CV::MVI_DefStaSav), oS))
    {
        return false;
    }
    dA = oA.GetDbl();
    // This distance belongs to the chainage centreline, as do dD and oS, while dA and dB are
    // distances on the track. The two lines need not be equally long, so the figures must not be
    // mixed.
    oV = KRT::ValueC(CV::GetNextIncrementChainage(dD, oS.GetDbl(), oStep.dIncrement));
    KRT::ChainageC oGrid;
    if (!KRT::GetChainage(*oStep.poChainageLine, oGrid, oV, KRT::BAS_Plumb))
    {
        return false;
    }
    if (!oStep.poLayer->CheckChainage(oGrid))
    {
        // The search runs to the track's end in the stepping direction: its start going back.
        dB = oStep.Forward() ? oStep.poTrack->GetLength() : 0.0;
        return true;
    }
    KRT::ValueC oB;
    if (!oStep.poTrack->GetDistance(oGrid, oB))
    {
        return false;
    }
    dB = oB.GetDbl();
    return true;
}

KRT::ValueC Nudged(const CandidateS& oCandidate)
{
    // Puts the stop inside the element the boundary was taken from: 100 becomes 99.99999 as an end
    // and 100.00001 as a start. On the boundary itself it would be open which of the two elements
    // applies.
    return KRT::ValueC(oCandidate.oDistance.GetDbl() + (oCandidate.bSide ? -NUDGE : NUDGE));
}

// Offers the nearer candidate; the surveyor passes it (key 8) or stops there.
bool OfferCandidate(SteppingS& oStep, CandidateS (&aoCandidates)[2], KRT::ValueC& oStop, bool& bContinue)
{
    const KRT::ValueC& oHz = aoCandidates[0].oDistance;
    const KRT::ValueC& oVt = aoCandidates[1].oDistance;
    // Relies on at least one candidate being valid, which FindStop checks before the call.
    size_t nChosen = oHz.IsValid() ? 0 : 1;
    bool bBoth = false;
    if (oHz.IsValid() && oVt.IsValid())
    {
        bBoth = std::fabs(oHz.GetDbl() - oVt.GetDbl()) < SAME_TANGENT;
        KRT::ValueC oNearer = oHz;
        oStep.poLayer->KeepNearerStop(oStep.oIncrement, oVt, oNearer, false);
        // The choice is read back by comparison: KeepNearerStop has either left the plan's
        // distance in oNearer or put the profile's there. Equal distances count as the plan's.
        nChosen = oNearer.GetDbl() == oHz.GetDbl() ? 0 : 1;
    }
    const unsigned long ulToken = bBoth ? TOK_TANGENT_BOTH : (nChosen == 0 ? TOK_TANGENT_HZ : TOK_TANGENT_VT);
    const KRT::ValueC oChosen = Nudged(aoCandidates[nChosen]);
    KRT::ChainageC oAt;
    if (!ChainageOfTrackAt(oStep, oChosen, oAt))
    {
        return false;
    }
    const long lKey = CV::ShowMessageWithArgs(MSG_TANGENT, ulToken, GUI::FormatChainage(oAt.GetDbl(), 0), StringC(),
                                              BUTTONS_TANGENT, MSG_KIND_TANGENT);
    bContinue = lKey == KEY_PASS;
    if (bContinue)
    {
        for (size_t n = 0; n < 2; ++n)
        {
            if (n == nChosen || bBoth)
            {
                // Of a coincident pair both kinds are marked, otherwise the other one would be
                // offered at the same place in the next pass. The boundary itself is kept without
                // the nudge, because FindStop compares it with boundaries.
                oStep.aoPassed[n] = aoCandidates[n].oDistance;
            }
        }
    }
    // A stop is set whatever the answer: for a passed point it is where the next pass starts,
    // otherwise it is the result of the step.
    oStep.poLayer->KeepNearerStop(oStep.oIncrement, oChosen, oStop, !bContinue);
    return true;
}

// The stop of one pass between a and b: a tangent point the surveyor is asked about, or the
// far side of one passed before; none when no tangent point lies on the way.
bool FindStop(SteppingS& oStep, double dA, double dB, KRT::ValueC& oStop, bool& bContinue)
{
    // Returning true with oStop still invalid means that no tangent point lies on the way; false
    // is a failure.
    bContinue = false;
    if (oStep.nKinds == 0)
    {
        return true;
    }
    KRT::ElementInfoC oAtA;
    KRT::ElementInfoC oAtB;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAtA;
    GMP::RefCountPtrC<KRT::Compute3DResultC> spAtB;
    if (!oStep.poTrack->GetElementInfo(KRT::ValueC(dA), oAtA, spAtA) || !oStep.poTrack->GetElementInfo(KRT::ValueC(dB), oAtB, spAtB))
    {
        return false;
    }
    CandidateS aoCandidates[2];
    // If a and b share an element, no boundary of that kind lies between them.
    if ((oStep.nKinds & KIND_HZ) != 0 && !oAtA.IsSameElement(oAtB, KRT::ALN_Horizontal))
    {
        aoCandidates[0] = HorizontalCandidate(oStep, oAtA, dA);
    }
    if ((oStep.nKinds & KIND_VT) != 0 && !oAtA.IsSameElement(oAtB, KRT::ALN_Vertical))
    {
        aoCandidates[1] = VerticalCandidate(oStep, oAtA, *spAtA, oAtB);
    }
    for (size_t n = 0; n < 2; ++n)
    {
        CandidateS& oCandidate = aoCandidates[n];
        if (IsBeyond(oStep, oCandidate.oDistance, dB))
        {
            oCandidate.oDistance.SetInvalid();
        }
        // A tangent point passed before is not offered again: the pass goes on past it, also
        // where both kinds were passed at once (a coincident point the surveyor chose to pass).
        if (oCandidate.oDistance.IsValid() && oStep.aoPassed[n].IsValid() &&
            std::fabs(oCandidate.oDistance.GetDbl() - oStep.aoPassed[n].GetDbl()) < TANGENT_TOLERANCE)
        {
            // Take a passed point at 100. The next pass starts at 99.99999 and finds 100 again as
            // the start of the following element; instead of a second question the stop becomes
            // 100.00001. From there the pass after it sees only what lies ahead. If the other kind
            // still has a candidate, OfferCandidate sets bContinue anew from the answer.
            bContinue = true;
            oStep.poLayer->KeepNearerStop(oStep.oIncrement, Nudged(oCandidate), oStop, false);
            oCandidate.oDistance.SetInvalid();
        }
    }
    if (!aoCandidates[0].oDistance.IsValid() && !aoCandidates[1].oDistance.IsValid())
    {
        return true;
    }
    return OfferCandidate(oStep, aoCandidates, oStop, bContinue);
}

bool StepPasses(SteppingS& oStep, KRT::ChainageC& oChainage)
{
    double dA = 0.0;
    double dB = 0.0;
    KRT::ValueC oV;
    for (bool bFirst = true;; bFirst = false)
    {
        if (!oChainage.IsChainageValid())
        {
            return Fail();
        }
        if (oStep.dIncrement == 0.0)
        {
            // A zero increment succeeds and leaves the chainage as it was.
            return true;
        }
        KRT::ValueC oD;
        if (!oStep.poChainageLine->GetDistance(oChainage, oD))
        {
            return false;
        }
        // With less than 0.0001 of the chainage centreline left in the stepping direction there is
        // no next chainage. The test runs in each pass, so it also applies after a tangent point
        // was passed.
        if ((!oStep.Forward() && oD.GetDbl() < END_TOLERANCE) ||
            (oStep.Forward() && oStep.poChainageLine->GetLength() - oD.GetDbl() < END_TOLERANCE))
        {
            return false;
        }
        const CV::SetoutModelC* poModel = CV::ConfigContainerC::Instance()->GetActiveSetoutModel();
        if (poModel == nullptr)
        {
            return Fail();
        }
        // The target and b are fixed in the first pass only, so that passing a tangent point does
        // not move the grid position the step heads for. Just dA advances from pass to pass.
        if (bFirst && !PrepareGrid(oStep, oChainage, oD.GetDbl(), *poModel, dA, dB, oV))
        {
            return false;
        }
        KRT::ValueC oStop;
        bool bContinue = false;
        if (!FindStop(oStep, dA, dB, oStop, bContinue))
        {
            return false;
        }
        if (!oStop.IsValid())
        {
            KRT::ChainageC oGrid;
            if (!KRT::GetChainage(*oStep.poChainageLine, oGrid, oV, KRT::BAS_Plumb))
            {
                return false;
            }
            // Nothing stands in the way any more, so the step ends on the grid.
            oChainage = oGrid;
            return true;
        }
        dA = oStop.GetDbl();
        // The chainage follows dA even for a point merely passed, because the next pass tests it
        // against the end of the line.
        if (!ChainageOfTrackAt(oStep, oStop, oChainage))
        {
            return false;
        }
        if (!bContinue)
        {
            return true;
        }
    }
}
} // namespace

// oChainage is both start and result. It may already stand at a passed tangent point when a later
// pass returns false, so a caller that needs the start afterwards has to keep a copy.
bool RailCalculationsC::ComputeNextChainage(KRT::ChainageC& oChainage, const KRT::ValueC& oIncrement) const
{
    CV::ConfigContainerC* poContainer = CV::ConfigContainerC::Instance();
    const auto* poTask = dynamic_cast<const TaskObjectWizardModelC*>(poContainer->GetActiveObjectWizardModel());
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (poTask != nullptr)
    {
        poTask->GetSelectedLayer(spLayer);
    }
    SteppingS oStep;
    oStep.poLayer = dynamic_cast<const RailLayerC*>(spLayer.Get());
    GMP::RefCountPtrC<KRT::StringlineC> spTrack;
    GMP::RefCountPtrC<KRT::StringlineC> spChainageLine;
    if (oStep.poLayer != nullptr)
    {
        oStep.poLayer->GetCentrelineStringline(spTrack);
        spChainageLine = oStep.poLayer->GetCentreline();
    }
    // SteppingS holds bare pointers; spLayer, spTrack and spChainageLine own what they point to
    // and must stay in scope until StepPasses has returned.
    oStep.poTrack = spTrack.Get();
    oStep.poChainageLine = dynamic_cast<const CV::RoadStringlineC*>(spChainageLine.Get());
    if (oStep.poTrack == nullptr || oStep.poChainageLine == nullptr || !oIncrement.IsValid())
    {
        return Fail();
    }
    oStep.dIncrement = oIncrement.GetDbl();
    oStep.oIncrement = oIncrement;
    oStep.nKinds = TangentKinds();
    // The kinds are tested first, so without a road configuration no pass is run and oChainage
    // stays as given.
    return oStep.nKinds >= 0 && StepPasses(oStep, oChainage);
}
} // namespace CVL
