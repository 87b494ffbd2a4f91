/*
 * Holds an alignment as an ordered list of curve segments and converts between chainage with
 * offset and points. Segments enter through AppendSegment, which clones them or rebuilds them from
 * job points, while NoteAppended updates height flags and offset limits. LoadCurve and CopyFrom
 * finish with BuildExtensions, whose two lines serve the conversions beyond the ends.
 * ComputePointAtChainage and ProjectPoint keep their details in m_oDesignPoint and
 * m_oProjectedPoint, so a further call replaces them. The reference holds one count on each
 * segment in its list and gives it back in Clear.
 */
#include "GTK_Reference2D.h"
#include "GTK_ElementKind.h"

#include "GTK_Azimuth.h"
#include "GTK_Model.h"

#include "ABL/DBCommonFunctionsC.h"
#include "CTT/Compare.h"
#include "GMP/CircularArcC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "MAT/Angle.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace GTK
{
namespace
{
using GMP::GeometryBaseC;

// An undefined length passes as usable, because a segment rebuilt from job points gets a new
// length. AppendSegment makes the final decision and skips those that stay undefined.
bool IsUsableLength(double dLength)
{
    return GMP::IsUndefinedValue(dLength) || CTT::IsGreaterEqual(dLength, LENGTH_TOLERANCE);
}

// The offset reaches the centre of the arc on its inner side.
bool OffsetReachesCentre(const GMP::CircularArcC& oArc, double dOffset)
{
    // A positive offset lies on the inner side of a clockwise arc, a negative one on that of a
    // counter-clockwise arc. With a radius of 50, an offset of 60 reaches the centre of a
    // clockwise arc, since 50 - 60 is below the tolerance, whereas -60 lies on the outer side and
    // passes.
    const double dRadius = std::fabs(oArc.GetRadius());
    if (oArc.IsClockwise())
    {
        return CTT::IsGreaterEqual(dOffset, LENGTH_TOLERANCE) && CTT::IsLessEqual(dRadius - dOffset, LENGTH_TOLERANCE);
    }
    return CTT::IsLessEqual(dOffset, -LENGTH_TOLERANCE) &&
           CTT::IsLessEqual(dRadius - std::fabs(dOffset), LENGTH_TOLERANCE);
}
} // namespace

GtkReference2DC::GtkReference2DC(int nReferenceType, bool bVerticalAlignment)
    : GtkReferenceGeometryC(nullptr), m_nReferenceType(nReferenceType), m_bVerticalAlignment(bVerticalAlignment)
{
}

GtkReference2DC::~GtkReference2DC()
{
    Clear();
}

// An empty reference answers with a default-constructed point, as GetEndPoint does, so callers
// have to tell that case apart themselves.
GMP::Point3DC GtkReference2DC::GetStartPoint() const
{
    return m_vecSegments.empty() ? GMP::Point3DC() : m_vecSegments.front()->GetFromPoint();
}

GMP::Point3DC GtkReference2DC::GetEndPoint() const
{
    return m_vecSegments.empty() ? GMP::Point3DC() : m_vecSegments.back()->GetToPoint();
}

// In a vertical alignment X is the distance along the road and the height is left out: an element
// from X 100 to X 130 adds 30 however steep it is. In plan the segments' own lengths are added.
double GtkReference2DC::GetLength() const
{
    double dLength = 0.0;
    for (const GMP::SegmentC* poSegment : m_vecSegments)
    {
        if (!UTL_VERIFY(0 != poSegment))
        {
            continue;
        }
        if (!m_bVerticalAlignment)
        {
            dLength += poSegment->GetLength();
            continue;
        }
        const double dHrzDist = poSegment->GetToPoint().GetX() - poSegment->GetFromPoint().GetX();
        UTL_VERIFY(dHrzDist >= 0.0);
        dLength += dHrzDist;
    }
    return dLength;
}

// The pointer stays owned by the reference and is valid until Clear releases the segments; a
// caller who keeps it longer needs a count of its own. An index past the end gives null.
GMP::SegmentC* GtkReference2DC::GetSegment(std::uint32_t nIndex) const
{
    return nIndex < m_vecSegments.size() ? m_vecSegments[nIndex] : nullptr;
}

// Finds the segment under a chainage and the chainage at which it starts. With a start of 100 and
// plan segments of 50 and 30, chainage 120 gives the first segment, and 150 the second with a
// start of 150. Outside the reference the answer is null.
GMP::SegmentC* GtkReference2DC::GetSegmentAtChainage(double dChainage, std::uint32_t& nIndex,
                                                     double& dSegmentStartChainage) const
{
    if (m_vecSegments.empty())
    {
        return nullptr;
    }
    const double dStart = m_dStartChainage;
    const double dEnd = dStart + GetLength();
    // The tolerance test has to precede the plain comparison below, so that a chainage a hair
    // before the start still gives the first segment instead of null.
    if (CTT::IsLessEqual(std::fabs(dChainage - dStart), LENGTH_TOLERANCE))
    {
        nIndex = 0;
        dSegmentStartChainage = dStart;
        return m_vecSegments.front();
    }
    if (CTT::IsLessEqual(dChainage, dStart))
    {
        return nullptr;
    }
    // The end belongs to the last segment. Its start is counted back from the end, which spares
    // the walk over the segments.
    if (CTT::IsLessEqual(std::fabs(dChainage - dEnd), LENGTH_TOLERANCE))
    {
        nIndex = static_cast<std::uint32_t>(m_vecSegments.size() - 1);
        dSegmentStartChainage = dEnd - m_vecSegments.back()->GetLength();
        return m_vecSegments.back();
    }
    if (CTT::IsGreaterEqual(dChainage, dEnd))
    {
        return nullptr;
    }
    double dAcc = dStart;
    for (size_t i = 0; i < m_vecSegments.size(); ++i)
    {
        const GMP::SegmentC* poSegment = m_vecSegments[i];
        if (poSegment == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            nIndex = 0;
            continue;
        }
        const double dSegmentStart = dAcc;
        dAcc += poSegment->GetLength();
        // A chainage at a joint goes to the following segment, even when it falls just short of
        // the joint. The last segment has no follower and is left to the test below.
        if (CTT::IsLessEqual(std::fabs(dChainage - dAcc), LENGTH_TOLERANCE) && i + 1 < m_vecSegments.size())
        {
            nIndex = static_cast<std::uint32_t>(i + 1);
            dSegmentStartChainage = dAcc;
            return m_vecSegments[i + 1];
        }
        if (CTT::IsLessEqual(dChainage, dAcc))
        {
            nIndex = static_cast<std::uint32_t>(i);
            dSegmentStartChainage = dSegmentStart;
            return m_vecSegments[i];
        }
    }
    return nullptr;
}

// Gives the azimuth of the tangent at one end of a segment. Null, a failed recomputation and an
// unsupported type all give 0.0, which is also a valid direction, so the result alone does not
// reveal a failure.
double GtkReference2DC::GetSegmentDirection(const GMP::SegmentC* poSegment, bool bAtStart) const
{
    if (poSegment == nullptr)
    {
        return 0.0;
    }
    double dDirection = 0.0;
    switch (poSegment->GetGeometryType())
    {
    case GeometryBaseC::GT_LineSegment:
        // A line has one direction, so bAtStart plays no part here.
        dDirection = LineAzimuth(static_cast<const GMP::LineC&>(*poSegment));
        break;
    case GeometryBaseC::GT_Parabola2Segment:
        UTL_VERIFY(m_bVerticalAlignment);
        [[fallthrough]];
    case GeometryBaseC::GT_CircularArcSegment:
    case GeometryBaseC::GT_ClothoidSegment:
    case GeometryBaseC::GT_Parabola3Segment:
    case GeometryBaseC::GT_BlossSegment:
    {
        // The segment is const and Recompute works on the object itself, so a clone is recomputed.
        // The clone has no reference counted yet and is simply deleted by the unique_ptr.
        std::unique_ptr<GMP::SegmentC> poCopy(poSegment->Clone());
        if (poCopy->Recompute() != GMP::GMP_S_OK)
        {
            return 0.0;
        }
        dDirection = bAtStart ? StartAzimuth(*poCopy) : EndAzimuth(*poCopy);
        break;
    }
    case GeometryBaseC::GT_MultipointCurve:
        dDirection = bAtStart ? StartAzimuth(*poSegment) : EndAzimuth(*poSegment);
        break;
    default:
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    dDirection = MAT::NormalizeAngle(dDirection);
    // A profile runs towards growing X, which limits its directions to 0 and the open range up to
    // pi. A direction of pi or more would run backwards and is answered with 0.0.
    if (m_bVerticalAlignment && !(dDirection == 0.0 || (dDirection > 0.0 && dDirection < std::numbers::pi)))
    {
        UTL_ASSERT_TEXT("false");
        return 0.0;
    }
    return dDirection;
}

// False means that there is no radius to give: for a line, a second-degree parabola, the straight
// end of a transition or a failure. dRadius is then 0.0. bClockwise is not set on the early
// returns, so it should be read only after true.
bool GtkReference2DC::GetSegmentRadius(const GMP::SegmentC* poSegment, double& dRadius, bool& bClockwise,
                                       bool bAtEnd) const
{
    dRadius = 0.0;
    if (poSegment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const auto eType = poSegment->GetGeometryType();
    if (eType == GeometryBaseC::GT_LineSegment || eType == GeometryBaseC::GT_Parabola2Segment)
    {
        return false;
    }
    if (eType != GeometryBaseC::GT_CircularArcSegment && !IsTransition(poSegment))
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    std::unique_ptr<GMP::SegmentC> poCopy(poSegment->Clone());
    if (poCopy->Recompute() != GMP::GMP_S_OK)
    {
        return false;
    }
    if (eType == GeometryBaseC::GT_CircularArcSegment)
    {
        const auto& oArc = static_cast<const GMP::CircularArcC&>(*poCopy);
        dRadius = oArc.GetRadius();
        bClockwise = oArc.IsClockwise();
        return true;
    }
    const auto& oCurve = static_cast<const GMP::TransitionCurveC&>(*poCopy);
    bClockwise = oCurve.IsClockwise();
    // A full transition has a radius at one end only: a full entry starts straight and reaches its
    // radius at the end, a full exit is the reverse. Partial transitions have a radius at both
    // ends, and bAtEnd picks one.
    switch (oCurve.GetTransitionKind())
    {
    case GMP::TransitionCurveC::ST_FullEntry:
        if (!bAtEnd)
        {
            return false;
        }
        dRadius = oCurve.GetToRadius();
        return true;
    case GMP::TransitionCurveC::ST_FullExit:
        if (bAtEnd)
        {
            return false;
        }
        dRadius = oCurve.GetFromRadius();
        return true;
    case GMP::TransitionCurveC::ST_PartialEntry:
    case GMP::TransitionCurveC::ST_PartialExit:
        dRadius = bAtEnd ? oCurve.GetToRadius() : oCurve.GetFromRadius();
        return true;
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

// Leaves the start chainage, job and alignment kind as they are; LoadCurve and CopyFrom set these
// themselves afterwards.
void GtkReference2DC::Clear()
{
    m_nSkippedSegments = 0;
    // The offset limits open to the full range again, since NoteAppended only ever narrows them.
    m_dMinOffset = -MAX_OFFSET;
    m_dMaxOffset = MAX_OFFSET;
    m_bHasHeights = false;
    m_bNonZeroHeights = false;
    m_bFromJobPoints = false;
    m_strName.Empty();
    for (GMP::SegmentC* poSegment : m_vecSegments)
    {
        if (UTL_VERIFY(0 != poSegment))
        {
            // Gives back the count taken in AppendSegment. A segment that someone else still
            // counts lives on, so it must not be deleted here.
            poSegment->Release();
        }
    }
    m_vecSegments.clear();
}

// The new segment carries no reference count yet; AppendSegment takes the first. Curves are
// recomputed after cloning, lines and multipoint curves are taken as cloned. Null and other types
// give null.
GMP::SegmentC* GtkReference2DC::CloneSegment(const GMP::SegmentC* poSegment) const
{
    if (poSegment == nullptr)
    {
        return nullptr;
    }
    const auto eType = poSegment->GetGeometryType();
    if (eType == GeometryBaseC::GT_LineSegment || eType == GeometryBaseC::GT_MultipointCurve)
    {
        return poSegment->Clone();
    }
    if (eType == GeometryBaseC::GT_CircularArcSegment || eType == GeometryBaseC::GT_Parabola2Segment ||
        IsTransition(poSegment))
    {
        GMP::SegmentC* poNew = poSegment->Clone();
        poNew->Recompute();
        return poNew;
    }
    UTL_ASSERT_TEXT("false");
    return nullptr;
}

// Rebuilds a line or an arc between the present positions of the job points at its two ends, so
// that the reference follows the job instead of the stored curve. Other types, and end points
// without a usable position, give null, which AppendSegment turns into a failure. The caller
// receives an object without a reference count.
GMP::SegmentC* GtkReference2DC::DeriveSegmentFromJob(const GMP::SegmentC* poSegment)
{
    if (!m_bFromJobPoints || poSegment == nullptr)
    {
        return nullptr;
    }
    GMP::Point3DC aoNew[2];
    const GMP::Point3DC aoOld[2] = {poSegment->GetFromPoint(), poSegment->GetToPoint()};
    for (int i = 0; i < 2; ++i)
    {
        const ODM::DbObjectC oJobPoint = GtkModelC::GetVertexPoint(aoOld[i], m_poJob);
        SensorData::PositionC oPosition;
        if (!CheckJobPosition(oJobPoint, oPosition, false) ||
            !ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, aoNew[i]))
        {
            UTL_ASSERT_TEXT("false");
            return nullptr;
        }
        // The new point stands for the same job point.
        aoNew[i].SetJobPointId(aoOld[i].GetJobPointId());
    }
    const auto eType = poSegment->GetGeometryType();
    if (eType == GeometryBaseC::GT_LineSegment)
    {
        auto* poLine = new GMP::LineC;
        poLine->SetSpatialReference(aoNew[0].GetSpatialReference());
        if (poLine->Create(aoNew[0], aoNew[1]) != GMP::GMP_S_OK)
        {
            delete poLine;
            return nullptr;
        }
        return poLine;
    }
    if (eType == GeometryBaseC::GT_CircularArcSegment)
    {
        std::unique_ptr<GMP::CircularArcC> poArc(static_cast<GMP::CircularArcC*>(poSegment->Clone()));
        // The arc keeps its old centre while its ends come from the job. The centre is taken out
        // before SetEmpty clears the arc, and it is projected because the new ends may be in
        // another spatial reference.
        GMP::Point3DC oCenterPoint = poArc->GetCenterPoint();
        if (!UTL_VERIFY(!oCenterPoint.IsEmpty()))
        {
            return nullptr;
        }
        oCenterPoint.SetSpatialReference(poArc->GetSpatialReference());
        if (oCenterPoint.Project(aoNew[0].GetSpatialReference()) != GMP::GMP_S_OK)
        {
            return nullptr;
        }
        // Also saved ahead of SetEmpty, since Create needs the sense of rotation of the old arc.
        const bool bClockwise = poArc->IsClockwise();
        poArc->SetEmpty();
        poArc->SetSpatialReference(aoNew[0].GetSpatialReference());
        if (poArc->Create(aoNew[0], aoNew[1], oCenterPoint, bClockwise, 0.001) != GMP::GMP_S_OK)
        {
            return nullptr;
        }
        return poArc.release();
    }
    UTL_ASSERT_TEXT("false");
    return nullptr;
}

// RES_OK does not prove that a segment was added: one without a usable length is only counted in
// m_nSkippedSegments. Null, a full list and a failed clone or rebuild give RES_FAIL. The
// extensions are not renewed here, so BuildExtensions has to follow the last append.
ResultT GtkReference2DC::AppendSegment(const GMP::SegmentC* poSegment)
{
    if (poSegment == nullptr || m_vecSegments.size() >= MAX_SEGMENTS)
    {
        return RES_FAIL;
    }
    GMP::SegmentC* poNewSegment = nullptr;
    if (!m_bFromJobPoints)
    {
        if (GMP::IsUndefinedValue(poSegment->GetLength()))
        {
            ++m_nSkippedSegments;
            return RES_OK;
        }
        poNewSegment = CloneSegment(poSegment);
    }
    else
    {
        poNewSegment = DeriveSegmentFromJob(poSegment);
        if (poNewSegment == nullptr)
        {
            return RES_FAIL;
        }
        const double dLength = poNewSegment->GetLength();
        // The length is tested after the rebuild, because two job points may coincide even though
        // the stored segment between them had a length.
        if (GMP::IsUndefinedValue(dLength) || !CTT::IsGreaterEqual(dLength, LENGTH_TOLERANCE))
        {
            // Plain delete is right at this place, as no reference has been counted yet.
            delete poNewSegment;
            ++m_nSkippedSegments;
            return RES_OK;
        }
    }
    if (poNewSegment == nullptr)
    {
        return RES_FAIL;
    }
    // The list takes the first count, and the check confirms that nobody else held one. AddRef
    // must not be dropped, as Clear releases each segment.
    UTL_VERIFY(1 == poNewSegment->AddRef());
    m_vecSegments.push_back(poNewSegment);
    NoteAppended(poNewSegment);
    return RES_OK;
}

// Keeps the height flags, the offset limits and the transition type in step with the list, so it
// has to run once for each segment added.
void GtkReference2DC::NoteAppended(const GMP::SegmentC* poSegment)
{
    if (!m_bFromJobPoints && m_bHasHeights)
    {
        const double dFromZ = poSegment->GetFromPoint().GetZ();
        const double dToZ = poSegment->GetToPoint().GetZ();
        if (GMP::IsUndefinedValue(dFromZ) || GMP::IsUndefinedValue(dToZ))
        {
            // A single end without a height is enough: the flag goes off, and later segments with
            // heights do not turn it on again here.
            m_bHasHeights = false;
        }
        else if (!m_bNonZeroHeights && (CTT::IsGreaterEqual(std::fabs(dFromZ), LENGTH_TOLERANCE) ||
                                        CTT::IsGreaterEqual(std::fabs(dToZ), LENGTH_TOLERANCE)))
        {
            m_bNonZeroHeights = true;
        }
    }
    const auto eType = poSegment->GetGeometryType();
    if (eType == GeometryBaseC::GT_CircularArcSegment)
    {
        const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poSegment);
        if (!UTL_VERIFY(0 != poArc))
        {
            return;
        }
        // The usable offset ends just before the centre of the tightest arc. A counter-clockwise
        // arc of radius 50 moves the lower limit to -50 plus the tolerance; a later one of radius
        // 80 leaves it there. Clockwise arcs limit the positive side in the same way, matching
        // OffsetReachesCentre.
        const double dLimit = std::fabs(poArc->GetRadius()) - LENGTH_TOLERANCE;
        if (!poArc->IsClockwise() && CTT::IsLessEqual(dLimit, std::fabs(m_dMinOffset)))
        {
            m_dMinOffset = -dLimit;
        }
        else if (poArc->IsClockwise() && CTT::IsLessEqual(dLimit, m_dMaxOffset))
        {
            m_dMaxOffset = dLimit;
        }
    }
    else if (eType == GeometryBaseC::GT_ClothoidSegment)
    {
        m_nTransitionType = 1;
    }
    else if (eType == GeometryBaseC::GT_Parabola3Segment)
    {
        m_nTransitionType = 2;
    }
}

// The start position is checked at the curve's own first point, and the caller chooses between
// plan and profile.
ResultT GtkReference2DC::LoadFromCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob, bool bVertical)
{
    return LoadCurve(poCurve, poJob, bVertical, false);
}

// The start position is checked at the first point of the first segment instead of the curve's,
// and the result is a plan alignment.
ResultT GtkReference2DC::LoadFromCurveSegments(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob)
{
    return LoadCurve(poCurve, poJob, false, true);
}

// Replaces the whole content. A null curve, a failed start check or too many segments leave an
// empty list, as Clear has run by then. If a segment fails later, the ones before it stay and get
// their extensions, so the caller must go by the result and not by the segment count.
ResultT GtkReference2DC::LoadCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob, bool bVertical,
                                   bool bFromSegments)
{
    Clear();
    m_dStartChainage = 0.0;
    m_poJob = poJob;
    m_bVerticalAlignment = bVertical;
    if (poCurve == nullptr)
    {
        return RES_FAIL;
    }
    SensorData::PositionC oPosition;
    // GetVertexPoint looks into m_poJob, which is why the job is stored before this check.
    if (!bFromSegments &&
        !CheckJobPosition(GtkModelC::GetVertexPoint(poCurve->GetFromPoint(), m_poJob), oPosition, true))
    {
        return RES_FAIL;
    }
    const size_t nCount = poCurve->GetSegmentCount();
    if (nCount > MAX_SEGMENTS)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    ResultT nResult = RES_OK;
    for (size_t i = 0; i < nCount && nResult == RES_OK; ++i)
    {
        const GMP::SegmentC* poSegment = poCurve->GetSegment(i);
        if (poSegment == nullptr)
        {
            nResult = RES_FAIL;
            break;
        }
        // With bFromSegments the start check waits for the first segment, and it has to pass
        // before that segment is appended.
        if (bFromSegments && i == 0 &&
            !CheckJobPosition(GtkModelC::GetVertexPoint(poSegment->GetFromPoint(), m_poJob), oPosition, true))
        {
            nResult = RES_FAIL;
            break;
        }
        if (IsUsableLength(poSegment->GetLength()))
        {
            nResult = AppendSegment(poSegment);
        }
        else
        {
            ++m_nSkippedSegments;
        }
    }
    // Heights that are zero throughout count as no heights. This can be decided only after the
    // last segment, since m_bNonZeroHeights turns true at the first height that differs from zero.
    if (!m_bFromJobPoints && m_bHasHeights && !m_bNonZeroHeights)
    {
        m_bHasHeights = false;
    }
    BuildExtensions();
    return nResult;
}

// Clear runs first, so the source has to be another object. bCopyType decides whether the
// reference type is taken over as well; the alignment kind, start chainage and name are copied in
// either case.
ResultT GtkReference2DC::CopyFrom(const GtkReference2DC* poSource, bool bCopyType)
{
    Clear();
    if (poSource == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    if (bCopyType)
    {
        m_nReferenceType = poSource->m_nReferenceType;
    }
    m_bVerticalAlignment = poSource->m_bVerticalAlignment;
    m_dStartChainage = poSource->m_dStartChainage;
    m_strName = poSource->m_strName;
    // Must follow Clear, which turns the flag off, and precede the appends, as NoteAppended looks
    // at heights only while it is on.
    m_bHasHeights = poSource->m_bHasHeights;
    ResultT nResult = RES_OK;
    for (const GMP::SegmentC* poSegment : poSource->m_vecSegments)
    {
        if (!CTT::IsGreaterEqual(poSegment->GetLength(), LENGTH_TOLERANCE))
        {
            ++m_nSkippedSegments;
            continue;
        }
        // Clear has turned m_bFromJobPoints off, so the segments are cloned from the source and
        // not rebuilt from the job.
        nResult = AppendSegment(poSegment);
        if (nResult != RES_OK)
        {
            break;
        }
    }
    BuildExtensions();
    return nResult;
}

// Puts a straight line of length 1 before the first segment and another after the last, each along
// the tangent there. Both run in the direction of the reference, so distances on them grow with
// the chainage. An empty reference keeps two empty lines.
void GtkReference2DC::BuildExtensions()
{
    m_oBeginExtension.SetEmpty();
    m_oEndExtension.SetEmpty();
    if (m_vecSegments.empty())
    {
        return;
    }
    const GMP::SegmentC* poFirst = m_vecSegments.front();
    const GMP::Point3DC oStart = poFirst->GetFromPoint();
    // Adding pi turns the start direction round, which places the point one unit behind the start.
    const GMP::Point3DC oBefore =
        MoveByAzimuth(oStart, 1.0, MAT::AdjustAngle(GetSegmentDirection(poFirst, true) + std::numbers::pi));
    m_oBeginExtension.SetSpatialReference(oStart.GetSpatialReference());
    if (m_oBeginExtension.Create(oBefore, oStart) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L)==m_oBeginExtension.Create(oStartPoint, oEndPoint)");
    }
    const GMP::SegmentC* poLast = m_vecSegments.back();
    const GMP::Point3DC oEnd = poLast->GetToPoint();
    const GMP::Point3DC oBeyond = MoveByAzimuth(oEnd, 1.0, GetSegmentDirection(poLast, false));
    m_oEndExtension.SetSpatialReference(oEnd.GetSpatialReference());
    if (m_oEndExtension.Create(oEnd, oBeyond) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L)==m_oEndExtension.Create(oStartPoint, oEndPoint)");
    }
    UTL_VERIFY(!m_oBeginExtension.IsEmpty() && !m_oEndExtension.IsEmpty());
}

