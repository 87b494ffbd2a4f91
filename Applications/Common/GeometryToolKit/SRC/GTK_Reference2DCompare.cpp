/*
 * Compares the reference with a stored curve, writes it to a curve forwards or backwards, and
 * searches it for gaps. CompareWithCurve checks kind, element count, element types and end points,
 * and hands pairs that agree so far to CompareElement, which judges the course between the ends.
 * Both exports start with PrepareExport, which empties the target and sets its spatial reference
 * before the first element is added. The two gap searches reset the caller's record first and then
 * fill it with at most one finding. The reference's own elements are read, not changed.
 */
#include "GTK_Reference2D.h"
#include "GTK_ElementKind.h"

#include "GTK_Model.h"

#include "CVT/ErrorC.h"
#include "CTT/Compare.h"
#include "GMP/CircularArcC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <cmath>
#include <memory>

namespace GTK
{
namespace
{
using GMP::GeometryBaseC;

// CompareWithCurve returns one of these. CMP_LONGER means that the stored elements match but the
// reference has more of them; CompareElement also returns it for a single pair that agrees,
// because only the final count can turn it into CMP_SAME.
constexpr ResultT CMP_SAME = 0;
constexpr ResultT CMP_LONGER = -1;
constexpr ResultT CMP_DIFFERENT = 1;

// A point of a stored curve in the reference's spatial reference; false when the
// coordinate systems are not related.
bool ProjectInto(GMP::Point3DC oPoint, const GMP::SegmentC& oOwner,
                 const GMP::RefCountPtrC<GMP::SpatialReferenceC>& spTarget, GMP::Point3DC& oProjected)
{
    // The point is a by-value copy, so the caller's geometry stays as it is. The owner's system
    // must be set first, since the projection starts from it; oProjected is written only on
    // success.
    oPoint.SetSpatialReference(oOwner.GetSpatialReference());
    if (oPoint.Project(spTarget) != GMP::GMP_S_OK)
    {
        return false;
    }
    oProjected = oPoint;
    return true;
}

// Leaves z out; in a profile y is the height, so heights do count there. Each axis is tested
// alone: points that differ by the full tolerance in both x and y, about 1.41 tolerances apart,
// still match.
bool SamePlanPosition(const GMP::Point3DC& oA, const GMP::Point3DC& oB)
{
    return CTT::IsLessEqual(std::fabs(oA.GetX() - oB.GetX()), LENGTH_TOLERANCE) &&
           CTT::IsLessEqual(std::fabs(oA.GetY() - oB.GetY()), LENGTH_TOLERANCE);
}

// Two radii of transition ends: both straight (undefined), or equal within the tolerance.
bool SameRadius(double dA, double dB)
{
    // The undefined marker must be dealt with before the subtraction. Undefined against 500 is a
    // straight end against a curved one and does not match.
    if (GMP::IsUndefinedValue(dA) || GMP::IsUndefinedValue(dB))
    {
        return GMP::IsUndefinedValue(dA) && GMP::IsUndefinedValue(dB);
    }
    return CTT::IsLessEqual(std::fabs(dA - dB), LENGTH_TOLERANCE);
}

// Transitions between the same end points are the same curve when they turn the same way
// from the same radius to the same radius over the same length.
bool SameTransition(const GMP::TransitionCurveC& oA, const GMP::TransitionCurveC& oB)
{
    return oA.IsClockwise() == oB.IsClockwise() && SameRadius(oA.GetStartRadius(), oB.GetStartRadius()) &&
           SameRadius(oA.GetEndRadius(), oB.GetEndRadius()) &&
           CTT::IsLessEqual(std::fabs(oA.GetLength() - oB.GetLength()), LENGTH_TOLERANCE);
}
} // namespace

// Expects a pair of the same geometry type whose end points already agree, so only what the ends
// leave open is tested. Returns CMP_LONGER for agreement, never CMP_SAME.
ResultT GtkReference2DC::CompareElement(const GMP::SegmentC* poStored, const GMP::SegmentC* poOwn) const
{
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spOwn;
    GetSpatialReference(spOwn);
    switch (poOwn->GetGeometryType())
    {
    // Equal end points settle a straight line completely.
    case GeometryBaseC::GT_LineSegment:
        return CMP_LONGER;
    case GeometryBaseC::GT_CircularArcSegment:
    {
        const auto* poCurveToCompare = dynamic_cast<const GMP::CircularArcC*>(poStored);
        const auto* poCurve = dynamic_cast<const GMP::CircularArcC*>(poOwn);
        if (!UTL_VERIFY(0 != poCurveToCompare) || !UTL_VERIFY(0 != poCurve))
        {
            return CMP_DIFFERENT;
        }
        GMP::Point3DC oCentre;
        // With the ends agreed, the centre implies the radius, and the turning direction tells
        // which way round the centre the arc runs. Cheap flag first, projection only if it
        // matches.
        if (poCurveToCompare->IsClockwise() != poCurve->IsClockwise() ||
            !ProjectInto(poCurveToCompare->GetCenterPoint(), *poCurveToCompare, spOwn, oCentre) ||
            !SamePlanPosition(oCentre, poCurve->GetCenterPoint()))
        {
            return CMP_DIFFERENT;
        }
        return CMP_LONGER;
    }
    case GeometryBaseC::GT_Parabola2Segment:
    {
        const auto* poParabola2ToCompare = dynamic_cast<const GMP::Parabola2C*>(poStored);
        const auto* poParabola2 = dynamic_cast<const GMP::Parabola2C*>(poOwn);
        if (!UTL_VERIFY(0 != poParabola2ToCompare) || !UTL_VERIFY(0 != poParabola2))
        {
            return CMP_DIFFERENT;
        }
        GMP::Point3DC oVertex;
        // The difference keeps the sign of the parameter significant: 2000 against -2000 differs
        // by 4000, so a crest is not taken for a sag.
        if (!CTT::IsLessEqual(std::fabs(poParabola2ToCompare->GetParameter() - poParabola2->GetParameter()),
                              LENGTH_TOLERANCE) ||
            !ProjectInto(poParabola2ToCompare->GetVertex(), *poParabola2ToCompare, spOwn, oVertex) ||
            !SamePlanPosition(oVertex, poParabola2->GetVertex()))
        {
            return CMP_DIFFERENT;
        }
        return CMP_LONGER;
    }
    case GeometryBaseC::GT_ClothoidSegment:
    case GeometryBaseC::GT_Parabola3Segment:
    case GeometryBaseC::GT_BlossSegment:
    {
        // A reference read from road files and stored keeps its transitions: stored again it
        // must be found the same, not reported as another geometry.
        const auto* poTransitionToCompare = dynamic_cast<const GMP::TransitionCurveC*>(poStored);
        const auto* poTransition = dynamic_cast<const GMP::TransitionCurveC*>(poOwn);
        if (!UTL_VERIFY(0 != poTransitionToCompare) || !UTL_VERIFY(0 != poTransition))
        {
            return CMP_DIFFERENT;
        }
        return SameTransition(*poTransitionToCompare, *poTransition) ? CMP_LONGER : CMP_DIFFERENT;
    }
    default:
        UTL_ASSERT_TEXT("false");
        return CMP_DIFFERENT;
    }
}

// Stops at the first disagreement with CMP_DIFFERENT. A stored curve that matches only the
// beginning of the reference gives CMP_LONGER.
ResultT GtkReference2DC::CompareWithCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob)
{
    if (poCurve == nullptr || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return CMP_DIFFERENT;
    }
    const int nCurveKind = poCurve->GetGeometryType();
    // An area reference is compared with a stored curve of line kind; for other references the two
    // kinds must be equal.
    const bool bKindFits = m_nReferenceType == RT_Area3D ? nCurveKind == RT_Line3D : nCurveKind == m_nReferenceType;
    if (!bKindFits)
    {
        return CMP_DIFFERENT;
    }
    const size_t nStored = poCurve->GetSegmentCount();
    // Skipped elements are counted because the stored curve still contains them: 4 loaded and 1
    // skipped match a stored count of 5.
    const size_t nOwn = m_vecSegments.size() + m_nSkippedSegments;
    if (nStored > nOwn)
    {
        return CMP_DIFFERENT;
    }
    // Two empty geometries are the same. Otherwise the result stays CMP_DIFFERENT until a pair has
    // been compared, so a stored curve without elements differs from a filled reference.
    ResultT nResult = (nStored != 0 || nOwn != 0) ? CMP_DIFFERENT : CMP_SAME;
    size_t nPassed = 0;
    bool bJobPoints = false;
    // The stored curve's vertex as the reference compares it: the current position of the
    // job point it stands for while job points are in use.
    auto fnVertex = [&](const GMP::Point3DC& oVertex, bool bFirstVertex, GMP::Point3DC& oCompared) {
        oCompared = oVertex;
        // The start of stored element 0 decides for the whole curve. If a job point is found for
        // it, later vertices need one too; if not, they are compared by their stored coordinates.
        // A profile does not look for job points.
        if (m_bVerticalAlignment || !(bFirstVertex || bJobPoints))
        {
            return true;
        }
        const ODM::DbObjectC oJobPoint = GtkModelC::GetVertexPoint(oVertex, poJob);
        if (oJobPoint.IsNull())
        {
            // Acceptable only while no job point has been used; after that a vertex without one
            // makes the curves differ.
            return !bJobPoints;
        }
        SensorData::PositionC oPosition;
        if (!GtkModelC::GetPointPosition(oJobPoint, oPosition, true))
        {
            return false;
        }
        oCompared.SetX(oPosition.GetEast());
        oCompared.SetY(oPosition.GetNorth());
        bJobPoints = true;
        return true;
    };
    try
    {
        for (size_t i = 0; i < nStored; ++i)
        {
            const GMP::SegmentC* poStored = poCurve->GetSegment(i);
            if (poStored == nullptr)
            {
                return CMP_DIFFERENT;
            }
            // A stored element too short to be loaded has no counterpart in the reference. The
            // geometry here always knows an element's length from its coordinates, so no stored
            // element needs projecting into the reference's coordinate system to be measured.
            const double dLength = poStored->GetLength();
            if (GMP::IsUndefinedValue(dLength) || !CTT::IsGreaterEqual(dLength, LENGTH_TOLERANCE))
            {
                ++nPassed;
                continue;
            }
            // Passed elements shift the index: with one short element before it, stored element 3
            // is compared with own element 2.
            const GMP::SegmentC* poOwn = GetSegment(static_cast<std::uint32_t>(i - nPassed));
            if (poOwn == nullptr)
            {
                return CMP_DIFFERENT;
            }
            if (poStored->GetGeometryType() != poOwn->GetGeometryType())
            {
                return CMP_DIFFERENT;
            }
            GMP::Point3DC oFrom, oTo;
            if (!fnVertex(poStored->GetFromPoint(), i == 0, oFrom) || !SamePlanPosition(oFrom, poOwn->GetFromPoint()))
            {
                return CMP_DIFFERENT;
            }
            if (!fnVertex(poStored->GetToPoint(), false, oTo) || !SamePlanPosition(oTo, poOwn->GetToPoint()))
            {
                return CMP_DIFFERENT;
            }
            nResult = CompareElement(poStored, poOwn);
            if (nResult == CMP_DIFFERENT)
            {
                return nResult;
            }
        }
    }
    catch (const CVT::ErrorC&)
    {
        // A geometry or database error during the comparison counts as a difference and does not
        // reach the caller.
        return CMP_DIFFERENT;
    }
    catch (const ODM::DbErrorC&)
    {
        return CMP_DIFFERENT;
    }
    // Equal counts turn agreement into CMP_SAME. With 3 stored elements that match and 5 own ones,
    // CMP_LONGER is returned.
    return (nResult != CMP_DIFFERENT && nStored == nOwn) ? CMP_SAME : nResult;
}

