/*
 * Finds the elements of the selected line on which its cross-section node lies, one horizontal and
 * one vertical, and steps from there to their neighbours. Each alignment keeps its own state: an
 * information object standing on an element, two boundary results, their chainages, a status and a
 * path index. These must change together, because status and path index tell the next step on
 * which side of a gap the information stands. Boundary points become chainages by projection onto
 * the centreline, unless the line is itself the chainage line. The getters filter this state by
 * status, so unavailable values come out empty.
 */
#include "CV_ViewSegDataModel.h"

#include "CV_ApiGeneralRoutines.h"
#include "CV_Crosssection.h"
#include "CV_Layer.h"
#include "CV_ViewDataModel.h"
#include "GMP/UndefinedValue.h"
#include "UTL/Report.h"

#include <utility>

namespace CV
{
namespace
{
// Stands for "no element type", both in results marked as a gap and as the answer of
// GetSegmentType when there is no usable result.
constexpr int SEG_None = 1000;

// Every value but 1 maps to horizontal, so callers rule out other alignments beforehand.
KRT::AlignmentE AlignmentOf(int nAlignment) { return nAlignment == 1 ? KRT::ALN_Vertical : KRT::ALN_Horizontal; }

// A design's coordinates, rounded in its file, leave a line's end a hair's breadth beyond the
// centreline's: a foot that close beyond an end lies at that end.
constexpr double END_TOLERANCE = 1e-4;

// The distance along the line of a foot on it or within the tolerance beyond an end.
bool DistanceOnLine(const KRT::StringlineC& oLine, const KRT::Project3DResultC& oProjection, KRT::ValueC& oDistance)
{
    oDistance = oProjection.GetDistance(KRT::ALN_Horizontal);
    if (!oDistance.IsValid())
    {
        return false;
    }
    // The distance is clamped to the end, but the test uses the projection's own value. At
    // -0.00005 the result is 0.0 and accepted; at -0.0002 it is rejected although oDistance
    // already holds 0.0, so callers must not use oDistance after false.
    switch (oProjection.GetExtStatus(KRT::ALN_Horizontal))
    {
    case KRT::EXT_None: return true;
    case KRT::EXT_Before:
        oDistance = KRT::ValueC(0.0);
        return oProjection.GetDistance(KRT::ALN_Horizontal).GetDbl() >= -END_TOLERANCE;
    case KRT::EXT_After:
        oDistance = KRT::ValueC(oLine.GetLength());
        return oProjection.GetDistance(KRT::ALN_Horizontal).GetDbl() <= oLine.GetLength() + END_TOLERANCE;
    default: return false;
    }
}

bool IsRadiusHiddenAt(int nKind, bool bStart)
{
    // Transitions start (resp. end) with an infinite radius: nothing is shown there.
    return bStart ? (nKind == KRT::SEG_ClothoidEntry || nKind == KRT::SEG_CubicParabolaEntry || nKind == KRT::SEG_BlossEntry)
                  : (nKind == KRT::SEG_ClothoidExit || nKind == KRT::SEG_CubicParabolaExit || nKind == KRT::SEG_BlossExit);
}
} // namespace

ViewSegDataModelC::ViewSegDataModelC(ViewDataModelC* poViewDataModel)
{
    if (poViewDataModel != nullptr)
    {
        ReadSelectedLine(*poViewDataModel);
    }
}

ViewSegDataModelC::~ViewSegDataModelC() = default;

// Each early return leaves both statuses at EXT_Invalid, which makes the getters report no
// boundaries and CanStep refuse. The line name can still be available then, since the line is
// fetched before the node is looked up.
void ViewSegDataModelC::ReadSelectedLine(const ViewDataModelC& oViewDataModel)
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    oViewDataModel.GetSelectedLayer(spLayer);
    GMP::RefCountPtrC<CrossSectionC> spSection;
    oViewDataModel.GetSelectedCrossSection(spSection);
    const auto* poLayer = dynamic_cast<const RoadLayerC*>(spLayer.Get());
    if (poLayer == nullptr || !spSection)
    {
        return;
    }
    const std::uint32_t ulLineId = oViewDataModel.GetSelectedLineId();
    m_spChainageStringline = poLayer->GetCentreline();
    poLayer->GetCentrelineStringline(m_spDesignCentreline);
    m_spStringline = poLayer->GetStringline(ElementIdentityC(ulLineId, ElementIdentityC::SD_RoadJob));

