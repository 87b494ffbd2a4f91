/*
 * Keeps a sorted window of design points around a chainage and moves a current point along it.
 * Horizontal key points, vertical key points and interval stations sit in three owning lists; the
 * merged list borrows pointers from them and is what the navigation walks. GoToChainage refills
 * the stations with CreateStepPoints, weaves the lists with MergeDesignPoints and then picks the
 * current point, so a merged list must be rebuilt whenever an owning list changes. Setters store
 * the new settings first and then call Rebuild at the current chainage. A chainage without a list
 * entry still becomes current, flagged by m_bOffList.
 */
#include "GTK_DesignPointsManager.h"

#include "ABL/MessageBoxC.h"
#include "CTT/Compare.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/MessageDialogC.h"
#include "UTL/Report.h"

#include <cmath>

namespace GTK
{
namespace
{
constexpr double TOLERANCE = 1e-4;
// Half the tolerance nudges a cursor that stands on a station just past it, so that rounding in
// the division cannot return the same station again.
constexpr double HALF_TOLERANCE = TOLERANCE / 2.0;
// Limit for each direction, counted before the type mask is applied: a window holds at most 50
// stations backward and 50 forward.
constexpr int WINDOW_POINTS = 50;
constexpr unsigned short BUSY_SEGMENTS = 20;

bool IsBreakBackward(std::uint32_t eType)
{
    return eType == DPT_BPB || eType == DPT_EOP_BPB;
}

bool IsBreakForward(std::uint32_t eType)
{
    return eType == DPT_BPF || eType == DPT_BOP_BPF;
}

// Needs an element: callers test m_poSegment before they call.
double SegmentEnd(const DesignPointC& oPoint)
{
    return oPoint.m_dSegmentStartChainage + oPoint.m_poSegment->GetLength();
}

// The chainage by which a point is ordered: a break point at the kink it belongs to.
double SimpleKeyChainage(const DesignPointC& oPoint)
{
    // A backward break point lies before the kink but sorts at the element's end. On an element
    // that starts at 100 and is 50 long, one at chainage 148 gets the key 150.
    if (oPoint.m_poSegment != nullptr && IsBreakBackward(oPoint.m_eType))
    {
        return SegmentEnd(oPoint);
    }
    if (oPoint.m_poSegment != nullptr && IsBreakForward(oPoint.m_eType))
    {
        return oPoint.m_dSegmentStartChainage;
    }
    return oPoint.m_dChainage;
}

bool IsSameChainage(double dA, double dB)
{
    return CTT::IsLessEqual(std::fabs(dA - dB), TOLERANCE);
}

// The stations of the interval counted from chainage 0, in doubles so that no chainage
// overflows an integer.
double NextStationBackward(double dCursor, double dInterval)
{
    // With an interval of 10, a cursor of 25 gives 20 and a cursor of 20 gives 10. Truncation
    // rounds towards zero, so at or below zero one more step is taken off: a cursor of 0 gives
    // -10, not 0 again.
    const double dSteps = (dCursor - HALF_TOLERANCE) / dInterval;
    return std::trunc(CTT::IsLessEqual(dCursor, TOLERANCE) ? dSteps - 1.0 : dSteps) * dInterval;
}

double NextStationForward(double dCursor, double dInterval)
{
    // Mirror of the backward step: 25 gives 30 and 20 gives 30, while -5 gives 0 because
    // truncation already rounds negative values up. A cursor one tolerance short of 20 gives 20
    // itself, which CreateStepPoints relies on.
    const double dSteps = (dCursor + HALF_TOLERANCE) / dInterval;
    return std::trunc(CTT::IsGreaterEqual(dCursor, -TOLERANCE) ? dSteps + 1.0 : dSteps) * dInterval;
}

void ShowPointError(long lNumber, unsigned long ulToken)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(1, lNumber);
    oBox.SetText(StringC(0, ulToken));
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, 5457);
    oBox.SetFunctionKey(GUI::FKEY_F4, oKey);
    oBox.Run();
}
} // namespace

// One pass of the interval walk: the element it is on (-1 the start extension, the element
// count the end extension) and how far it has come.
struct GtkDesignPointsManagerC::PassS
{
    int nIndex = 0;
    double dBound = 0.0; // backward: the element's start; forward: its end
    double dCursor = 0.0;
    bool bBeyond = false; // on the extension line beyond the reference's end of this pass
};

// The other constructor delegates here, so a null reference is asserted once and leaves an object
// whose methods must test m_poReference before using it.
GtkDesignPointsManagerC::GtkDesignPointsManagerC(GtkReferenceGeometryC* poReference) : m_poReference(poReference)
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spReference;
    m_oBasePointExtensionLine.SetSpatialReference(m_poReference->GetSpatialReference(spReference));
}