// The old content of the curve is gone once this succeeds, even if the export fails later.
ResultT GtkReference2DC::PrepareExport(GMP::PolycurveC* poCurve) const
{
    if (poCurve == nullptr)
    {
        return RES_FAIL;
    }
    poCurve->Clear();
    GMP::RefCountPtrC<GMP::SpatialReferenceC> spReference;
    poCurve->SetSpatialReference(GetSpatialReference(spReference));
    return RES_OK;
}

ResultT GtkReference2DC::ExportToCurve(GMP::PolycurveC* poCurve) const
{
    if (PrepareExport(poCurve) != RES_OK)
    {
        return RES_FAIL;
    }
    bool bAdded = false;
    for (const GMP::SegmentC* poSegment : m_vecSegments)
    {
        if (!UTL_VERIFY(0 != poSegment))
        {
            continue;
        }
        // An element of another kind fails the export only while nothing has been added; after
        // that it is left out and the export goes on.
        if (!IsAlignmentElement(poSegment))
        {
            UTL_ASSERT_TEXT("false");
            if (!bAdded)
            {
                return RES_FAIL;
            }
            continue;
        }
        // On failure the curve keeps the elements added so far, whereas ExportReversed empties it.
        const ResultT nResult = poCurve->AddSegment(*poSegment);
        if (nResult != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("false");
            return nResult;
        }
        bAdded = true;
    }
    return RES_OK;
}