// Names the kind of a point within a segment. Only lines and arcs have one; other segments assert
// and give DPT_Invalid, so HasOnlyLinesAndArcs tells beforehand whether a reference suits the
// point functions.
std::uint32_t GtkReference2DC::InsideKind(const GMP::SegmentC* poSegment)
{
    if (IsLine(poSegment))
    {
        return DPT_OnLine;
    }
    if (IsArc(poSegment))
    {
        return DPT_OnArc;
    }
    UTL_ASSERT_TEXT("false");
    return DPT_Invalid;
}

// The arc test comes first, so a joint of two arcs is the start of the second one.
// CheckOffsetOnArc relies on this when it turns to the element before.
std::uint32_t GtkReference2DC::JointKind(const GMP::SegmentC* poBefore, const GMP::SegmentC* poAfter) const
{
    if (IsArc(poAfter))
    {
        return DPT_ArcStart;
    }
    if (IsLine(poBefore) && IsLine(poAfter))
    {
        return DPT_AnglePoint;
    }
    if (IsArc(poBefore) && IsLine(poAfter))
    {
        return DPT_ArcEnd;
    }
    UTL_ASSERT_TEXT("false");
    return DPT_Invalid;
}

// Picks the element that carries the chainage, records it in m_oDesignPoint, lets CheckOffsetOnArc
// correct the choice and then computes the point. A failed offset check returns before oPoint is
// written.
ResultT GtkReference2DC::ComputePointAtChainage(double dChainage, double dOffset, GMP::Point3DC& oPoint)
{
    m_oDesignPoint.Reset(dChainage, DPT_Undefined);
    if (m_vecSegments.empty())
    {
        return RES_FAIL;
    }
    const double dStart = m_dStartChainage;
    const double dEnd = dStart + GetLength();
    double dAlong = dChainage;
    std::uint32_t eType = DPT_Undefined;
    double dSegmentStart = dStart;
    GMP::SegmentC* poSegment = nullptr;
    std::uint32_t nIndex = 0;
    auto eExtension = GMP::CurveC::eExtendNone;
    if (CTT::IsLessEqual(std::fabs(dChainage - dStart), LENGTH_TOLERANCE))
    {
        eType = DPT_BOP;
    }
    else if (CTT::IsLessEqual(dChainage, dStart))
    {
        eType = DPT_Extension;
        poSegment = &m_oBeginExtension;
        eExtension = GMP::CurveC::eExtendLineBefore;
        // The begin extension ends at the start of the reference. With a start of 100 it begins at
        // 99, so chainage 95 lies at -4 on it, which extending the line backwards allows.
        dSegmentStart = dStart - m_oBeginExtension.GetLength();
    }
    if (CTT::IsLessEqual(std::fabs(dChainage - dEnd), LENGTH_TOLERANCE))
    {
        eType = DPT_EOP;
        poSegment = m_vecSegments.back();
        nIndex = static_cast<std::uint32_t>(m_vecSegments.size() - 1);
        dSegmentStart = dEnd - poSegment->GetLength();
        // A chainage within the tolerance may lie slightly past the end, so the last segment may
        // be extended in its own shape.
        eExtension = IsLine(poSegment) ? GMP::CurveC::eExtendLineAfter : GMP::CurveC::eExtendArcAfter;
    }
    else if (CTT::IsGreaterEqual(dChainage, dEnd))
    {
        eType = DPT_Extension;
        poSegment = &m_oEndExtension;
        eExtension = GMP::CurveC::eExtendLineAfter;
        dSegmentStart = dEnd;
        nIndex = 0;
    }
    else if (eType == DPT_BOP)
    {
        // Takes the exact start, so that a small deviation of the chainage does not give a
        // distance before the first segment.
        dAlong = dStart;
        poSegment = m_vecSegments.front();
        dSegmentStart = dStart;
        eExtension = IsLine(poSegment) ? GMP::CurveC::eExtendLineBefore : GMP::CurveC::eExtendArcBefore;
    }
    else if (eType != DPT_Extension)
    {
        UTL_VERIFY(GTK::DPT_Undefined == eType);
        double dAcc = dStart;
        for (size_t i = 0; i < m_vecSegments.size(); ++i)
        {
            GMP::SegmentC* poCurrent = m_vecSegments[i];
            if (poCurrent == nullptr)
            {
                UTL_ASSERT_TEXT("false");
                eType = DPT_Invalid;
                poSegment = nullptr;
                break;
            }
            dAcc += poCurrent->GetLength();
            // The joint is tested before the interior, so a chainage within the tolerance of it
            // belongs to the following segment even when it is a little short.
            if (CTT::IsLessEqual(std::fabs(dChainage - dAcc), LENGTH_TOLERANCE) && i + 1 < m_vecSegments.size())
            {
                poSegment = m_vecSegments[i + 1];
                nIndex = static_cast<std::uint32_t>(i + 1);
                dSegmentStart = dAcc;
                eType = JointKind(poCurrent, poSegment);
                // A chainage a little short of the joint lies before the following element's
                // start: its start tangent carries the point back to where it belongs, which
                // the element alone refuses.
                if (dChainage < dAcc)
                {
                    eExtension = GMP::CurveC::eExtendLineBefore;
                }
                break;
            }
            if (CTT::IsLessEqual(dChainage, dAcc))
            {
                poSegment = poCurrent;
                nIndex = static_cast<std::uint32_t>(i);
                dSegmentStart = dAcc - poCurrent->GetLength();
                eType = InsideKind(poCurrent);
                break;
            }
        }
    }
    // Has to be filled before the check, which reads the segment, type and index from here and may
    // replace them.
    m_oDesignPoint.m_nSegmentIndex = nIndex;
    m_oDesignPoint.m_dSegmentStartChainage = dSegmentStart;
    m_oDesignPoint.m_eType = eType;
    m_oDesignPoint.m_poSegment = poSegment;
    const ResultT nCheck = CheckOffsetOnArc(dOffset);
    if (nCheck != RES_OK)
    {
        return nCheck;
    }
    // The check may have moved the point onto a neighbour.
    poSegment = m_oDesignPoint.m_poSegment;
    // The distance is counted from the recorded segment start, not from the local one, because the
    // check may have changed both segment and start.
    const ResultT nResult = poSegment->ComputePointAlongCurve(dAlong - m_oDesignPoint.m_dSegmentStartChainage, dOffset,
                                                              oPoint, GMP::CurveC::eProjAlongCurve, eExtension);
    if (nResult != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("false");
        m_oDesignPoint.m_eType = DPT_Invalid;
        m_oDesignPoint.m_eError = DPE_Failed;
        m_oDesignPoint.m_poSegment = nullptr;
        return nResult;
    }
    m_oDesignPoint.m_oPoint = oPoint;
    return RES_OK;
}

