/*
 * Chains segments end to end and translates between distances along the whole chain and distances
 * within one segment. The link is m_vecStarts, which holds the running sum of segment lengths and
 * has one entry more than there are segments once any have been added. Adding, reversing and
 * clearing must keep it in step with m_vecSegments, because lookups and projections index both
 * with the same number. Geometry itself is left to the segments; the chain picks the segment,
 * converts the distance and decides which end may be extended.
 */
#include "GMP/PolycurveC.h"
#include "GMP/EnvelopeC.h"
#include <algorithm>
#include <cmath>

namespace GMP
{
// RefCountC is default-constructed so that the copy starts its own count of owners instead of
// inheriting that of oOther.
PolycurveC::PolycurveC(const PolycurveC& oOther) : RefCountC(), CurveC(oOther)
{
    *this = oOther;
}

PolycurveC& PolycurveC::operator=(const PolycurveC& oOther)
{
    if (this != &oOther)
    {
        CurveC::operator=(oOther);
        m_vecSegments.clear();
        for (const RefCountPtrC<SegmentC>& spSegment : oOther.m_vecSegments)
        {
            // Segments are cloned, not shared, so moving or reversing one chain leaves the other
            // alone. The clones have the same lengths, which is why the start distances can be
            // copied below.
            m_vecSegments.emplace_back(spSegment->Clone());
        }
        m_vecStarts = oOther.m_vecStarts;
    }
    return *this;
}

ResultT PolycurveC::AddSegment(const SegmentC& oSegment)
{
    return oSegment.IsEmpty() ? GMP_E_INVALIDARG : AddSegment(RefCountPtrC<SegmentC>(oSegment.Clone()));
}

ResultT PolycurveC::AddSegment(RefCountPtrC<SegmentC> spSegment)
{
    if (!spSegment || spSegment->IsEmpty())
    {
        return GMP_E_INVALIDARG;
    }
    m_vecSegments.push_back(std::move(spSegment));
    // Appending extends the start distances; a chain built element by element stays linear.
    if (m_vecStarts.size() == m_vecSegments.size())
    {
        // For lengths 10 and 5 the first call goes through RebuildStarts and leaves {0, 10}; the
        // second finds two entries for two segments and appends 15.
        m_vecStarts.push_back(m_vecStarts.back() + m_vecSegments.back()->GetLength());
    }
    else
    {
        RebuildStarts();
    }
    return GMP_S_OK;
}

SegmentC* PolycurveC::GetSegment(size_t nIndex) const
{
    return nIndex < m_vecSegments.size() ? m_vecSegments[nIndex].Get() : nullptr;
}

ResultT PolycurveC::GetSegment(size_t nIndex, RefCountPtrC<SegmentC>& spSegment) const
{
    spSegment.Reset(GetSegment(nIndex));
    return spSegment ? GMP_S_OK : GMP_E_INVALIDARG;
}

SegmentC* PolycurveC::GetSegmentAtDistance(double dDistance, size_t& nIndex, double& dStart) const
{
    // Only distances from 0 to the full length are looked up; nIndex and dStart stay untouched
    // when null is returned.
    if (m_vecSegments.empty() || dDistance < 0.0 || dDistance > GetLength())
    {
        return nullptr;
    }
    // The last entry, the total length, is kept out of the search so that the very end still
    // belongs to the last segment. With starts {0, 10, 15}, distance 10 gives segment 1 with start
    // 10, and 15 gives segment 1 as well.
    const auto itAfter = std::upper_bound(m_vecStarts.begin(), m_vecStarts.end() - 1, dDistance);
    nIndex = static_cast<size_t>(itAfter - m_vecStarts.begin()) - 1;
    dStart = m_vecStarts[nIndex];
    return m_vecSegments[nIndex].Get();
}

void PolycurveC::Clear()
{
    m_vecSegments.clear();
    m_vecStarts.clear();
}

void PolycurveC::RebuildStarts()
{
    // The leading 0 is written even for a chain without segments, so AddSegment can extend the
    // list from there.
    m_vecStarts.assign(1, 0.0);
    for (const RefCountPtrC<SegmentC>& spSegment : m_vecSegments)
    {
        m_vecStarts.push_back(m_vecStarts.back() + spSegment->GetLength());
    }
}

double PolycurveC::GetLength() const
{
    return m_vecStarts.empty() ? 0.0 : m_vecStarts.back();
}

Point3DC PolycurveC::GetFromPoint() const
{
    return IsEmpty() ? Point3DC() : m_vecSegments.front()->GetFromPoint();
}

Point3DC PolycurveC::GetToPoint() const
{
    return IsEmpty() ? Point3DC() : m_vecSegments.back()->GetToPoint();
}

double PolycurveC::GetFromDir() const
{
    return IsEmpty() ? UNDEFINED_DOUBLE : m_vecSegments.front()->GetFromDir();
}

double PolycurveC::GetToDir() const
{
    return IsEmpty() ? UNDEFINED_DOUBLE : m_vecSegments.back()->GetToDir();
}

double PolycurveC::GetFromRadius() const
{
    return IsEmpty() ? UNDEFINED_DOUBLE : m_vecSegments.front()->GetFromRadius();
}

double PolycurveC::GetToRadius() const
{
    return IsEmpty() ? UNDEFINED_DOUBLE : m_vecSegments.back()->GetToRadius();
}

ResultT PolycurveC::ComputePointAlongCurve(double dDistance, double dOffset, Point3DC& oPoint,
                                           ProjectionModeE eProjection, ExtensionModeE eExtension) const
{
    if (IsEmpty() || IsUndefined(dDistance))
    {
        return GMP_E_FAIL;
    }
    if (eProjection == eProjAlongX)
    {
        // Here dDistance is measured along the X axis from the start point. With a start at X 100
        // and segments ending at 110 and 130, distance 15 means X 115, which lies 5 into the
        // second segment. The search takes the first segment whose end reaches that X, so it
        // expects X to grow along the chain.
        const double dX = GetFromPoint().GetX() + dDistance;
        for (size_t i = 0; i < m_vecSegments.size(); ++i)
        {
            const SegmentC& oSegment = *m_vecSegments[i];
            const bool bLast = i + 1 == m_vecSegments.size();
            if (dX <= oSegment.GetToPoint().GetX() || bLast)
            {
                // Inner segments get no extension, otherwise one could answer for a stretch its
                // neighbour covers.
                const ExtensionModeE eOwn = (i == 0 || bLast) ? eExtension : eExtendNone;
                return oSegment.ComputePointAlongCurve(dX - oSegment.GetFromPoint().GetX(), dOffset, oPoint, eProjAlongX, eOwn);
            }
        }
    }
    if (dDistance < 0.0)
    {
        // The first segment starts at chain distance 0, so the negative distance is valid for it
        // unchanged.
        return m_vecSegments.front()->ComputePointAlongCurve(dDistance, dOffset, oPoint, eProjection, eExtension);
    }
    if (dDistance > GetLength())
    {
        // The distance is made local to the last segment: with starts {0, 10, 15}, distance 17
        // becomes 7 on a segment of length 5, and the extension mode decides whether the surplus 2
        // is allowed.
        return m_vecSegments.back()->ComputePointAlongCurve(dDistance - m_vecStarts[m_vecSegments.size() - 1], dOffset,
                                                            oPoint, eProjection, eExtension);
    }
    size_t nIndex = 0;
    double dStart = 0.0;
    const SegmentC* poSegment = GetSegmentAtDistance(dDistance, nIndex, dStart);
    // Both ends of the range were tested above, the same limits the lookup applies, so it returns
    // a segment here. The local distance lies on the segment and needs no extension.
    return poSegment->ComputePointAlongCurve(dDistance - dStart, dOffset, oPoint, eProjection, eExtendNone);
}

ResultT PolycurveC::ProjectPoint(const Point3DC& oPoint, Point3DC& oFoot, double& dDistance, double& dOffset,
                                 ProjectionModeE eProjection, ExtensionModeE eExtension) const
{
    // First pass: every segment is tried without extension, so a foot on the chain wins over one
    // on an extension even if the latter were nearer.
    bool bFound = false;
    for (size_t i = 0; i < m_vecSegments.size(); ++i)
    {
        Point3DC oCandidate;
        double dAlong = 0.0;
        double dAcross = 0.0;
        if (m_vecSegments[i]->ProjectPoint(oPoint, oCandidate, dAlong, dAcross, eProjection, eExtendNone) != GMP_S_OK)
        {
            continue;
        }
        // The caller's dOffset is read only after a first hit has filled it. The comparison is
        // strict, so of two equally near feet the one on the earlier segment stays.
        if (!bFound || std::fabs(dAcross) < std::fabs(dOffset))
        {
            bFound = true;
            oFoot = oCandidate;
            dDistance = m_vecStarts[i] + dAlong;
            dOffset = dAcross;
        }
    }
    if (bFound || IsEmpty() || eExtension == eExtendNone)
    {
        return bFound ? GMP_S_OK : GMP_E_FAIL;
    }
    // Second pass, reached only when no segment had a foot: the first segment may run backwards
    // and the last one forwards, as far as the mode allows.
    const bool bBefore = eExtension == eExtendLineBefore || eExtension == eExtendArcBefore || eExtension == eExtendEmbedded;
    const bool bAfter = eExtension == eExtendLineAfter || eExtension == eExtendArcAfter || eExtension == eExtendEmbedded;
    Point3DC oFirstFoot, oLastFoot;
    double dFirstAlong = 0.0, dFirstAcross = 0.0, dLastAlong = 0.0, dLastAcross = 0.0;
    // The embedded mode opens both ends of a segment. It is narrowed to the line mode of the outer
    // end, so that the first segment cannot extend forwards into the chain, nor the last one
    // backwards.
    const bool bFirst = bBefore && m_vecSegments.front()->ProjectPoint(oPoint, oFirstFoot, dFirstAlong, dFirstAcross, eProjection,
                                                                       eExtension == eExtendEmbedded ? eExtendLineBefore : eExtension) == GMP_S_OK;
    const SegmentC& oLast = *m_vecSegments.back();
    const bool bLast = bAfter && oLast.ProjectPoint(oPoint, oLastFoot, dLastAlong, dLastAcross, eProjection,
                                                    eExtension == eExtendEmbedded ? eExtendLineAfter : eExtension) == GMP_S_OK;
    // When both ends give a foot the nearer one is taken; a tie goes to the start of the chain.
    if (bLast && (!bFirst || std::fabs(dLastAcross) < std::fabs(dFirstAcross)))
    {
        oFoot = oLastFoot;
        dDistance = m_vecStarts[m_vecSegments.size() - 1] + dLastAlong;
        dOffset = dLastAcross;
        return GMP_S_OK;
    }
    if (bFirst)
    {
        oFoot = oFirstFoot;
        // No start distance is added because the first segment begins at 0; ahead of the chain the
        // value is negative.
        dDistance = dFirstAlong;
        dOffset = dFirstAcross;
        return GMP_S_OK;
    }
    return GMP_E_FAIL;
}

ResultT PolycurveC::Reverse()
{
    for (RefCountPtrC<SegmentC>& spSegment : m_vecSegments)
    {
        if (spSegment->Reverse() != GMP_S_OK)
        {
            return GMP_E_FAIL;
        }
    }
    // Each segment has been turned round by now; the order has to follow, and the running sums
    // with it: lengths 10 and 5 change the starts from {0, 10, 15} to {0, 5, 15}.
    std::reverse(m_vecSegments.begin(), m_vecSegments.end());
    RebuildStarts();
    return GMP_S_OK;
}

ResultT PolycurveC::GetEnvelope(EnvelopeC& oEnvelope) const
{
    // The union is collected locally, so oEnvelope keeps its old content when no segment yields a
    // box.
    EnvelopeC oBox;
    for (const RefCountPtrC<SegmentC>& spSegment : m_vecSegments)
    {
        EnvelopeC oPart;
        if (spSegment->GetEnvelope(oPart) == GMP_S_OK)
            oBox.Union(oPart);
    }
    if (oBox.IsEmpty())
        return GMP_E_FAIL;
    oEnvelope = oBox;
    return GMP_S_OK;
}

void PolycurveC::Move(double dTx, double dTy)
{
    // A shift or a rotation keeps all lengths, so m_vecStarts stays valid here and in Rotate.
    for (RefCountPtrC<SegmentC>& spSegment : m_vecSegments)
    {
        spSegment->Move(dTx, dTy);
    }
}

void PolycurveC::Rotate(double dAngle, const Point2DC& oCentre)
{
    for (RefCountPtrC<SegmentC>& spSegment : m_vecSegments)
    {
        spSegment->Rotate(dAngle, oCentre);
    }
}
} // namespace GMP