    NodeCollectionT oNodes;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // The line must have exactly one node in the section; none or several give no element to start
    // from.
    if (spSection->FindNodes(ElementIdentityC(ulLineId, ElementIdentityC::SD_RoadJob), oNodes) != 1 ||
        !oNodes.GetItem(0, spNode) || !spNode || !m_spStringline)
    {
        return;
    }
    const KRT::ValueC oHzDistance = spNode->GetDistance(KRT::ALN_Horizontal);
    const KRT::ValueC oVtDistance = spNode->GetDistance(KRT::ALN_Vertical);

    // This evaluation serves to place the information on the element at the node. Its result is
    // replaced at once by the element's start boundary, which ComputeBoundary derives from that
    // information.
    Evaluate(oHzDistance.GetDbl(), m_spPolyline3DInfoHz, m_spHzStart);
    m_spHzStart = ComputeBoundary(true, InsideS());
    m_spHzEnd = ComputeBoundary(false, InsideS());
    m_eExtStatusHz = spNode->GetExtStatus(KRT::ALN_Horizontal);
    if (m_eExtStatusHz == KRT::EXT_InGap)
    {
        UTL_ASSERT_TEXT("KRT::EXT_InGap != m_eExtStatusHz");
    }
    if (m_spPolyline3DInfoHz)
    {
        m_ulPathIndexHz = static_cast<std::uint32_t>(m_spPolyline3DInfoHz->GetPathIndex());
    }
    ComputeChainage(m_spHzStart, m_oHzStartChainage);
    ComputeChainage(m_spHzEnd, m_oHzEndChainage);

    const double dVt = oVtDistance.GetDbl();
    Evaluate(dVt, m_spPolyline3DInfoVt, m_spVtStart);
    if (m_spPolyline3DInfoVt)
    {
        // A node in a vertical gap has no element around it, so the gap itself becomes the current
        // element, with its two sides as start and end.
        if (spNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_InGap)
        {
            // Both sides lie at the same distance dVt, so the approach tells them apart: first
            // from just before, then from just after. The path index must be read between the two,
            // while the information is still on the near side. Afterwards the information stands
            // beyond the gap, the same state as after a forward step into one.
            Evaluate(dVt - m_dBoundaryDelta, m_spPolyline3DInfoVt, m_spVtStart);
            Evaluate(dVt, m_spPolyline3DInfoVt, m_spVtStart);
            m_ulPathIndexVt = static_cast<std::uint32_t>(m_spPolyline3DInfoVt->GetPathIndex());
            Evaluate(dVt + m_dBoundaryDelta, m_spPolyline3DInfoVt, m_spVtEnd);
            Evaluate(dVt, m_spPolyline3DInfoVt, m_spVtEnd);
        }
        else if (!m_spPolyline3DInfoVt->GetStartDistance(KRT::ALN_Vertical).IsValid())
        {
            // Off every profile element (a line without profile) there is no element to show.
            m_spVtStart.Release();
        }
        else
        {
            // The start distance is kept in a local because the evaluations that follow work on
            // the same information object.
            const double dStart = m_spPolyline3DInfoVt->GetStartDistance(KRT::ALN_Vertical).GetDbl();
            Evaluate(dStart, m_spPolyline3DInfoVt, m_spVtStart);
            m_ulPathIndexVt = static_cast<std::uint32_t>(m_spPolyline3DInfoVt->GetPathIndex());
            Evaluate(dStart + m_spPolyline3DInfoVt->GetLength(KRT::ALN_Vertical).GetDbl(), m_spPolyline3DInfoVt, m_spVtEnd);
        }
    }
    m_eExtStatusVt = spNode->GetExtStatus(KRT::ALN_Vertical);
    ComputeChainage(m_spVtStart, m_oVtStartChainage);
    ComputeChainage(m_spVtEnd, m_oVtEndChainage);
}