// Walks the elements from last to first and swaps the ends of each, so the new curve runs from the
// old end to the old start.
ResultT GtkReference2DC::ExportReversed(GMP::PolycurveC* poCurve) const
{
    if (PrepareExport(poCurve) != RES_OK)
    {
        return RES_FAIL;
    }
    for (auto it = m_vecSegments.rbegin(); it != m_vecSegments.rend(); ++it)
    {
        const GMP::SegmentC* poSegment = *it;
        if (!UTL_VERIFY(0 != poSegment))
        {
            continue;
        }
        std::unique_ptr<GMP::SegmentC> poReversed;
        // Stays a failure for anything but a line or circular arc, so a reference with a
        // transition or parabola cannot be reversed and the curve is left empty.
        ResultT nResult = RES_FAIL;
        if (poSegment->GetGeometryType() == GeometryBaseC::GT_LineSegment)
        {
            auto poLine = std::make_unique<GMP::LineC>();
            poLine->SetSpatialReference(poSegment->GetSpatialReference());
            nResult = poLine->Create(poSegment->GetToPoint(), poSegment->GetFromPoint());
            poReversed = std::move(poLine);
        }
        else if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poSegment))
        {
            auto poNew = std::make_unique<GMP::CircularArcC>();
            poNew->SetSpatialReference(poSegment->GetSpatialReference());
            // Travelled backwards, an arc bends the other way: clockwise from A to B with radius
            // 300 becomes anticlockwise from B to A with radius 300.
            nResult = poNew->Create(poSegment->GetToPoint(), poSegment->GetFromPoint(), poArc->GetRadius(),
                                    !poArc->IsClockwise());
            poReversed = std::move(poNew);
        }
        if (nResult == GMP::GMP_S_OK)
        {
            nResult = poCurve->AddSegment(*poReversed);
        }
        if (nResult != GMP::GMP_S_OK)
        {
            UTL_ASSERT_TEXT("false");
            poCurve->Clear();
            return nResult;
        }
    }
    return RES_OK;
}