GtkDesignPointsManagerC::GtkDesignPointsManagerC(GtkReferenceGeometryC* poReference, double dOffset, double dInterval,
                                                 std::uint32_t ulHzTypeMask, std::uint32_t ulVertTypeMask,
                                                 bool bUseCurveInterval, double dRadiusLimit, double dCurveInterval,
                                                 bool bKeepAnglePoints)
    : GtkDesignPointsManagerC(poReference)
{
    m_dOffset = dOffset;
    // A rejected interval leaves the member's default in place instead of stopping the
    // construction.
    if (IsValidInterval(dInterval))
    {
        m_dInterval = dInterval;
    }
    if (IsValidInterval(dCurveInterval))
    {
        m_dCurveInterval = dCurveInterval;
    }
    m_ulHzTypeMask = ulHzTypeMask;
    m_ulVertTypeMask = ulVertTypeMask;
    m_bUseCurveInterval = bUseCurveInterval;
    m_dRadiusLimit = dRadiusLimit;
    m_bKeepAnglePoints = bKeepAnglePoints;
    // Rebuild comes last because it reads the settings stored above, and it dereferences the
    // reference without a test of its own.
    if (m_poReference != nullptr)
    {
        Rebuild(true, m_poReference->GetStartChainage());
    }
}

GtkDesignPointsManagerC::GtkDesignPointsManagerC(const GtkDesignPointsManagerC& oOther)
{
    CopySettingsFrom(oOther);
}

GtkDesignPointsManagerC& GtkDesignPointsManagerC::operator=(const GtkDesignPointsManagerC& oOther)
{
    // Without this test a self-assignment would delete its own points before copying them.
    if (this != &oOther)
    {
        CopySettingsFrom(oOther);
    }
    return *this;
}

GtkDesignPointsManagerC::~GtkDesignPointsManagerC()
{
    // The merged list goes first, as it holds borrowed pointers into the three lists deleted after
    // it.
    m_vecMergedPoints.clear();
    ClearHzKeyPoints();
    ClearVertKeyPoints();
    ClearStepPoints();
}

// Copies the points deeply but shares the reference, so the copied points still refer to elements
// of the same reference geometry, which has to outlive both managers.
void GtkDesignPointsManagerC::CopySettingsFrom(const GtkDesignPointsManagerC& oOther)
{
    m_vecMergedPoints.clear();
    ClearHzKeyPoints();
    ClearVertKeyPoints();
    ClearStepPoints();
    m_poReference = oOther.m_poReference;
    m_oCurrentPoint = oOther.m_oCurrentPoint;
    m_bOffList = oOther.m_bOffList;
    m_dOffset = oOther.m_dOffset;
    m_dInterval = oOther.m_dInterval;
    m_bUseCurveInterval = oOther.m_bUseCurveInterval;
    m_dRadiusLimit = oOther.m_dRadiusLimit;
    m_dCurveInterval = oOther.m_dCurveInterval;
    m_bKeepAnglePoints = oOther.m_bKeepAnglePoints;
    m_nCurrentIndex = oOther.m_nCurrentIndex;
    m_ulHzTypeMask = oOther.m_ulHzTypeMask;
    m_ulVertTypeMask = oOther.m_ulVertTypeMask;
    m_dMinChainage = oOther.m_dMinChainage;
    m_dMaxChainage = oOther.m_dMaxChainage;
    m_dCurrentOffset = oOther.m_dCurrentOffset;
    m_oBasePoint = oOther.m_oBasePoint;
    m_oBasePointExtensionLine = oOther.m_oBasePointExtensionLine;
    // The merged list points into the owned lists: the copy points into its own copies.
    std::vector<std::pair<const std::vector<DesignPointC*>*, std::vector<DesignPointC*>*>> vecLists = {
        {&oOther.m_vecHzKeyPoints, &m_vecHzKeyPoints},
        {&oOther.m_vecVertKeyPoints, &m_vecVertKeyPoints},
        {&oOther.m_vecStepPoints, &m_vecStepPoints}};
    for (const auto& [pvecFrom, pvecTo] : vecLists)
    {
        for (const DesignPointC* poPoint : *pvecFrom)
        {
            pvecTo->push_back(new DesignPointC(*poPoint));
        }
    }
    // Each merged pointer is looked up by identity in the source lists and replaced by the copy at
    // the same index. If the source's merged entry is its third step point, the new entry is the
    // copy's third step point. The order is kept, so the copied m_nCurrentIndex still selects the
    // matching entry.
    for (const DesignPointC* poMerged : oOther.m_vecMergedPoints)
    {
        for (const auto& [pvecFrom, pvecTo] : vecLists)
        {
            for (size_t i = 0; i < pvecFrom->size(); ++i)
            {
                if ((*pvecFrom)[i] == poMerged)
                {
                    m_vecMergedPoints.push_back((*pvecTo)[i]);
                }
            }
        }
    }
}

// Emptying the vector after the deletes makes a second call harmless; a null entry is reported and
// skipped.
void GtkDesignPointsManagerC::DeleteAll(std::vector<DesignPointC*>& vecPoints)
{
    for (DesignPointC* poPoint : vecPoints)
    {
        if (!UTL_VERIFY(0 != poPoint))
        {
            continue;
        }
        delete poPoint;
    }
    vecPoints.clear();
}