// The old result is released first, so without a line the caller gets an empty result and not a
// stale one. The information is passed on by reference and carries the position from one
// evaluation to the next.
void ViewSegDataModelC::Evaluate(double dDistance, InfoPtrT& spInfo, ResultPtrT& spResult) const
{
    spResult.Release();
    if (m_spStringline)
    {
        m_spStringline->ComputeAtDistance(dDistance, 0.0, 0.0, spInfo, spResult);
    }
}

// Gives the result at one end of the element on which the horizontal information stands. It first
// evaluates slightly inside, as the boundary distance itself is shared with the neighbouring
// element. For an element from 100 to 150 the inside points are 100.000001 and 149.999999.
ViewSegDataModelC::ResultPtrT ViewSegDataModelC::ComputeBoundary(bool bStart, const InsideS& oKnown)
{
    ResultPtrT spBoundary;
    if (!m_spPolyline3DInfoHz)
    {
        return spBoundary;
    }
    double dBoundary = m_spPolyline3DInfoHz->GetStartDistance(KRT::ALN_Horizontal).GetDbl();
    if (!bStart)
    {
        dBoundary += m_spPolyline3DInfoHz->GetLength(KRT::ALN_Horizontal).GetDbl();
    }
    // The evaluation just inside that placed the information is the same evaluation again.
    const double dInside = bStart ? dBoundary + m_dBoundaryDelta : dBoundary - m_dBoundaryDelta;
    ResultPtrT spInside = oKnown.spResult;
    // The exact comparison is intended: a known result is reused only for the identical distance,
    // and any difference merely costs another evaluation.
    if (!spInside || oKnown.dDistance != dInside)
    {
        Evaluate(dInside, m_spPolyline3DInfoHz, spInside);
    }
    // Without an inside result there is nothing to derive the end from, so the boundary is
    // evaluated directly.
    if (!spInside)
    {
        Evaluate(dBoundary, m_spPolyline3DInfoHz, spBoundary);
        return spBoundary;
    }
    m_spStringline->ComputeAtElementEnd(dBoundary, *spInside, m_spPolyline3DInfoHz, spBoundary);
    return spBoundary;
}

// Fails unless exactly one projection is selected and its foot is on the line or within the end
// tolerance. oFoot is written only on success.
bool ViewSegDataModelC::ProjectedDistance(const KRT::StringlineC& oLine, KRT::InfoCollectionT& oInfos,
                                          const GMP::Point3DC& oPoint, KRT::ValueC& oDistance, GMP::Point3DC& oFoot) const
{
    KRT::ProjectCollectionT oResults;
    oLine.ProjectPointToCurve(oPoint, oInfos, oResults);
    GMP::RefCountPtrC<KRT::Project3DResultC> spProjection;
    if (SelectNearestProjection(oInfos, oResults) != 1 || !oResults.GetItem(0, spProjection) || !spProjection ||
        !DistanceOnLine(oLine, *spProjection, oDistance))
    {
        return false;
    }
    oFoot = spProjection->GetBasePt();
    return true;
}