// On the inner side of an arc, an offset that reaches the centre has no usable point. At the
// start, the end or a joint a neighbouring element touches the same chainage and can carry the
// offset instead; m_oDesignPoint is then switched to it with a type that tells of the change.
// Inside an arc there is no substitute, and the result is DPE_CurveOffsetRadius.
ResultT GtkReference2DC::CheckOffsetOnArc(double dOffset)
{
    GMP::SegmentC* poSegment = m_oDesignPoint.m_poSegment;
    if (poSegment == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    if (IsLine(poSegment))
    {
        return RES_OK;
    }
    if (!IsArc(poSegment))
    {
        UTL_ASSERT_TEXT("(m_oDesignPoint.m_poSegment->GetGeometryType()==GMP::GeometryBaseC::GT_LineSegment)");
        return RES_OK;
    }
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poSegment);
    if (!UTL_VERIFY(0 != poArc))
    {
        return RES_FAIL;
    }
    if (!OffsetReachesCentre(*poArc, dOffset))
    {
        return RES_OK;
    }
    switch (m_oDesignPoint.m_eType)
    {
    case DPT_BOP:
        m_oDesignPoint.m_eType = DPT_BOPArcOffsetFail;
        m_oDesignPoint.m_poSegment = &m_oBeginExtension;
        m_oDesignPoint.m_nSegmentIndex = 0;
        // The begin extension ends at this chainage, so its own start lies one extension length
        // earlier.
        m_oDesignPoint.m_dSegmentStartChainage = m_oDesignPoint.m_dChainage - m_oBeginExtension.GetLength();
        return RES_OK;
    case DPT_EOP:
        m_oDesignPoint.m_eType = DPT_EOPArcOffsetFail;
        m_oDesignPoint.m_poSegment = &m_oEndExtension;
        m_oDesignPoint.m_nSegmentIndex = 0;
        // The end extension starts at this chainage, so the distance along it becomes zero.
        m_oDesignPoint.m_dSegmentStartChainage = m_oDesignPoint.m_dChainage;
        return RES_OK;
    case DPT_ArcStart:
    {
        GMP::SegmentC* poBefore = m_oDesignPoint.m_nSegmentIndex > 0 ? GetSegment(m_oDesignPoint.m_nSegmentIndex - 1)
                                                                     : nullptr;
        if (poBefore == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return RES_FAIL;
        }
        bool bTaken = IsLine(poBefore);
        if (IsArc(poBefore))
        {
            // An arc before the joint helps only if the same offset does not reach its centre too,
            // for instance because it turns the other way or has a larger radius.
            bTaken = !OffsetReachesCentre(static_cast<const GMP::CircularArcC&>(*poBefore), dOffset);
        }
        else if (!bTaken)
        {
            UTL_ASSERT_TEXT("false");
        }
        if (bTaken)
        {
            m_oDesignPoint.m_eType = DPT_ArcOffsetFail;
            m_oDesignPoint.m_poSegment = poBefore;
            --m_oDesignPoint.m_nSegmentIndex;
            // The element before ends at the joint: with a length of 40 and a chainage of 140 it
            // starts at 100, and the point lies at its far end.
            m_oDesignPoint.m_dSegmentStartChainage = m_oDesignPoint.m_dChainage - poBefore->GetLength();
            return RES_OK;
        }
        break;
    }
    default:
        break;
    }
    m_oDesignPoint.m_eType = DPT_Invalid;
    m_oDesignPoint.m_eError = DPE_CurveOffsetRadius;
    return RES_FAIL;
}