void GtkDesignPointsManagerC::ClearHzKeyPoints()
{
    DeleteAll(m_vecHzKeyPoints);
}

void GtkDesignPointsManagerC::ClearVertKeyPoints()
{
    DeleteAll(m_vecVertKeyPoints);
}

void GtkDesignPointsManagerC::ClearStepPoints()
{
    DeleteAll(m_vecStepPoints);
}

// Deletes the points whose type shares no bit with the mask and keeps the others in order. With a
// mask of DPT_OnLine | DPT_OnArc (0x6000), a DPT_OnArc point stays and a DPT_Extension point (0x2)
// goes. A type of 0 matches no mask. The merged list must be rebuilt afterwards, since it may hold
// pointers to deleted points.
void GtkDesignPointsManagerC::RemoveUnmasked(std::vector<DesignPointC*>& vecPoints, std::uint32_t ulMask,
                                             bool bVertical)
{
    std::vector<DesignPointC*> vecKept;
    for (DesignPointC* poPoint : vecPoints)
    {
        if (((bVertical ? poPoint->m_eVertType : poPoint->m_eType) & ulMask) != 0)
        {
            vecKept.push_back(poPoint);
        }
        else
        {
            delete poPoint;
        }
    }
    vecPoints.swap(vecKept);
}

// Zero, negative values and NaN all fail the comparison; the caller decides whether to keep its
// old value or give up.
bool GtkDesignPointsManagerC::IsValidInterval(double dInterval) const
{
    // An interval that is not positive would step for ever.
    return UTL_VERIFY(dInterval > 0.0);
}

// Break points and DPT_RP points carry an offset of their own; for other types the offset of the
// whole list applies.
double GtkDesignPointsManagerC::GetCurrentOffset() const
{
    const std::uint32_t eType = m_oCurrentPoint.m_eType;
    return (eType == DPT_BPB || eType == DPT_BPF || eType == DPT_RP) ? m_dCurrentOffset : m_dOffset;
}

// Stricter than GetCurrentOffset: the caller must know that the current point has its own offset.
// A wrong type is asserted, yet the stored value is still returned.
double GtkDesignPointsManagerC::GetCurrentPointOffset() const
{
    const std::uint32_t eType = m_oCurrentPoint.m_eType;
    if (!(eType == DPT_BPB || eType == DPT_BPF || eType == DPT_RP))
    {
        UTL_ASSERT_TEXT("GTK::DPT_BPB==m_oCurrentPoint.m_eType || GTK::DPT_BPF==m_oCurrentPoint.m_eType || "
                        "GTK::DPT_RP==m_oCurrentPoint.m_eType");
    }
    return m_dCurrentOffset;
}

GMP::RefCountPtrC<GMP::SpatialReferenceC>& GtkDesignPointsManagerC::GetSpatialReference(
    GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference) const
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        spReference.Reset();
        return spReference;
    }
    return m_poReference->GetSpatialReference(spReference);
}

// Precondition: m_poReference is not null. Without bKeyPoints the existing key points are reused
// and just the stations are recomputed. GoToChainage gets true so that the old merged list, whose
// pointers may be stale by now, is dropped before anything reads it.
void GtkDesignPointsManagerC::Rebuild(bool bKeyPoints, double dChainage)
{
    GUI::BusyIndicatorC oBusy(m_poReference->GetSegmentCount() > BUSY_SEGMENTS);
    if (bKeyPoints)
    {
        CreateKeyPoints();
    }
    GoToChainage(dChainage, true);
}

// The curve interval applies to circular arcs up to the radius limit; the sign of the radius is
// ignored. With a limit of 200, a radius of -150 gets the curve interval and a radius of 300 the
// normal one. Lines, extensions and other curves use the normal interval.
double GtkDesignPointsManagerC::IntervalOf(const GMP::SegmentC* poElement) const
{
    const auto* poArc = poElement->GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment
                            ? dynamic_cast<const GMP::CircularArcC*>(poElement)
                            : nullptr;
    if (m_bUseCurveInterval && poArc != nullptr && CTT::IsLessEqual(std::fabs(poArc->GetRadius()), m_dRadiusLimit))
    {
        return m_dCurveInterval;
    }
    return m_dInterval;
}