// Goes from a boundary point to a chainage in up to two projections: onto the design centreline,
// then from that foot onto the chainage line. A failure on the way leaves the chainage invalid,
// which the display shows as nothing.
void ViewSegDataModelC::ComputeChainage(const ResultPtrT& spResult, KRT::ChainageC& oChainage) const
{
    oChainage = KRT::ChainageC();
    if (!spResult || !m_spDesignCentreline || !m_spChainageStringline || !m_spStringline)
    {
        return;
    }
    // On the chainage line itself the result's own distance already counts along the right line,
    // so no projection is needed.
    if (m_spStringline->GetUniqueId() == m_spChainageStringline->GetUniqueId())
    {
        if (!m_spChainageStringline->GetChainage(spResult->GetDistance(KRT::ALN_Horizontal), oChainage))
        {
            UTL_ASSERT_TEXT("m_spChainageStringline->GetChainage(oChainage, spCompute3DResult->GetDistance2D())");
        }
        return;
    }
    KRT::ValueC oDistance;
    GMP::Point3DC oFoot;
    if (!ProjectedDistance(*m_spDesignCentreline, m_oDesignCentrelineSearch, spResult->GetPoint(), oDistance, oFoot))
    {
        return;
    }
    // When both pointers name the same object, the first distance is already the one along the
    // chainage line.
    if (m_spChainageStringline.Get() != m_spDesignCentreline.Get())
    {
        GMP::Point3DC oOnChainageLine;
        if (!ProjectedDistance(*m_spChainageStringline, m_oChainageStringlineSearch, oFoot, oDistance, oOnChainageLine))
        {
            // The failed projection may have left a clamped distance behind; clearing it keeps it
            // from being turned into a chainage.
            oDistance = KRT::ValueC();
        }
    }
    if (oDistance.IsValid() && !m_spChainageStringline->GetChainage(oDistance, oChainage))
    {
        oChainage = KRT::ChainageC();
    }
}

const StringC& ViewSegDataModelC::GetStringlineName() const
{
    // One text for every segment view, so that the text given out outlives the model.
    static StringC s_strName;
    // Each call, from whichever model, overwrites the text behind references given out earlier;
    // copy it to keep a name.
    s_strName = m_spStringline ? m_spStringline->GetName() : StringC();
    return s_strName;
}

bool ViewSegDataModelC::GetChainageInfo(KRT::ChainageInfoC& oInfo) const
{
    if (!m_spStringline)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The boundary chainages are counted along the chainage line, so its start is what they
    // are shown from; a line of its own stationing would shift them under a scale factor.
    return m_spChainageStringline && m_spChainageStringline->GetChainageInfo(oInfo);
}

// An alignment other than 0 or 1 is answered with EXT_Invalid, and the getters relying on this
// status then return their empty values.
int ViewSegDataModelC::GetExtStatus(int nAlignment) const
{
    return nAlignment == 0 ? m_eExtStatusHz : (nAlignment == 1 ? m_eExtStatusVt : KRT::EXT_Invalid);
}

// The stretch before the line has only an end and the one after it only a start. A gap has both.
bool ViewSegDataModelC::IsBoundaryShown(int nAlignment, bool bStart) const
{
    const int nStatus = GetExtStatus(nAlignment);
    return nStatus != KRT::EXT_Invalid && (bStart ? nStatus != KRT::EXT_Before : nStatus != KRT::EXT_After);
}

// The reference is to the member itself, so a later step changes the result seen through it.
const GMP::RefCountPtrC<KRT::Compute3DResultC>& ViewSegDataModelC::GetBoundaryResult(int nAlignment, bool bStart) const
{
    static const ResultPtrT s_spNone;
    if (nAlignment == 0)
    {
        return bStart ? m_spHzStart : m_spHzEnd;
    }
    if (nAlignment == 1)
    {
        return bStart ? m_spVtStart : m_spVtEnd;
    }
    return s_spNone;
}

const KRT::ChainageC& ViewSegDataModelC::GetBoundaryChainage(int nAlignment, bool bStart) const
{
    static const KRT::ChainageC s_oNone;
    if (!IsBoundaryShown(nAlignment, bStart))
    {
        return s_oNone;
    }
    if (nAlignment == 0)
    {
        return bStart ? m_oHzStartChainage : m_oHzEndChainage;
    }
    return bStart ? m_oVtStartChainage : m_oVtEndChainage;
}

