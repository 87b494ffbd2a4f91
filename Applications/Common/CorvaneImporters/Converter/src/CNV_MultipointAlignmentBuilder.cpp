/*
 * Turns strings of points into plan curves and a height profile inside an alignment, both measured
 * along one running length in metres. A string goes through AddFirst, then Add for each inner
 * point, then AddEnd; the last point and the running length outlive it, so a following string can
 * continue the chainage. The alignment receives a curve only when it is finished: at the end of a
 * string, where a long string is cut, or, for the profile, where heights change between real and
 * null.
 */
#include "CNV_MultipointAlignmentBuilder.h"
#include "CNV_Elements.h"
#include "UTL/Report.h"
#include "UTL_Log.h"
#include <cmath>

namespace CNV
{
MultipointAlignmentBuilderC::MultipointAlignmentBuilderC(AlignmentElmC* pAlignment, int nLinearUnit)
    : m_pAlignment(pAlignment), m_dFactorConversion(UTL::GetUnitFactor(nLinearUnit))
{
}

MultipointAlignmentBuilderC::~MultipointAlignmentBuilderC() = default;

// An empty height is passed on unscaled, since multiplying it would turn the marker into an
// ordinary number.
GMP::Point3DC MultipointAlignmentBuilderC::ToMetres(const GMP::Point3DC& oPoint) const
{
    const double dZ = oPoint.GetZ();
    return GMP::Point3DC(oPoint.GetX() * m_dFactorConversion, oPoint.GetY() * m_dFactorConversion,
                         GMP::IsEmptyValue(dZ) ? dZ : dZ * m_dFactorConversion);
}

GMP::RefCountPtrC<GMP::MultipointCurveC> MultipointAlignmentBuilderC::NewCurve()
{
    // A curve takes at most MAX_POINTS: its arrays are made once, not grown point by point.
    GMP::RefCountPtrC<GMP::MultipointCurveC> spCurve(new GMP::MultipointCurveC());
    spCurve->Reserve(MAX_POINTS);
    return spCurve;
}

// Takes the point in the file's unit, because the null test works on unscaled heights: -999 ft
// times 0.3048 would be about -304.5 and pass for a real height.
double MultipointAlignmentBuilderC::ProfileHeight(const GMP::Point3DC& oPoint) const
{
    const double dZ = oPoint.GetZ();
    return AlignmentElmC::IsNullHeight(dZ) || GMP::IsEmptyValue(dZ) ? dZ : dZ * m_dFactorConversion;
}

// A negative or NaN distance is reported and counted as 0, so the running length never goes
// backwards.
double MultipointAlignmentBuilderC::StepTo(const GMP::Point3DC& oPoint) const
{
    const double dStep = m_pPointLast->GetClosestDistance(oPoint, 1);
    UTL_VERIFY(dStep >= 0.0);
    return dStep >= 0.0 ? dStep : 0.0;
}

bool MultipointAlignmentBuilderC::AddFirst(GMP::Point3DC& oPoint, bool bVertical, double dChainage)
{
    if (!UTL_VERIFY(m_pAlignment != nullptr))
    {
        return false;
    }
    const GMP::Point3DC oP = ToMetres(oPoint);
    if (std::isnan(dChainage))
    {
        if (m_pPointLast)
        {
            // A last point without a recorded path means the string before was not closed by
            // AddEnd; this is reported, but the building goes on.
            UTL_VERIFY(!m_bPlan || m_ulLastPathId != NO_PATH);
            m_dLengthTotal += StepTo(oP);
        }
        else
        {
            m_dLengthTotal = 0.0;
        }
        m_dStartChainage = m_dLengthTotal;
    }
    else
    {
        m_dStartChainage = dChainage * m_dFactorConversion;
    }
    m_bVertical = bVertical;
    m_pPointLast = std::make_unique<GMP::Point3DC>(oP);
    m_nPlanPoints = 0;
    if (m_bPlan)
    {
        m_pMultipointHz = NewCurve();
        m_pMultipointHz->SetFromPoint(oP);
    }
    m_pMultipointVt.Reset();
    if (bVertical)
    {
        m_pMultipointVt = NewCurve();
        m_pMultipointVt->SetFromPoint(GMP::Point3DC(m_dStartChainage, ProfileHeight(oPoint), GMP::EmptyValue()));
        // At a cut the flag keeps the state of the point before the cut, so the next point is
        // compared with that one and not with the cut point.
        if (!m_bSplitting)
        {
            // On the height as the file gives it: -999 ft is no real height either.
            m_bLastHeightNull = AlignmentElmC::IsNullHeight(oPoint.GetZ());
        }
    }
    return true;
}

bool MultipointAlignmentBuilderC::Add(GMP::Point3DC& oPoint)
{
    if (!UTL_VERIFY(m_pPointLast != nullptr) || !UTL_VERIFY(!m_bPlan || m_pMultipointHz != nullptr))
    {
        return false;
    }
    // With distinct points, point 1 opens the curve, points 2 to 24 fill its 23 inner places, and
    // point 25 both ends this piece and starts the next.
    if ((m_bPlan ? m_pMultipointHz->GetPointCount() : m_nPlanPoints) >= MAX_POINTS)
    {
        m_bSplitting = true;
        // AddFirst multiplies the chainage by the unit factor, so the metres are divided by it
        // first: 304.8 m goes in as 1000 ft and comes out as 304.8 m.
        if (AddEnd(oPoint) && AddFirst(oPoint, m_bVertical, m_dLengthTotal / m_dFactorConversion))
        {
            m_bSplitting = false;
            return true;
        }
        return false;
    }
    const GMP::Point3DC oP = ToMetres(oPoint);
    double dStep = 0.0;
    if (!TakePlanPoint(oP, dStep))
    {
        return false;
    }
    m_dLengthTotal += dStep;
    bool bResult = true;
    if (m_bVertical)
    {
        const GMP::Point3DC oVertical(m_dLengthTotal, ProfileHeight(oPoint), GMP::EmptyValue());
        const bool bNull = AlignmentElmC::IsNullHeight(oPoint.GetZ());
        if (bNull == m_bLastHeightNull)
        {
            bResult = m_pMultipointVt->AddPoint(oVertical) >= 0;
        }
        else
        {
            // Between real and null heights the profile ends and starts anew.
            if (m_pMultipointVt->GetPointCount() == 0)
            {
                m_pMultipointVt->SetToPoint(oVertical);
            }
            else if (m_pMultipointVt->GetPointCount() > 1)
            {
                UTL_VERIFY(MoveLastVerticalToEnd());
            }
            const bool bEntered = EnterVertical();
            m_bLastHeightNull = bNull;
            m_pMultipointVt = NewCurve();
            m_pMultipointVt->SetFromPoint(oVertical);
            bResult = bEntered;
        }
    }
    *m_pPointLast = oP;
    return bResult;
}

bool MultipointAlignmentBuilderC::TakePlanPoint(const GMP::Point3DC& oPoint, double& rdStep)
{
    if (m_bPlan)
    {
        if (m_pMultipointHz->AddPoint(oPoint) < 0)
        {
            return false;
        }
        rdStep = StepTo(oPoint);
        return true;
    }
    if (oPoint.IsEmpty())
    {
        return false;
    }
    // Counted as the plan curve takes its points: one on the last point in plan adds none.
    // The step from the last point is that distance.
    rdStep = StepTo(oPoint);
    // The first inner point counts even on top of the start point; later ones count only when they
    // move. Steps of 0, 5, 0, 5 give counts of 1, 2, 2, 3.
    if (m_nPlanPoints == 0 || rdStep > 0.0)
    {
        ++m_nPlanPoints;
    }
    return true;
}

// Needs at least one inner point, as the index is the count less one. The point is read before it
// is removed.
bool MultipointAlignmentBuilderC::MoveLastVerticalToEnd()
{
    const size_t nLast = m_pMultipointVt->GetPointCount() - 1;
    GMP::Point3DC oLast;
    if (m_pMultipointVt->GetPoint(nLast, oLast) < 0 || m_pMultipointVt->RemovePoints(nLast, 1) < 0)
    {
        return false;
    }
    m_pMultipointVt->SetToPoint(oLast);
    return true;
}

bool MultipointAlignmentBuilderC::EnterVertical()
{
    m_pMultipointVt->Compact();
    if (m_pAlignment->GetVerticalAlignment().AddSegment(GMP::RefCountPtrC<GMP::SegmentC>(m_pMultipointVt)) < 0)
    {
        return false;
    }
    m_pMultipointVt.Reset();
    return true;
}

bool MultipointAlignmentBuilderC::AddEnd(GMP::Point3DC& oPoint)
{
    if (!UTL_VERIFY(m_pPointLast != nullptr) || !UTL_VERIFY(!m_bPlan || m_pMultipointHz != nullptr))
    {
        return false;
    }
    const GMP::Point3DC oP = ToMetres(oPoint);
    // The plan curve goes in first because EnterStation takes the path number from the alignment's
    // path count after it.
    if (m_bPlan && !EnterHorizontal(oP))
    {
        return false;
    }
    // The length must include this last step before the profile end and the station record use it.
    m_dLengthTotal += StepTo(oP);
    if (m_bVertical)
    {
        // Also where a long string is cut the profile ends at the cut point, where the next
        // piece starts, so that no stretch of the string is left without heights.
        m_pMultipointVt->SetToPoint(GMP::Point3DC(m_dLengthTotal, ProfileHeight(oPoint), GMP::EmptyValue()));
        if (!EnterVertical())
        {
            return false;
        }
    }
    if (m_bPlan && !EnterStation())
    {
        return false;
    }
    *m_pPointLast = oP;
    return true;
}

bool MultipointAlignmentBuilderC::EnterHorizontal(const GMP::Point3DC& oEnd)
{
    m_pMultipointHz->SetToPoint(oEnd);
    m_pMultipointHz->Compact();
    if (m_pAlignment->AddSharedSegment(GMP::RefCountPtrC<GMP::SegmentC>(m_pMultipointHz)) < 0)
    {
        return false;
    }
    m_pMultipointHz.Reset();
    return true;
}

bool MultipointAlignmentBuilderC::EnterStation()
{
    // Without a path, the count less one would wrap to 0xFFFFFFFF, the same value as NO_PATH.
    if (!UTL_VERIFY(m_pAlignment->GetPathCount() >= 1))
    {
        return false;
    }
    const uint32_t ulPath = static_cast<uint32_t>(m_pAlignment->GetPathCount() - 1);
    // A piece on the same path as the one before only extends its record: pieces from 0 to 100 and
    // 100 to 180 leave one station from 0 to 180.
    if (ulPath == m_ulLastPathId && !m_pAlignment->StationCollection().empty())
    {
        m_pAlignment->StationCollection().back().endChainage = m_dLengthTotal;
    }
    else
    {
        m_ulLastPathId = ulPath;
        m_pAlignment->AddStation(StationC{static_cast<int>(ulPath), m_dStartChainage, m_dLengthTotal});
    }
    return true;
}
} // namespace CNV