// Walks from the chainage backward and then forward, element by element, and stores a point at
// each multiple of the element's interval. Deleting the old stations leaves the merged list with
// dangling pointers, so MergeDesignPoints has to follow before that list is read.
void GtkDesignPointsManagerC::CreateStepPoints(double dChainage)
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ClearStepPoints();
    const int nCount = m_poReference->GetSegmentCount();
    if (nCount == 0)
    {
        return;
    }
    const int nLast = nCount - 1;
    const double dStart = m_poReference->GetStartChainage();
    GMP::LineC& oBeginExtension = m_poReference->GetBeginExtension();
    GMP::LineC& oEndExtension = m_poReference->GetEndExtension();
    // Extends the index range by one at either side: -1 is the start extension and nCount the end
    // extension, so both passes can treat them as elements.
    auto fnElement = [&](int nIndex) -> const GMP::SegmentC* {
        if (nIndex < 0)
        {
            return &oBeginExtension;
        }
        if (nIndex > nLast)
        {
            return &oEndExtension;
        }
        return m_poReference->GetSegment(static_cast<std::uint32_t>(nIndex));
    };

    GMP::Point3DC oPoint;
    const ResultT nResult = m_poReference->ComputePointAtChainage(dChainage, m_dOffset, oPoint);
    // Kept as a copy, because fnStore computes further points on the same reference and reads its
    // design point again.
    const DesignPointC oDesign = m_poReference->GetDesignPoint();
    PassS oBack, oForward;
    if (nResult != RES_OK)
    {
        // The offset does not fit the element at this chainage, so both passes skip that element.
        // If element 1 runs from 100 to 150, the backward pass starts on element 0 at 100 and the
        // forward pass on element 2 at 150. At the first or last element the pass starts on the
        // extension instead.
        UTL_VERIFY(GTK::DPE_CurveOffsetRadius == oDesign.m_eError);
        const int k = oDesign.m_nSegmentIndex;
        const double s = oDesign.m_dSegmentStartChainage;
        oBack.nIndex = k - 1;
        oBack.dCursor = k == 0 ? dStart : s;
        oBack.dBound = oBack.dCursor - fnElement(oBack.nIndex)->GetLength();
        oBack.bBeyond = k == 0;
        oForward.nIndex = k < nLast ? k + 1 : nCount;
        // A point the geometry refused outright keeps its index but loses its element.
        oForward.dCursor = k < nLast ? s + fnElement(k)->GetLength() : dStart + m_poReference->GetLength();
        oForward.dBound = oForward.dCursor + fnElement(oForward.nIndex)->GetLength();
        oForward.bBeyond = k >= nLast;
    }
    else if (oDesign.m_eType == DPT_Extension || oDesign.m_eType == DPT_BOPArcOffsetFail ||
             oDesign.m_eType == DPT_EOPArcOffsetFail)
    {
        // DPT_Extension does not tell the side, so the chainage decides; a chainage equal to the
        // start counts as before it. The pass that heads away from the reference is already
        // beyond, while the other one still has to cross the reference.
        const bool bBefore = CTT::IsLessEqual(dChainage - dStart, TOLERANCE);
        oBack.nIndex = oForward.nIndex = bBefore ? -1 : nCount;
        oBack.dBound = oDesign.m_dSegmentStartChainage;
        oForward.dBound = oBack.dBound + fnElement(oBack.nIndex)->GetLength();
        oBack.bBeyond = bBefore;
        oForward.bBeyond = !bBefore;
        oBack.dCursor = oForward.dCursor = dChainage;
    }
    else
    {
        // The chainage lies on an element: both passes share it and move apart from the same
        // cursor.
        oBack.nIndex = oForward.nIndex = oDesign.m_nSegmentIndex;
        oBack.dBound = oDesign.m_dSegmentStartChainage;
        oForward.dBound = oBack.dBound + oDesign.m_poSegment->GetLength();
        oBack.dCursor = oForward.dCursor = dChainage;
    }
    // Stores the point at a station; false when the element gets no further points.
    auto fnStore = [&](double dStation, bool bFront) {
        GMP::Point3DC oStation;
        // An offset too large for the curve ends the stations on this element, and the pass goes
        // on with the next. Other failures are asserted, but the point is stored with its error.
        if (m_poReference->ComputePointAtChainage(dStation, m_dOffset, oStation) != RES_OK)
        {
            if (m_poReference->GetDesignPoint().m_eError == DPE_CurveOffsetRadius)
            {
                return false;
            }
            UTL_ASSERT_TEXT("false");
        }
        auto* poStep = new DesignPointC(m_poReference->GetDesignPoint());
        if (bFront)
        {
            // The backward pass meets falling chainages, so inserting at the front keeps the list
            // ascending, as the merge needs.
            m_vecStepPoints.insert(m_vecStepPoints.begin(), poStep);
            // The bounds record how far the walk came, before RemoveUnmasked runs. They can
            // therefore lie outside the first and last points that remain.
            m_dMinChainage = dStation;
        }
        else
        {
            m_vecStepPoints.push_back(poStep);
            m_dMaxChainage = dStation;
        }
        return true;
    };

    int nStored = 0;
    for (;;)
    {
        const double dInterval = IntervalOf(fnElement(oBack.nIndex));
        for (;;)
        {
            const double dStation = NextStationBackward(oBack.dCursor, dInterval);
            // A station on the element's start still belongs to this element: from 125 on an
            // element from 100 to 150 with interval 10, the pass stores 120, 110 and 100. On the
            // extension there is no bound, and the walk ends when the window is full or a point is
            // refused.
            if ((!oBack.bBeyond && CTT::IsGreaterEqual(oBack.dBound - dStation, TOLERANCE)) || !fnStore(dStation, true))
            {
                break;
            }
            oBack.dCursor = dStation;
            if (++nStored == WINDOW_POINTS)
            {
                break;
            }
        }
        if (oBack.bBeyond || nStored >= WINDOW_POINTS)
        {
            break;
        }
        // The next element restarts at the shared boundary, not at the last station, since its
        // interval may differ and its stations are multiples of that interval.
        oBack.dCursor = oBack.dBound;
        --oBack.nIndex;
        oBack.bBeyond = oBack.nIndex < 0;
        oBack.dBound = oBack.dCursor - fnElement(oBack.nIndex)->GetLength();
    }

    nStored = 0;
    // Stepping back by a tolerance lets the forward pass take a station at the chainage itself,
    // which the backward pass leaves out. At 120 with interval 10, backward starts with 110 and
    // forward with 120.
    oForward.dCursor -= TOLERANCE;
    for (;;)
    {
        const double dInterval = IntervalOf(fnElement(oForward.nIndex));
        for (;;)
        {
            const double dStation = NextStationForward(oForward.dCursor, dInterval);
            oForward.dCursor = dStation;
            // A station on the element's end is left to the next element, so it is stored once.
            // From 125 on an element from 100 to 150, this stores 130 and 140; the cursor then
            // restarts just short of 150 and the next element yields 150.
            if ((!oForward.bBeyond && CTT::IsLessEqual(oForward.dBound - dStation, TOLERANCE)) ||
                !fnStore(dStation, false))
            {
                break;
            }
            if (++nStored == WINDOW_POINTS)
            {
                break;
            }
        }
        if (oForward.bBeyond || nStored >= WINDOW_POINTS)
        {
            break;
        }
        oForward.dCursor = oForward.dBound - TOLERANCE;
        ++oForward.nIndex;
        oForward.bBeyond = oForward.nIndex > nLast;
        // The bound was the old element's end, which is the new element's start, so adding the new
        // length gives the new end.
        oForward.dBound += fnElement(oForward.nIndex)->GetLength();
    }
    // Masking comes last, so the window size and the bounds do not depend on which kinds are
    // shown.
    RemoveUnmasked(m_vecStepPoints, m_ulHzTypeMask, false);
}