void ViewSegDataModelC::GetBoundaryPoint(GMP::Point3DC& oPoint, int nAlignment, bool bStart) const
{
    oPoint = GMP::Point3DC();
    const ResultPtrT& spResult = GetBoundaryResult(nAlignment, bStart);
    if (!spResult || !IsBoundaryShown(nAlignment, bStart))
    {
        return;
    }
    oPoint = spResult->GetPoint();
    // A plan position can lie where the line has no profile; x and y still hold there, but the
    // height is set undefined. Marking a horizontal gap leaves the vertical status alone, so this
    // test works in a gap too.
    if (nAlignment == 0 && spResult->GetExtStatus(KRT::ALN_Vertical) != KRT::EXT_None)
    {
        oPoint.SetZ(GMP::UNDEFINED_DOUBLE);
    }
}

// Stricter than IsBoundaryShown: direction, radius and type exist only on a real element, whereas
// a gap still shows points and chainages.
bool ViewSegDataModelC::HasResult(int nAlignment, bool bStart) const
{
    return GetBoundaryResult(nAlignment, bStart) && GetExtStatus(nAlignment) == KRT::EXT_None;
}

KRT::ValueC ViewSegDataModelC::GetBoundaryDirection(int nAlignment, bool bStart) const
{
    return HasResult(nAlignment, bStart) ? GetBoundaryResult(nAlignment, bStart)->GetDirection(AlignmentOf(nAlignment))
                                         : KRT::ValueC();
}

// On an entry clothoid the start radius is left empty and the end radius is given; on an exit
// clothoid it is the other way round.
KRT::ValueC ViewSegDataModelC::GetBoundaryRadius(int nAlignment, bool bStart) const
{
    if (!HasResult(nAlignment, bStart))
    {
        return KRT::ValueC();
    }
    const ResultPtrT& spResult = GetBoundaryResult(nAlignment, bStart);
    const KRT::AlignmentE eAlignment = AlignmentOf(nAlignment);
    return IsRadiusHiddenAt(spResult->GetElementType(eAlignment), bStart) ? KRT::ValueC() : spResult->GetRadius(eAlignment);
}

int ViewSegDataModelC::GetSegmentType(int nAlignment, bool bStart) const
{
    return HasResult(nAlignment, bStart) ? GetBoundaryResult(nAlignment, bStart)->GetElementType(AlignmentOf(nAlignment))
                                         : SEG_None;
}

// Changes the result object in place and for one alignment only. Point and distance stay, as the
// gap's sides are still shown and given a chainage.
void ViewSegDataModelC::MarkAsGap(const ResultPtrT& spResult, KRT::AlignmentE eAlignment)
{
    if (!spResult)
    {
        return;
    }
    spResult->SetDirection(eAlignment, KRT::ValueC());
    spResult->SetRadius(eAlignment, KRT::ValueC());
    spResult->SetExtStatus(eAlignment, KRT::EXT_InGap);
    spResult->SetSecondCode(eAlignment, SEG_None);
    spResult->SetElementType(eAlignment, SEG_None);
}

// Both steps dereference the information without a test of their own, so this check has to come
// first.
bool ViewSegDataModelC::CanStep(int nAlignment, bool bForward) const
{
    const InfoPtrT& spInfo = nAlignment == 0 ? m_spPolyline3DInfoHz : m_spPolyline3DInfoVt;
    if (!m_spStringline || !m_spDesignCentreline || !m_spChainageStringline || !spInfo || (nAlignment != 0 && nAlignment != 1))
    {
        return false;
    }
    // In a gap the information already stands on the element beyond it, which may be the
    // line's first or last one: the step onto it is still to come.
    if (GetExtStatus(nAlignment) == KRT::EXT_InGap)
    {
        return true;
    }
    const KRT::AlignmentE eAlignment = AlignmentOf(nAlignment);
    return bForward ? !spInfo->IsLast(eAlignment) : !spInfo->IsFirst(eAlignment);
}

bool ViewSegDataModelC::NextElement(int nAlignment)
{
    if (!CanStep(nAlignment, true))
    {
        return false;
    }
    nAlignment == 0 ? StepHorizontal(true) : StepVertical(true);
    return true;
}