// Drops a point onto the nearest segment, or onto an extension if no segment takes it. dChainage
// counts from the start of the reference without the start chainage, whereas m_oProjectedPoint
// holds it with the start chainage added. If every projection fails, the output arguments are not
// written.
ResultT GtkReference2DC::ProjectPoint(const GMP::Point3DC& oPoint, GMP::Point3DC& oFoot, double& dChainage,
                                      double& dOffset, double dOffsetLimit)
{
    m_oProjectedPoint.Reset(m_dStartChainage, DPT_Undefined);
    double dAcc = 0.0;
    bool bFound = false;
    for (size_t i = 0; i < m_vecSegments.size(); ++i)
    {
        GMP::SegmentC* poSegment = m_vecSegments[i];
        if (poSegment == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            break;
        }
        GMP::Point3DC oCandidate;
        double dAlong = 0.0;
        double dAcross = 0.0;
        // Without extension a segment takes only points that fall beside it; a foot beyond its end
        // by the tolerance or more is refused as well.
        const bool bCandidate =
            poSegment->ProjectPoint(oPoint, oCandidate, dAlong, dAcross, GMP::CurveC::eProjAlongCurve,
                                    GMP::CurveC::eExtendNone) == GMP::GMP_S_OK &&
            !CTT::IsGreaterEqual(dAlong - poSegment->GetLength(), LENGTH_TOLERANCE);
        if (bCandidate)
        {
            const std::uint32_t eKind = InsideKind(poSegment);
            // A later segment must be nearer by at least the tolerance, so of two equal ones the
            // earlier stays. dOffset is read only once a candidate has set it.
            if (!bFound || CTT::IsGreaterEqual(std::fabs(dOffset) - std::fabs(dAcross), LENGTH_TOLERANCE))
            {
                bFound = true;
                dOffset = dAcross;
                dChainage = dAcc + dAlong;
                oFoot = oCandidate;
                m_oProjectedPoint.m_dChainage = dChainage + m_dStartChainage;
                m_oProjectedPoint.m_nSegmentIndex = static_cast<std::uint32_t>(i);
                m_oProjectedPoint.m_dSegmentStartChainage = m_dStartChainage + dAcc;
                m_oProjectedPoint.m_eType = eKind;
                m_oProjectedPoint.m_poSegment = poSegment;
                m_oProjectedPoint.m_oPoint = oCandidate;
            }
            // Ends the search at the first segment within the limit, even if a later one is
            // nearer. With offsets of 5 and then 2, a limit of 6 keeps the first and a limit of 3
            // goes on to the second.
            if (CTT::IsLessEqual(std::fabs(dAcross), dOffsetLimit))
            {
                break;
            }
        }
        dAcc += poSegment->GetLength();
    }
    if (bFound)
    {
        return RES_OK;
    }
    // Reached only when no segment took the point, such as one ahead of the start or past the end.
    // By now dAcc is the sum of the segment lengths.
    GMP::Point3DC oBeginFoot, oEndFoot;
    double dBeginAlong = 0.0, dBeginAcross = 0.0, dEndAlong = 0.0, dEndAcross = 0.0;
    const ResultT nBegin = m_oBeginExtension.ProjectPoint(oPoint, oBeginFoot, dBeginAlong, dBeginAcross,
                                                          GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendLineBefore);
    const ResultT nEnd = m_oEndExtension.ProjectPoint(oPoint, oEndFoot, dEndAlong, dEndAcross,
                                                      GMP::CurveC::eProjAlongCurve, GMP::CurveC::eExtendLineAfter);
    if (nBegin != GMP::GMP_S_OK && nEnd != GMP::GMP_S_OK)
    {
        return nBegin;
    }
    // The extension with the smaller offset wins, and the end extension is preferred when the two
    // are equal within the tolerance.
    const bool bUseEnd = nBegin != GMP::GMP_S_OK ||
                         (nEnd == GMP::GMP_S_OK &&
                          !CTT::IsGreaterEqual(std::fabs(dEndAcross) - std::fabs(dBeginAcross), LENGTH_TOLERANCE));
    m_oProjectedPoint.m_nSegmentIndex = 0;
    m_oProjectedPoint.m_eType = DPT_Extension;
    if (bUseEnd)
    {
        dOffset = dEndAcross;
        dChainage = dAcc + dEndAlong;
        oFoot = oEndFoot;
        m_oProjectedPoint.m_poSegment = &m_oEndExtension;
        m_oProjectedPoint.m_dSegmentStartChainage = m_dStartChainage + dAcc;
    }
    else
    {
        dOffset = dBeginAcross;
        // The begin extension ends at distance 0, so its length is taken off: -4 along a line of
        // length 1 is 5 before the start, a distance of -5.
        dChainage = dBeginAlong - m_oBeginExtension.GetLength();
        oFoot = oBeginFoot;
        m_oProjectedPoint.m_poSegment = &m_oBeginExtension;
        m_oProjectedPoint.m_dSegmentStartChainage = m_dStartChainage - m_oBeginExtension.GetLength();
    }
    m_oProjectedPoint.m_oPoint = oFoot;
    m_oProjectedPoint.m_dChainage = dChainage + m_dStartChainage;
    return RES_OK;
}

