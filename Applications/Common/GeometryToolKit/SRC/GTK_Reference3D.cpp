/*
 * Holds a reference as two halves: the plan in the base class and a height profile in a second
 * GtkReference2DC that this object creates and deletes. In the profile, x is the chainage less the
 * start chainage and y is the height. Loading, comparing and exporting handle the plan through the
 * base class first and then go on to the profile, unless the plan step ends the work. Height
 * lookup and classification turn a chainage into a profile x and walk the profile's segments in
 * order, which relies on their x values rising.
 */
#include "GTK_Reference3D.h"
#include "GTK_ElementKind.h"

#include "CTT/Compare.h"
#include "GMP/LineC.h"
#include "UTL/Report.h"

#include <cmath>

namespace GTK
{
namespace
{
using GMP::GeometryBaseC;

} // namespace

// The plan half is built with false and the profile with true, the same values the two
// LoadFromCurve calls pass for them.
GtkReference3DC::GtkReference3DC(int nReferenceType)
    : GtkReference2DC(nReferenceType, false), m_poVerticalAlignment(new GtkReference2DC(RT_Line2D, true))
{
}

GtkReference3DC::~GtkReference3DC()
{
    delete m_poVerticalAlignment;
    m_poVerticalAlignment = nullptr;
}

void GtkReference3DC::SetStartChainage(double dChainage)
{
    GtkReferenceGeometryC::SetStartChainage(dChainage);
    if (m_poVerticalAlignment != nullptr)
    {
        // The profile may begin after the plan does, so its own start is moved on by the x of its
        // first point: a new start of 1000 and a first x of 20 give 1020. An empty profile has no
        // first point to ask and takes the new start as it is.
        const double dFirstX = m_poVerticalAlignment->IsEmpty() ? 0.0 : m_poVerticalAlignment->GetStartPoint().GetX();
        m_poVerticalAlignment->SetStartChainage(dChainage + dFirstX);
    }
}

double GtkReference3DC::GetVerticalStartChainage() const
{
    return HasProfile() ? m_dStartChainage + m_poVerticalAlignment->GetStartPoint().GetX() : m_dStartChainage;
}

ResultT GtkReference3DC::LoadFromPolyline3D(const GMP::Polyline3DC* poPolyline, ODM::DbDatabaseC* poJob)
{
    if (poPolyline == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    const ResultT nResult = LoadFromCurve(poPolyline, poJob, false);
    if (nResult != RES_OK)
    {
        return nResult;
    }
    GMP::Polyline2DC oProfile;
    if (m_poVerticalAlignment == nullptr || poPolyline->GetProfile(oProfile) != GMP::GMP_S_OK)
    {
        return RES_FAIL;
    }
    // The plan is already loaded here, so after a failure a caller must go by the result and not
    // by whether the plan has elements.
    return m_poVerticalAlignment->LoadFromCurve(&oProfile, poJob, true);
}

ResultT GtkReference3DC::CreateFrom2D(const GtkReference2DC* poSource)
{
    if (poSource == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    if (poSource->GetReferenceType() == RT_Line2D)
    {
        // The type is set from the source, whatever this object was constructed as; a source that
        // is neither a 2D line nor a 2D area is refused before anything is changed.
        m_nReferenceType = RT_Line3D;
    }
    else if (poSource->GetReferenceType() == RT_Area2D)
    {
        m_nReferenceType = RT_Area3D;
    }
    else
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    const double dStart = poSource->GetStartChainage();
    m_dStartChainage = dStart;
    m_strName = poSource->GetName();
    m_bHasHeights = poSource->HasHeights();
    // Chainage reached so far. With a start of 100 and segments of 30 and 20, the grade lines
    // below run from x 0 to 30 and from 30 to 50.
    double dAcc = dStart;
    ResultT nResult = RES_OK;
    for (std::uint32_t i = 0; i < poSource->GetSegmentCount() && nResult == RES_OK; ++i)
    {
        const GMP::SegmentC* poSegment = poSource->GetSegment(i);
        if (poSegment == nullptr)
        {
            return RES_FAIL;
        }
        const double dLength = poSegment->GetLength();
        if (dLength < LENGTH_TOLERANCE)
        {
            // A segment this short is counted and left out of both halves; dAcc does not move
            // either, so the next grade line joins the last one without a gap.
            ++m_nSkippedSegments;
            continue;
        }
        nResult = AppendSegment(poSegment);
        if (nResult != RES_OK || !poSource->HasHeights())
        {
            // After a failed append this ends the loop through its condition; without heights it
            // goes on with the plan alone.
            continue;
        }
        if (m_poVerticalAlignment == nullptr)
        {
            return RES_FAIL;
        }
        // One straight grade per plan segment, from the height at its start to the height at its
        // end, even where the plan segment is curved.
        const GMP::LineC oGrade(GMP::Point3DC(dAcc - dStart, poSegment->GetFromPoint().GetZ(), GMP::GetUndefinedValue()),
                                GMP::Point3DC(dAcc + dLength - dStart, poSegment->GetToPoint().GetZ(),
                                              GMP::GetUndefinedValue()));
        nResult = m_poVerticalAlignment->AppendSegment(&oGrade);
        dAcc += dLength;
    }
    BuildExtensions();
    return nResult;
}

bool GtkReference3DC::GetHeightAtChainage(double dChainage, double& dHeight) const
{
    if (!HasProfile())
    {
        return false;
    }
    double dX = dChainage - m_dStartChainage;
    const double dFirstX = m_poVerticalAlignment->GetStartPoint().GetX();
    const double dLastX = m_poVerticalAlignment->GetEndPoint().GetX();
    // A chainage that misses an end of the profile by no more than the tolerance is moved onto
    // that end, so that rounding does not cost the height there.
    if (CTT::IsLessEqual(std::fabs(dX - dFirstX), LENGTH_TOLERANCE))
    {
        dX = dFirstX;
    }
    else if (CTT::IsLessEqual(std::fabs(dX - dLastX), LENGTH_TOLERANCE))
    {
        dX = dLastX;
    }
    // Heights are not extrapolated: beyond the profile the method returns false and leaves dHeight
    // untouched.
    if (!(CTT::IsLessEqual(dFirstX, dX) && CTT::IsLessEqual(dX, dLastX)))
    {
        return false;
    }
    for (std::uint32_t i = 0; i < m_poVerticalAlignment->GetSegmentCount(); ++i)
    {
        const GMP::SegmentC* poSegment = m_poVerticalAlignment->GetSegment(i);
        if (poSegment == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return false;
        }
        const double dFromX = poSegment->GetFromPoint().GetX();
        // On a joint both neighbours match and the earlier one is tried first; the later one gets
        // its turn only if the earlier yields no point.
        if (!(CTT::IsLessEqual(dFromX, dX) && CTT::IsLessEqual(dX, poSegment->GetToPoint().GetX())))
        {
            continue;
        }
        GMP::Point3DC oPoint;
        // The distance is counted along x from the segment's own start. With a start chainage of
        // 1000, chainage 1035 is x 35, which lies 15 into a segment that begins at x 20.
        if (poSegment->ComputePointAlongCurve(dX - dFromX, 0.0, oPoint, GMP::CurveC::eProjAlongX,
                                              GMP::CurveC::eExtendNone) == GMP::GMP_S_OK)
        {
            dHeight = oPoint.GetY();
            return true;
        }
    }
    return false;
}

// The two ends are tested before the segments, so the first and last points are reported as
// DPT_BOP and DPT_EOP and not as part of an element. Outside the profile the result is
// DPT_Undefined and poElement stays null.
std::uint32_t GtkReference3DC::ClassifyVerticalChainage(double dChainage, GMP::SegmentC*& poElement) const
{
    poElement = nullptr;
    if (!HasProfile())
    {
        return DPT_Undefined;
    }
    const double dX = dChainage - m_dStartChainage;
    const double dFirstX = m_poVerticalAlignment->GetStartPoint().GetX();
    const double dLastX = m_poVerticalAlignment->GetEndPoint().GetX();
    const std::uint32_t nCount = m_poVerticalAlignment->GetSegmentCount();
    if (CTT::IsLessEqual(std::fabs(dX - dFirstX), LENGTH_TOLERANCE))
    {
        poElement = m_poVerticalAlignment->GetSegment(0);
        return DPT_BOP;
    }
    if (CTT::IsLessEqual(dX - dFirstX, -LENGTH_TOLERANCE))
    {
        return DPT_Undefined;
    }
    if (CTT::IsLessEqual(std::fabs(dX - dLastX), LENGTH_TOLERANCE))
    {
        poElement = m_poVerticalAlignment->GetSegment(static_cast<std::uint32_t>(nCount - 1));
        return DPT_EOP;
    }
    if (CTT::IsGreaterEqual(dX - dLastX, LENGTH_TOLERANCE))
    {
        return DPT_Undefined;
    }
    for (std::uint32_t i = 0; i < nCount; ++i)
    {
        GMP::SegmentC* poSegment = m_poVerticalAlignment->GetSegment(i);
        if (poSegment == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        const double dToX = poSegment->GetToPoint().GetX();
        GMP::SegmentC* poNext = m_poVerticalAlignment->GetSegment(static_cast<std::uint32_t>(i + 1));
        // A joint belongs to the element that follows it. The kind comes from the pair: a curve
        // ahead gives DPT_ArcStart whatever lies behind, line to line gives DPT_GradeChange, and
        // curve to line gives DPT_ArcEnd.
        if (CTT::IsLessEqual(std::fabs(dX - dToX), LENGTH_TOLERANCE) && poNext != nullptr)
        {
            poElement = poNext;
            if (IsVerticalCurve(poNext))
            {
                return DPT_ArcStart;
            }
            if (IsLine(poNext) && IsLine(poSegment))
            {
                return DPT_GradeChange;
            }
            if (IsLine(poNext) && IsVerticalCurve(poSegment))
            {
                return DPT_ArcEnd;
            }
            UTL_ASSERT_TEXT("false");
            return DPT_Invalid;
        }
        // Earlier segments have been passed by now, so the first one ending at or beyond x holds
        // it: with ends at 40 and 90, x 60 falls in the second.
        if (CTT::IsLessEqual(dX, dToX))
        {
            poElement = poSegment;
            switch (poSegment->GetGeometryType())
            {
            case GeometryBaseC::GT_LineSegment:
                return DPT_OnLine;
            case GeometryBaseC::GT_CircularArcSegment:
                return DPT_OnArc;
            case GeometryBaseC::GT_Parabola2Segment:
                return DPT_OnParabola;
            default:
                UTL_ASSERT_TEXT("false");
                return DPT_Invalid;
            }
        }
    }
    return DPT_Undefined;
}

ResultT GtkReference3DC::CompareWithCurve(const GMP::PolycurveC* poCurve, ODM::DbDatabaseC* poJob)
{
    if (poCurve == nullptr || poJob == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return 1;
    }
    const int nKind = poCurve->GetGeometryType();
    // Curve kinds and reference types are compared as plain numbers. An area has no curve kind of
    // its own here and is matched against RT_Line3D, the one kind ExportToCurve accepts as well.
    if (m_nReferenceType == RT_Area3D ? nKind != RT_Line3D : nKind != m_nReferenceType)
    {
        return 1;
    }
    const auto* poPolyline3D = dynamic_cast<const GMP::Polyline3DC*>(poCurve);
    if (!UTL_VERIFY(0 != poPolyline3D))
    {
        return 1;
    }
    const ResultT nPlan = GtkReference2DC::CompareWithCurve(poCurve, poJob);
    // A plan result of 1, also the answer to unusable input above, ends the comparison before the
    // profile is looked at.
    if (nPlan == 1)
    {
        return nPlan;
    }
    if (!UTL_VERIFY(0 != GetVerticalAlignment()))
    {
        return nPlan;
    }
    return m_poVerticalAlignment->CompareWithCurve(&poPolyline3D->GetVerticalAlignment(), poJob);
}

ResultT GtkReference3DC::ExportToCurve(GMP::PolycurveC* poCurve) const
{
    if (poCurve == nullptr || static_cast<int>(poCurve->GetGeometryType()) != RT_Line3D)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    auto* poPolyline3D = dynamic_cast<GMP::Polyline3DC*>(poCurve);
    if (!UTL_VERIFY(0 != poPolyline3D))
    {
        return RES_FAIL;
    }
    const ResultT nResult = GtkReference2DC::ExportToCurve(poCurve);
    // The profile is written only after the plan has gone through, so a failed plan export leaves
    // the curve's vertical alignment alone.
    if (nResult != RES_OK || !UTL_VERIFY(0 != GetVerticalAlignment()))
    {
        return nResult;
    }
    return m_poVerticalAlignment->ExportToCurve(&poPolyline3D->GetVerticalAlignment());
}

// Not supported with a profile. The override keeps the base version, which knows nothing of the
// profile, from being run on the plan alone.
ResultT GtkReference3DC::ExportReversed(GMP::PolycurveC*) const
{
    UTL_ASSERT_TEXT("false");
    return RES_FAIL;
}

// Refused for the same reason as ExportReversed.
ResultT GtkReference3DC::ShiftParallel(double)
{
    UTL_ASSERT_TEXT("false");
    return RES_FAIL;
}

void GtkReference3DC::FillPolyline3D(GMP::Polyline3DC* pPolyline3D) const
{
    if (!UTL_VERIFY(0 != pPolyline3D))
    {
        return;
    }
    FillCurve(*pPolyline3D);
    if (m_poVerticalAlignment != nullptr)
    {
        // The profile goes into the polyline's own vertical alignment, so one object carries both
        // halves.
        m_poVerticalAlignment->FillPolyline(&pPolyline3D->GetVerticalAlignment());
    }
}
} // namespace GTK