bool ViewSegDataModelC::PrevElement(int nAlignment)
{
    if (!CanStep(nAlignment, false))
    {
        return false;
    }
    nAlignment == 0 ? StepHorizontal(false) : StepVertical(false);
    return true;
}

// Near is the side the step passes over, far the one it moves towards. Going forward from 100-150
// to 150-200, the end chainage becomes the start chainage and only the one at 200 is computed,
// which saves projections.
void ViewSegDataModelC::CarryChainages(const ResultPtrT& spNear, const ResultPtrT& spFar, KRT::ChainageC& oNear,
                                       KRT::ChainageC& oFar) const
{
    // The boundary stepped over keeps its chainage; only the new far one is computed.
    const KRT::ChainageC oPrevious = oFar;
    // Near must not keep a chainage when there is no result to go with it.
    oNear = KRT::ChainageC();
    if (spNear)
    {
        oNear = oPrevious;
    }
    ComputeChainage(spFar, oFar);
}

// Moves to the neighbouring element, or first into the gap if the neighbour is on another path.
// Near and far are references to the start and end members, swapped by direction, so one sequence
// serves both ways.
void ViewSegDataModelC::StepHorizontal(bool bForward)
{
    const KRT::AlignmentE eAlignment = KRT::ALN_Horizontal;
    KRT::Polyline3DInfoI& oInfo = *m_spPolyline3DInfoHz;
    if (oInfo.GetExtStatus(eAlignment) == KRT::EXT_Invalid)
    {
        UTL_ASSERT_TEXT("KRT::EXT_Invalid != m_spPolyline3DInfoHz->GetExtStatus(eAlignment)");
    }
    // The stored index is that of the path before the gap, whichever way the gap was entered. An
    // equal index therefore means the information stands before the gap, a different one that it
    // stands beyond.
    const bool bSamePath = oInfo.GetPathIndex() == m_ulPathIndexHz;
    double dAt = oInfo.GetStartDistance(eAlignment).GetDbl();
    // Chooses the end of the information's element to leave from. Outside a gap that is its end
    // going forward and its start going back. In a gap it is the side facing the gap: after
    // stepping forward from path 0 to 1, the information is on path 1, so both directions leave
    // from that element's start.
    if (bForward ? !(m_eExtStatusHz == KRT::EXT_InGap && !bSamePath) : (m_eExtStatusHz == KRT::EXT_InGap && bSamePath))
    {
        dAt += oInfo.GetLength(eAlignment).GetDbl();
    }
    InsideS oMoved;
    // The small offset decides which element is reached: from 150 the evaluation is made at
    // 150.000001 going forward and at 149.999999 going back.
    oMoved.dDistance = bForward ? dAt + m_dBoundaryDelta : dAt - m_dBoundaryDelta;
    Evaluate(oMoved.dDistance, m_spPolyline3DInfoHz, oMoved.spResult);
    ResultPtrT& spNear = bForward ? m_spHzStart : m_spHzEnd;
    ResultPtrT& spFar = bForward ? m_spHzEnd : m_spHzStart;
    // The result just obtained is handed over, so that the boundary need not evaluate the same
    // inside point again.
    spNear = ComputeBoundary(bForward, oMoved);
    const auto ulPath = static_cast<std::uint32_t>(oInfo.GetPathIndex());
    const bool bNewPath = bForward ? ulPath > m_ulPathIndexHz : ulPath < m_ulPathIndexHz;
    // Leaving a gap, or staying on the path, arrives on an element. Only a path change from
    // outside a gap makes the gap the current element.
    if (m_eExtStatusHz == KRT::EXT_InGap || !bNewPath)
    {
        m_eExtStatusHz = oInfo.GetExtStatus(eAlignment);
        // If the information itself reports a gap on the way forward, the index stays on the path
        // before it, as the next step's side test requires.
        if (!bForward || m_eExtStatusHz != KRT::EXT_InGap)
        {
            m_ulPathIndexHz = ulPath;
        }
        spFar = ComputeBoundary(!bForward, InsideS());
    }
    else
    {
        // The information is already on the other path here. Going forward, the old path index is
        // kept on purpose; going back, the new and lower one is stored, so either way it names the
        // path before the gap.
        m_eExtStatusHz = KRT::EXT_InGap;
        if (!bForward)
        {
            m_ulPathIndexHz = ulPath;
        }
        // Far still holds the old element's boundary and near the new element's. Swapped, they are
        // the gap's two sides: going forward it starts at the old end and ends at the new start.
        std::swap(spNear, spFar);
        MarkAsGap(spNear, eAlignment);
        MarkAsGap(spFar, eAlignment);
    }
    CarryChainages(spNear, spFar, bForward ? m_oHzStartChainage : m_oHzEndChainage,
                   bForward ? m_oHzEndChainage : m_oHzStartChainage);
}

