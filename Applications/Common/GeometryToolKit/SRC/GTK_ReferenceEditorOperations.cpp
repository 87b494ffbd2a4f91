// What the alignment editor does with the references that no other user of the toolkit does.
#include "GTK_Reference3D.h"

#include "GMP/TransitionCurveC.h"
#include "MAT/Angle.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>

namespace GTK
{
// Finds the first joint, from nFirst on, where the direction jumps by more than dTolerance. Joint
// n compares the end direction of element n-1 with the start direction of element n, so nFirst 0
// is raised to 1. After a break at joint 3, a call with nFirst 4 looks for the next one. With
// fewer than two elements nothing fails. The index and gap are written only for a break, so read
// them only when m_bFailed is set.
void GtkReference2DC::FindTangentBreak(double dTolerance, GtkGapRecordC& oRecord, std::uint32_t nFirst) const
{
    oRecord.m_bFailed = false;
    oRecord.m_nType = GetReferenceType();
    for (std::uint32_t nIndex = nFirst == 0 ? 1 : nFirst; nIndex < GetSegmentCount(); ++nIndex)
    {
        // Either way round: a joint that turns right by a hair is no break of a full turn.
        const double dJump = std::fabs(MAT::AngleDifference(GetSegmentDirection(GetSegment(nIndex - 1), false),
                                                            GetSegmentDirection(GetSegment(nIndex), true)));
        if (!UTL::IsLessOrEqual(dJump, dTolerance))
        {
            oRecord.m_bFailed = true;
            oRecord.m_nIndex = nIndex;
            oRecord.m_dGap = dJump;
            return;
        }
    }
}

ResultT GtkReference2DC::MoveStartTo(const GMP::Point3DC& oStart)
{
    const GMP::SegmentC* poFirst = GetSegment(0);
    if (poFirst == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    // A leading transition curve is refused before anything is changed; other kinds are refitted
    // to the new start with their present start direction.
    if (dynamic_cast<const GMP::TransitionCurveC*>(poFirst) != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    return FitSegmentStart(0, oStart, GetSegmentDirection(poFirst, true));
}

bool GtkReference2DC::ContainsBlossSegment() const
{
    for (const GMP::SegmentC* poSegment : m_vecSegments)
    {
        if (poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_BlossSegment)
        {
            return true;
        }
    }
    return false;
}

ResultT GtkReference3DC::CopyFromReference(const GtkReference2DC* poSource)
{
    // A null source counts as type 0, which lies below RT_Line2D, so the one range check rejects
    // both null and unknown types.
    const int nType = poSource != nullptr ? poSource->GetReferenceType() : 0;
    if (nType < RT_Line2D || nType > RT_Area3D)
    {
        UTL_ASSERT_TEXT("false");
        return RES_FAIL;
    }
    ResultT nResult = CopyFrom(poSource, true);
    if (nResult == RES_OK && m_poVerticalAlignment != nullptr)
    {
        const auto* poSource3D = dynamic_cast<const GtkReference3DC*>(poSource);
        if (poSource3D != nullptr && poSource3D->GetVerticalAlignment() != nullptr)
        {
            nResult = m_poVerticalAlignment->CopyFrom(poSource3D->GetVerticalAlignment(), true);
        }
        else
        {
            // The source has no profile, so the old one goes; otherwise earlier heights would stay
            // under the new plan.
            m_poVerticalAlignment->Clear();
        }
    }
    // The copy becomes the type with a profile: 4 and 5 give 5, 6 and 7 give 7.
    m_nReferenceType = (nType == RT_Line2D || nType == RT_Line3D) ? RT_Line3D : RT_Area3D;
    return nResult;
}

bool GtkReference3DC::IsEmpty(bool bPlanOnly) const
{
    if (!GtkReference2DC::IsEmpty())
    {
        return false;
    }
    // Without bPlanOnly, a profile that has elements makes the reference non-empty even when the
    // plan has none.
    return bPlanOnly || m_poVerticalAlignment == nullptr || m_poVerticalAlignment->IsEmpty();
}
} // namespace GTK