// The first segment speaks for the whole reference; an empty one sets the pointer to null. The
// argument itself is returned, so the call can be used within an expression.
GMP::RefCountPtrC<GMP::SpatialReferenceC>& GtkReference2DC::GetSpatialReference(
    GMP::RefCountPtrC<GMP::SpatialReferenceC>& spReference) const
{
    spReference.Reset(m_vecSegments.empty() ? nullptr : m_vecSegments.front()->GetSpatialReference().Get());
    return spReference;
}

// An empty reference gives true, as nothing in it contradicts.
bool GtkReference2DC::HasOnlyLinesAndArcs() const
{
    for (const GMP::SegmentC* poSegment : m_vecSegments)
    {
        if (poSegment == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        if (!IsLine(poSegment) && !IsArc(poSegment))
        {
            return false;
        }
    }
    return true;
}

void GtkReference2DC::FillPolyline(GMP::Polyline2DC* pPolyline2D) const
{
    if (UTL_VERIFY(0 != pPolyline2D))
    {
        FillCurve(*pPolyline2D);
    }
}

// The previous content of the curve is dropped. The extensions are not part of the result, which
// holds just the segments in their order.
void GtkReference2DC::FillCurve(GMP::PolycurveC& oCurve) const
{
    oCurve.Clear();
    for (const GMP::SegmentC* pSegment : m_vecSegments)
    {
        if (UTL_VERIFY(0 != pSegment))
        {
            oCurve.AddSegment(*pSegment);
        }
    }
}
} // namespace GTK