// Follows the same gap and path index rules as StepHorizontal, on the vertical state, but
// evaluates boundaries directly instead of through ComputeBoundary, which works on the horizontal
// information only.
void ViewSegDataModelC::StepVertical(bool bForward)
{
    const KRT::AlignmentE eAlignment = KRT::ALN_Vertical;
    KRT::Polyline3DInfoI& oInfo = *m_spPolyline3DInfoVt;
    if (oInfo.GetExtStatus(eAlignment) == KRT::EXT_Invalid)
    {
        UTL_ASSERT_TEXT("KRT::EXT_Invalid != m_spPolyline3DInfoVt->GetExtStatus(eAlignment)");
    }
    const bool bSamePath = oInfo.GetPathIndex() == m_ulPathIndexVt;
    double dAt = oInfo.GetStartDistance(eAlignment).GetDbl();
    if (bForward ? !(m_eExtStatusVt == KRT::EXT_InGap && !bSamePath) : (m_eExtStatusVt == KRT::EXT_InGap && bSamePath))
    {
        dAt += oInfo.GetLength(eAlignment).GetDbl();
    }
    ResultPtrT& spNear = bForward ? m_spVtStart : m_spVtEnd;
    ResultPtrT& spFar = bForward ? m_spVtEnd : m_spVtStart;
    // The first evaluation moves the information onto the neighbouring element and its result is
    // discarded. The second, from that position, gives the values at the boundary itself; without
    // the first it would start from the old element.
    Evaluate(bForward ? dAt + m_dBoundaryDelta : dAt - m_dBoundaryDelta, m_spPolyline3DInfoVt, spNear);
    Evaluate(dAt, m_spPolyline3DInfoVt, spNear);
    const auto ulPath = static_cast<std::uint32_t>(oInfo.GetPathIndex());
    const bool bNewPath = bForward ? ulPath > m_ulPathIndexVt : ulPath < m_ulPathIndexVt;
    if (m_eExtStatusVt == KRT::EXT_InGap || !bNewPath)
    {
        m_eExtStatusVt = oInfo.GetExtStatus(eAlignment);
        if (!bForward || m_eExtStatusVt != KRT::EXT_InGap)
        {
            m_ulPathIndexVt = ulPath;
        }
        // Start and length are read after the move, so they belong to the element reached. Going
        // forward the far side is its end, going back its start.
        const double dStart = oInfo.GetStartDistance(eAlignment).GetDbl();
        Evaluate(bForward ? dStart + oInfo.GetLength(eAlignment).GetDbl() : dStart, m_spPolyline3DInfoVt, spFar);
    }
    else
    {
        m_eExtStatusVt = KRT::EXT_InGap;
        if (!bForward)
        {
            m_ulPathIndexVt = ulPath;
        }
        std::swap(spNear, spFar);
        MarkAsGap(spNear, eAlignment);
        MarkAsGap(spFar, eAlignment);
    }
    // This comes after the swap, so a gap's near side takes over the chainage of the old element's
    // boundary.
    CarryChainages(spNear, spFar, bForward ? m_oVtStartChainage : m_oVtEndChainage,
                   bForward ? m_oVtEndChainage : m_oVtStartChainage);
}
} // namespace CV