void GtkReference2DC::FindPositionGap(double dTolerance, GtkGapRecordC& oRecord, std::uint32_t nFirst) const
{
    oRecord = GtkGapRecordC();
    oRecord.m_nType = m_nReferenceType;
    // Element nLater is checked against the one before it, so the search cannot start below 1;
    // nFirst 0 and 1 give the same result. An end at (10, 0) followed by a start at (13, 4) is a
    // gap of 5.
    for (size_t nLater = std::max<size_t>(nFirst, 1); nLater < m_vecSegments.size(); ++nLater)
    {
        const GMP::Point3DC oEnd = m_vecSegments[nLater - 1]->GetToPoint();
        const GMP::Point3DC oStart = m_vecSegments[nLater]->GetFromPoint();
        const double dGap = std::hypot(oStart.GetX() - oEnd.GetX(), oStart.GetY() - oEnd.GetY());
        if (!CTT::IsLessEqual(dGap, dTolerance))
        {
            oRecord.m_bFailed = true;
            // The record names the element after the gap, and later gaps are not looked at.
            oRecord.m_nIndex = static_cast<std::uint32_t>(nLater);
            oRecord.m_dGap = dGap;
            return;
        }
    }
}

void GtkReference2DC::FindClosureGap(double dTolerance, GtkGapRecordC& oRecord) const
{
    oRecord = GtkGapRecordC();
    oRecord.m_nType = m_nReferenceType;
    // Fewer than two elements cannot close; the record is marked failed without an index or gap
    // being set.
    if (m_vecSegments.size() < 2)
    {
        oRecord.m_bFailed = true;
        return;
    }
    const GMP::SegmentC* poFirst = m_vecSegments.front();
    const GMP::SegmentC* poLast = m_vecSegments.back();
    if (poFirst == nullptr || poLast == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        oRecord.m_bFailed = true;
        return;
    }
    const GMP::Point3DC oEnd = poLast->GetToPoint();
    const GMP::Point3DC oStart = poFirst->GetFromPoint();
    const double dDy = oStart.GetY() - oEnd.GetY();
    // A profile's x is the distance along the reference and does not return to its start, so only
    // heights must meet: from (0, 100) to (250, 100.02) the gap is 0.02.
    const double dGap = m_bVerticalAlignment ? std::fabs(dDy) : std::hypot(oStart.GetX() - oEnd.GetX(), dDy);
    if (!CTT::IsLessEqual(dGap, dTolerance))
    {
        oRecord.m_bFailed = true;
        oRecord.m_nIndex = static_cast<std::uint32_t>(m_vecSegments.size() - 1);
        oRecord.m_dGap = dGap;
    }
}
} // namespace GTK