// Three-way merge of lists that must each be ascending by their key. Points at the same chainage
// give one entry: a horizontal key point wins over a vertical one, and both win over a station.
// The point left out stays in its owning list. With H 105 and 130, V 112 and S 110 and 120, the
// result is 105, 110, 112, 120, 130.
void GtkDesignPointsManagerC::MergeDesignPoints()
{
    m_vecMergedPoints.clear();
    // An old position means nothing in the new list; GoToChainage sets the index after the merge.
    m_nCurrentIndex = 0;
    size_t h = 0, v = 0, s = 0;
    const size_t nH = m_vecHzKeyPoints.size(), nV = m_vecVertKeyPoints.size(), nS = m_vecStepPoints.size();
    while (h < nH || v < nV || s < nS)
    {
        const bool bH = h < nH, bV = v < nV, bS = s < nS;
        DesignPointC* poH = bH ? m_vecHzKeyPoints[h] : nullptr;
        DesignPointC* poV = bV ? m_vecVertKeyPoints[v] : nullptr;
        DesignPointC* poS = bS ? m_vecStepPoints[s] : nullptr;
        const double dH = bH ? SimpleKeyChainage(*poH) : 0.0;
        const double dV = bV ? poV->m_dChainage : 0.0;
        const double dS = bS ? poS->m_dChainage : 0.0;
        // A horizontal key point that coincides with a vertical one carries both types.
        auto fnTakeBoth = [&]() {
            // The type is written into the owned horizontal record, so it also reaches copies made
            // of that point later.
            poH->m_eVertType = poV->m_eVertType;
            m_vecMergedPoints.push_back(poH);
            ++h;
            ++v;
        };
        if (!bH && !bV)
        {
            m_vecMergedPoints.push_back(poS);
            ++s;
        }
        else if (!bH && !bS)
        {
            m_vecMergedPoints.push_back(poV);
            ++v;
        }
        else if (!bV && !bS)
        {
            m_vecMergedPoints.push_back(poH);
            ++h;
        }
        else if (!bH)
        {
            // A station on a vertical key point is consumed without an entry, so a walk does not
            // stop twice at one chainage.
            if (IsSameChainage(dV, dS))
            {
                m_vecMergedPoints.push_back(poV);
                ++v;
                ++s;
            }
            else if (CTT::IsGreaterEqual(dV - dS, TOLERANCE))
            {
                m_vecMergedPoints.push_back(poS);
                ++s;
            }
            else
            {
                m_vecMergedPoints.push_back(poV);
                ++v;
            }
        }
        else if (!bV)
        {
            if (IsSameChainage(dH, dS))
            {
                m_vecMergedPoints.push_back(poH);
                ++h;
                ++s;
            }
            else if (CTT::IsGreaterEqual(dH - dS, TOLERANCE))
            {
                m_vecMergedPoints.push_back(poS);
                ++s;
            }
            else
            {
                m_vecMergedPoints.push_back(poH);
                ++h;
            }
        }
        else if (!bS)
        {
            if (IsSameChainage(dH, dV))
            {
                fnTakeBoth();
            }
            else if (CTT::IsGreaterEqual(dH - dV, TOLERANCE))
            {
                m_vecMergedPoints.push_back(poV);
                ++v;
            }
            else
            {
                m_vecMergedPoints.push_back(poH);
                ++h;
            }
        }
        else if (IsSameChainage(dH, dS) && IsSameChainage(dH, dV))
        {
            const double dIncVertKeyDiff = dV - dS;
            UTL_VERIFY(CTT::IsLessEqual(fabs(dIncVertKeyDiff), 0.0001));
            fnTakeBoth();
            ++s;
        }
        else if (IsSameChainage(dH, dS) && CTT::IsLessEqual(dH - dV, -TOLERANCE))
        {
            // The vertical point lies further on and stays pending for a later round.
            m_vecMergedPoints.push_back(poH);
            ++h;
            ++s;
        }
        else if (IsSameChainage(dH, dV) && CTT::IsLessEqual(dH - dS, -TOLERANCE))
        {
            fnTakeBoth();
        }
        else if (IsSameChainage(dV, dS) && CTT::IsGreaterEqual(dH - dS, TOLERANCE))
        {
            m_vecMergedPoints.push_back(poV);
            ++v;
            ++s;
        }
        else if (CTT::IsGreaterEqual(dH - dS, TOLERANCE) && CTT::IsGreaterEqual(dV - dS, TOLERANCE))
        {
            // The station lies before both key points, so neither of them is consumed yet.
            m_vecMergedPoints.push_back(poS);
            ++s;
        }
        else if (CTT::IsGreaterEqual(dH - dV, TOLERANCE) && CTT::IsLessEqual(dV - dS, -TOLERANCE))
        {
            m_vecMergedPoints.push_back(poV);
            ++v;
        }
        else
        {
            // What remains is a horizontal key point ahead of the other two.
            m_vecMergedPoints.push_back(poH);
            ++h;
        }
    }
}

