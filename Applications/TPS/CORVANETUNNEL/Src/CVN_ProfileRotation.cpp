/*
 * Finds the rotation of a layer's profiles at a chainage from its superelevation records and turns
 * points by it. The constructor runs Compute once and keeps the angle and centre that RotatePoint
 * uses later; called directly, Compute writes only to its arguments and leaves the object as it
 * is. Past the last record that record's values hold on.
 */
#include "CVN_ProfileRotation.h"

#include "CVN_Layer.h"
#include "UTL/Report.h"

#include <cmath>

namespace CVN
{
ProfileRotationC::ProfileRotationC(const KRT::ChainageC& oChainage, const TunnelLayerC* poLayer)
{
    Compute(oChainage, poLayer, m_oAngle, m_oPoint);
}

bool ProfileRotationC::Compute(const KRT::ChainageC& oChainage, const TunnelLayerC* poLayer, KRT::ValueC& oAngle,
                               GMP::Point3DC& oPoint) const
{
    oAngle.SetInvalid();
    oPoint.SetEmpty();
    if (poLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const GMP::RefCountPtrC<KRT::StringlineC> spCentreline = poLayer->GetCentreline();
    KRT::ValueC oDistance;
    // Both the wanted chainage and those of the records are turned into distances along the
    // centreline, so that they can be compared and subtracted.
    if (poLayer->GetSuperelevationCount() == 0 || !spCentreline || !spCentreline->GetDistance(oChainage, oDistance))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const double c = oDistance.GetDbl();
    const ODM::DbRoadSuperElevationC* poPrevious = nullptr;
    const ODM::DbRoadSuperElevationC* poNext = nullptr;
    double dPrevious = 0.0;
    double dNext = 0.0;
    // The records must come in ascending distance, since the first one beyond c ends the search.
    for (size_t i = 0; i < poLayer->GetSuperelevationCount(); ++i)
    {
        const ODM::DbRoadSuperElevationC* poRecord = poLayer->GetSuperelevation(i);
        KRT::ValueC oRecordDistance;
        if (poRecord == nullptr ||
            !spCentreline->GetDistance(KRT::ChainageC(poRecord->GetChainage()), oRecordDistance))
            continue;
        const double r = oRecordDistance.GetDbl();
        if (c < r)
        {
            poNext = poPrevious != nullptr ? poRecord : nullptr;
            dNext = r;
            break;
        }
        poPrevious = poRecord;
        dPrevious = r;
        // On an exact hit poNext stays null, so the record's own values are taken without
        // interpolation.
        if (c == r)
            break;
    }
    // Before the first record the profiles stand upright.
    if (poPrevious == nullptr)
        return false;
    if (poNext == nullptr)
    {
        oAngle = KRT::ValueC(poPrevious->GetRotation());
        oPoint = GMP::Point3DC(poPrevious->GetRotationPointOffset(), poPrevious->GetRotationPointHeight());
        return true;
    }
    // Here dPrevious < c < dNext, so the divisor is positive. With 0.02 at 100 and 0.06 at 200, c
    // = 125 gives f = 0.25 and an angle of 0.03.
    const double f = (c - dPrevious) / (dNext - dPrevious);
    oAngle = KRT::ValueC(poPrevious->GetRotation() + f * (poNext->GetRotation() - poPrevious->GetRotation()));
    oPoint = GMP::Point3DC(
        poPrevious->GetRotationPointOffset() + f * (poNext->GetRotationPointOffset() - poPrevious->GetRotationPointOffset()),
        poPrevious->GetRotationPointHeight() + f * (poNext->GetRotationPointHeight() - poPrevious->GetRotationPointHeight()));
    return true;
}

bool ProfileRotationC::RotatePoint(const GMP::Point3DC& oIn, GMP::Point3DC& oOut) const
{
    if (!m_oAngle.IsValid() || m_oPoint.IsEmpty() || oIn.IsEmpty())
        return false;
    // Clockwise by the angle, as the tilted vertical axis turns.
    const double a = -m_oAngle.GetDbl();
    const double dx = oIn.GetX() - m_oPoint.GetX();
    const double dy = oIn.GetY() - m_oPoint.GetY();
    // With an angle of a quarter turn, a point 1 above the centre in Y ends 1 beyond it in X. The
    // new point is complete before it is assigned, so oIn and oOut may be the same object.
    oOut = GMP::Point3DC(m_oPoint.GetX() + dx * std::cos(a) - dy * std::sin(a),
                         m_oPoint.GetY() + dx * std::sin(a) + dy * std::cos(a), oIn.GetZ());
    return true;
}
} // namespace CVN