// Makes the point at a chainage current, taking it from the list where one lies within the
// tolerance and computing it otherwise. bRebuild forces a new window, which is needed after a
// setting has changed.
void GtkDesignPointsManagerC::GoToChainage(double dChainage, bool bRebuild)
{
    if (m_poReference == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (bRebuild)
    {
        m_vecMergedPoints.clear();
    }
    // A chainage on the window's edge also triggers a rebuild, so that neighbours become available
    // on both sides. The empty test comes first because the bounds mean nothing without a list.
    if (m_vecMergedPoints.empty() || CTT::IsLessEqual(dChainage, m_dMinChainage) ||
        CTT::IsGreaterEqual(dChainage, m_dMaxChainage))
    {
        CreateStepPoints(dChainage);
        MergeDesignPoints();
    }
    bool bFound = false;
    if (!m_vecMergedPoints.empty())
    {
        UTL_VERIFY(CTT::IsGreaterEqual(dChainage, m_dMinChainage) && CTT::IsLessEqual(dChainage, m_dMaxChainage));
        const double dStart = m_poReference->GetStartChainage();
        const double dEnd = dStart + m_poReference->GetLength();
        for (size_t i = 0; i < m_vecMergedPoints.size() && !bFound; ++i)
        {
            const DesignPointC& oPoint = *m_vecMergedPoints[i];
            double dKey = SimpleKeyChainage(oPoint);
            // At the very ends a break point is found by its own chainage.
            if ((oPoint.m_eType == DPT_BPB && !CTT::IsGreaterEqual(dEnd - oPoint.m_dChainage, TOLERANCE)) ||
                (oPoint.m_eType == DPT_BPF && !CTT::IsGreaterEqual(oPoint.m_dChainage - dStart, TOLERANCE)))
            {
                dKey = oPoint.m_dChainage;
            }
            // The first match wins when several entries share a key, which GetLastPoint has to
            // allow for.
            if (CTT::IsLessEqual(std::fabs(dKey - dChainage), TOLERANCE))
            {
                bFound = true;
                m_bOffList = false;
                m_nCurrentIndex = static_cast<std::uint32_t>(i);
                SetCurrentPoint(oPoint);
            }
        }
    }
    if (!bFound)
    {
        // No entry fits, so the point is computed with the list's offset. The index 0 is no
        // position here: while m_bOffList is set, StepPoint searches by chainage instead.
        GMP::Point3DC oPoint;
        m_poReference->ComputePointAtChainage(dChainage, m_dOffset, oPoint);
        SetCurrentPoint(DesignPointC(m_poReference->GetDesignPoint()));
        m_bOffList = true;
        m_nCurrentIndex = 0;
    }
    ReportPointError();
}

void GtkDesignPointsManagerC::GoToChainage(double dChainage)
{
    GoToChainage(dChainage, false);
}

void GtkDesignPointsManagerC::ReportPointError() const
{
    // The error is compared as a whole value, so a combination of error bits would reach the
    // default branch.
    switch (m_oCurrentPoint.m_eError)
    {
    case DPE_None:
        return;
    case DPE_Failed:
        ShowPointError(8064, 10885);
        return;
    case DPE_CurveOffsetRadius:
    {
        ABL::MessageBoxC oBox(1, 8054, 10010, 8686, 2, -1);
        oBox.Run();
        return;
    }
    case DPE_NoIntersection:
        ShowPointError(8062, 10883);
        return;
    case DPE_SmallKink:
        ShowPointError(8063, 10884);
        return;
    default:
        UTL_ASSERT_TEXT("false");
        return;
    }
}

const DesignPointC* GtkDesignPointsManagerC::GetNextPoint(bool bMove)
{
    return StepPoint(true, bMove);
}

const DesignPointC* GtkDesignPointsManagerC::GetPreviousPoint(bool bMove)
{
    return StepPoint(false, bMove);
}

// Shared by the next and previous calls. Without bMove the current point is not advanced to the
// neighbour, though at a window edge the window is still rebuilt around the current chainage.
const DesignPointC* GtkDesignPointsManagerC::StepPoint(bool bForward, bool bMove)
{
    const double dToBound =
        bForward ? m_dMaxChainage - m_oCurrentPoint.m_dChainage : m_oCurrentPoint.m_dChainage - m_dMinChainage;
    if (CTT::IsLessEqual(dToBound, TOLERANCE))
    {
        GoToChainage(m_oCurrentPoint.m_dChainage, true);
    }
    if (m_vecMergedPoints.empty())
    {
        return &m_oCurrentPoint;
    }
    // Read after the possible rebuild, so that restoring it below refers to the present list.
    const std::uint32_t nStart = m_nCurrentIndex;
    const size_t nCount = m_vecMergedPoints.size();
    const DesignPointC* poCandidate = nullptr;
    if (!m_bOffList)
    {
        // At either end of the list the index stays put, and the point already there is returned.
        if (bForward && m_nCurrentIndex + 1 < nCount)
        {
            ++m_nCurrentIndex;
        }
        else if (!bForward && m_nCurrentIndex > 0)
        {
            --m_nCurrentIndex;
        }
        poCandidate = m_vecMergedPoints[m_nCurrentIndex];
    }
    else
    {
        // The nearest list point at least a tolerance beyond the chainage, in the direction.
        for (size_t n = 0; n < nCount && poCandidate == nullptr; ++n)
        {
            // Scanning from the far side of the travel direction makes the first hit the nearest
            // one. Off the list at 105 with entries 90, 100, 110 and 120, forward finds 110 and
            // backward finds 100.
            const size_t i = bForward ? n : nCount - 1 - n;
            const DesignPointC* poPoint = m_vecMergedPoints[i];
            if (poPoint == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                return &m_oCurrentPoint;
            }
            const bool bBeyond =
                bForward ? CTT::IsGreaterEqual(poPoint->m_dChainage, m_oCurrentPoint.m_dChainage + TOLERANCE)
                         : CTT::IsLessEqual(poPoint->m_dChainage, m_oCurrentPoint.m_dChainage - TOLERANCE);
            if (bBeyond)
            {
                poCandidate = poPoint;
                m_nCurrentIndex = static_cast<std::uint32_t>(i);
            }
        }
        // Nothing lies in that direction; the current point remains and is still off the list.
        if (poCandidate == nullptr)
        {
            m_nCurrentIndex = 0;
            return &m_oCurrentPoint;
        }
    }
    if (bMove)
    {
        m_bOffList = false;
        SetCurrentPoint(*poCandidate);
        return &m_oCurrentPoint;
    }
    // A look ahead leaves the position unchanged. The returned pointer refers to a list entry and
    // is valid until the next rebuild, whereas a move returns the manager's own current point.
    m_nCurrentIndex = nStart;
    return poCandidate;
}

const DesignPointC* GtkDesignPointsManagerC::GetFirstPoint(bool bMove)
{
    const std::uint32_t nStart = m_nCurrentIndex;
    for (const DesignPointC* poPoint : m_vecMergedPoints)
    {
        if (poPoint == nullptr)
        {
            break;
        }
        if (poPoint->m_eType == DPT_BOP || poPoint->m_eType == DPT_BOPArcOffsetFail || poPoint->m_eType == DPT_BOP_BPF)
        {
            if (!bMove)
            {
                return poPoint;
            }
            // The start itself: a start on an arc the offset does not fit lies on the start
            // extension, whose own start is a metre before the reference's.
            m_bOffList = false;
            GoToChainage(m_poReference->GetStartChainage(), true);
            // Has to return at once: GoToChainage has rebuilt the list this loop iterates over, so
            // its iterator and poPoint are no longer valid.
            return &m_oCurrentPoint;
        }
    }
    UTL_ASSERT_TEXT("false");
    m_nCurrentIndex = nStart;
    return &m_oCurrentPoint;
}

const DesignPointC* GtkDesignPointsManagerC::GetLastPoint(bool bMove)
{
    const std::uint32_t nStart = m_nCurrentIndex;
    // Searches from the back, where the end point is expected; without one, the current point
    // stays and is returned after an assertion.
    for (size_t i = m_vecMergedPoints.size(); i > 0; --i)
    {
        const DesignPointC* poPoint = m_vecMergedPoints[i - 1];
        if (poPoint == nullptr)
        {
            break;
        }
        if (poPoint->m_eType == DPT_EOP || poPoint->m_eType == DPT_EOPArcOffsetFail || poPoint->m_eType == DPT_EOP_BPB)
        {
            if (!bMove)
            {
                return poPoint;
            }
            // The end itself: an end on an arc the offset does not fit lies on the end
            // extension, which ends a metre beyond the reference.
            m_bOffList = false;
            GoToChainage(m_poReference->GetStartChainage() + m_poReference->GetLength(), true);
            // At a kinked end several points can share the chainage, and GoToChainage stops at the
            // first of them. One more step reaches the final break point.
            if (m_oCurrentPoint.m_eType == DPT_APB)
            {
                GetNextPoint(true);
                UTL_VERIFY(GTK::DPT_EOP_BPB == m_oCurrentPoint.m_eType);
            }
            return &m_oCurrentPoint;
        }
    }
    UTL_ASSERT_TEXT("false");
    m_nCurrentIndex = nStart;
    return &m_oCurrentPoint;
}

void GtkDesignPointsManagerC::SetIntervals(double dInterval, bool bUseCurveInterval, double dRadiusLimit,
                                           double dCurveInterval)
{
    // Both intervals are checked before a member changes, so a rejected call leaves the old
    // settings whole. The curve interval must be valid even when it is switched off.
    if (!IsValidInterval(dInterval) || !IsValidInterval(dCurveInterval))
    {
        return;
    }
    const bool bChanged = CTT::IsGreaterEqual(std::fabs(m_dInterval - dInterval), TOLERANCE) ||
                          bUseCurveInterval != m_bUseCurveInterval ||
                          CTT::IsGreaterEqual(std::fabs(m_dRadiusLimit - dRadiusLimit), TOLERANCE) ||
                          CTT::IsGreaterEqual(std::fabs(m_dCurveInterval - dCurveInterval), TOLERANCE);
    if (!bChanged || m_poReference == nullptr)
    {
        return;
    }
    m_dInterval = dInterval;
    m_bUseCurveInterval = bUseCurveInterval;
    m_dRadiusLimit = dRadiusLimit;
    m_dCurveInterval = dCurveInterval;
    // Intervals affect the stations alone, so the key points are kept.
    Rebuild(false, m_oCurrentPoint.m_dChainage);
}

void GtkDesignPointsManagerC::SetOffset(double dOffset)
{
    // Compared with the stored offset, so small changes are not lost for good: after two calls
    // that each add 0.00006, the second differs by 0.00012 and takes effect.
    if (!CTT::IsGreaterEqual(std::fabs(m_dOffset - dOffset), TOLERANCE) || m_poReference == nullptr)
    {
        return;
    }
    m_dOffset = dOffset;
    Rebuild(true, m_oCurrentPoint.m_dChainage);
}

void GtkDesignPointsManagerC::SetTypeMasks(std::uint32_t ulHzTypeMask, std::uint32_t ulVertTypeMask)
{
    if ((ulHzTypeMask == m_ulHzTypeMask && ulVertTypeMask == m_ulVertTypeMask) || m_poReference == nullptr)
    {
        return;
    }
    m_ulHzTypeMask = ulHzTypeMask;
    m_ulVertTypeMask = ulVertTypeMask;
    // Key points are created anew because masked ones may have been deleted, and a wider mask
    // could not bring them back.
    Rebuild(true, m_oCurrentPoint.m_dChainage);
}

void GtkDesignPointsManagerC::SetKeepAnglePoints(bool bKeepAnglePoints)
{
    if (bKeepAnglePoints == m_bKeepAnglePoints || m_poReference == nullptr)
    {
        return;
    }
    m_bKeepAnglePoints = bKeepAnglePoints;
    double dChainage = m_oCurrentPoint.m_dChainage;
    // A break point may not exist under the new setting, so the rebuild aims at its kink instead.
    // For a DPT_BPB point at 148 on an element from 100 to 150, that is 150; for DPT_BPF it is the
    // element's start. This is worked out before Rebuild replaces the current point.
    if (m_oCurrentPoint.m_poSegment != nullptr && m_oCurrentPoint.m_eType == DPT_BPB)
    {
        dChainage = SegmentEnd(m_oCurrentPoint);
    }
    else if (m_oCurrentPoint.m_poSegment != nullptr && m_oCurrentPoint.m_eType == DPT_BPF)
    {
        dChainage = m_oCurrentPoint.m_dSegmentStartChainage;
    }
    Rebuild(true, dChainage);
}
} // namespace GTK
