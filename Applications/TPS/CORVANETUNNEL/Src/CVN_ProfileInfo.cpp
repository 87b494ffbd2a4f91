/*
 * Holds one measured profile and relates it to the design. Points come in through AddPoint;
 * CompareWithSection projects them onto the design section, then derives the centroid and each
 * point's angle around it; SortPoints orders them by those angles, so the comparison has to come
 * first. The selection is a plain index into the same vector, which means that sorting can put
 * another point under it. Deleting can also mark the point in the job, and this happens before the
 * profile itself changes.
 */
#include "CVN_ProfileInfo.h"

#include "ABL/ReportDbError.h"
#include "CVN_TunnelCalc.h"
#include "GUI/FormatValue.h"
#include "MAT/Angle.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CVN
{
// The state behind ProfileInfoC, defined here so that the header needs no more than its name.
struct ProfileInfoDataS
{
    std::vector<ProfileInfoC::PointPtrT> m_vecPoints;
    unsigned long m_ulNumber = 0;
    KRT::ValueC m_oChainage;
    KRT::ValueC m_oCLineHeight;
    double m_dDateTime = 0.0;
    StringC m_strLayerName;
    // Set by SortPoints and cleared by AddPoint. Removing a point leaves it alone, as the rest
    // keep their order.
    bool m_bPointsSorted = false;
    unsigned int m_unSelectedPoint = 0;
    GMP::Point3DC m_oCentroid;
};

ProfileInfoC::ProfileInfoC() : m_poData(std::make_unique<ProfileInfoDataS>()) {}

// Delegates to the default constructor, which allocates the data block that the body then fills.
ProfileInfoC::ProfileInfoC(unsigned long ulNumber, const KRT::ValueC& oChainage, double dDateTime,
                           const StringC& strLayer)
    : ProfileInfoC()
{
    m_poData->m_ulNumber = ulNumber;
    m_poData->m_oChainage = oChainage;
    m_poData->m_dDateTime = dDateTime;
    m_poData->m_strLayerName = strLayer;
}

// Defined here because unique_ptr can delete ProfileInfoDataS only where the struct is complete.
ProfileInfoC::~ProfileInfoC() = default;

KRT::ValueC ProfileInfoC::GetChainage() const
{
    return m_poData->m_oChainage;
}

KRT::ValueC ProfileInfoC::GetCLineHeight() const
{
    return m_poData->m_oCLineHeight;
}

void ProfileInfoC::SetCLineHeight(const KRT::ValueC& oHeight)
{
    m_poData->m_oCLineHeight = oHeight;
}

GMP::Point3DC ProfileInfoC::GetCentroid() const
{
    return m_poData->m_oCentroid;
}

StringC ProfileInfoC::GetChainageText() const
{
    return GUI::FormatChainage(m_poData->m_oChainage.GetDbl(), 0);
}

double ProfileInfoC::GetDateTime() const
{
    return m_poData->m_dDateTime;
}

unsigned long ProfileInfoC::GetNumber() const
{
    return m_poData->m_ulNumber;
}

const StringC& ProfileInfoC::GetLayerName() const
{
    return m_poData->m_strLayerName;
}

unsigned int ProfileInfoC::GetPointCount() const
{
    return static_cast<unsigned int>(m_poData->m_vecPoints.size());
}

unsigned int ProfileInfoC::GetSelectedPointIndex() const
{
    return m_poData->m_unSelectedPoint;
}

bool ProfileInfoC::SelectPreviousPoint()
{
    if (m_poData->m_unSelectedPoint == 0)
    {
        return false;
    }
    --m_poData->m_unSelectedPoint;
    return true;
}

bool ProfileInfoC::SelectNextPoint()
{
    // Adding to the index instead of subtracting from the count keeps an empty profile right: 0 +
    // 1 >= 0 refuses, while an unsigned 0 - 1 would wrap round.
    if (m_poData->m_unSelectedPoint + 1 >= GetPointCount())
    {
        return false;
    }
    ++m_poData->m_unSelectedPoint;
    return true;
}

bool ProfileInfoC::SetSelectedPoint(unsigned int unIndex)
{
    if (unIndex >= GetPointCount())
    {
        return false;
    }
    m_poData->m_unSelectedPoint = unIndex;
    return true;
}

ProfileInfoC::PointPtrT ProfileInfoC::GetSelectedPoint() const
{
    return GetPoint(m_poData->m_unSelectedPoint);
}

ProfileInfoC::PointPtrT ProfileInfoC::GetPoint(unsigned int unIndex) const
{
    return unIndex < GetPointCount() ? m_poData->m_vecPoints[unIndex] : PointPtrT();
}

bool ProfileInfoC::SelectPoint(unsigned long ulUniqueId)
{
    for (unsigned int n = 0; n < GetPointCount(); ++n)
    {
        if (m_poData->m_vecPoints[n]->m_ulUniqueId == ulUniqueId)
        {
            m_poData->m_unSelectedPoint = n;
            return true;
        }
    }
    // Without a match the selection stays where it was.
    return false;
}

ProfileInfoC::PointPtrT ProfileInfoC::GetFilteredPoint(unsigned int unIndex, KRT::ValueC oMinHeight,
                                                      KRT::ValueC oMinDelta) const
{
    PointPtrT spPoint = GetPoint(unIndex);
    if (!spPoint || !spPoint->m_oOffset.IsValid() || !spPoint->m_oHeight.IsValid())
    {
        return PointPtrT();
    }
    // A limit is inclusive: with a least delta of 0.05, a point at 0.05 stays and one at 0.04 is
    // dropped.
    if (oMinDelta.IsValid() && spPoint->m_oDeltaTunnelSurf < oMinDelta)
    {
        return PointPtrT();
    }
    if (oMinHeight.IsValid() && spPoint->GetHeightAboveCentreline() < oMinHeight)
    {
        return PointPtrT();
    }
    return spPoint;
}

void ProfileInfoC::AddPoint(const PointPtrT& spPoint)
{
    m_poData->m_vecPoints.push_back(spPoint);
    m_poData->m_bPointsSorted = false;
}

bool ProfileInfoC::ArePointsSorted() const
{
    return m_poData->m_bPointsSorted;
}

// Angles of 10, 200 and 90 degrees end up as 200, 90, 10. The sort is stable, so points of equal
// angle keep the order in which they were added.
bool ProfileInfoC::SortPoints()
{
    if (m_poData->m_bPointsSorted)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // Points without an angle go last.
    std::stable_sort(m_poData->m_vecPoints.begin(), m_poData->m_vecPoints.end(),
                     [](const PointPtrT& spA, const PointPtrT& spB) {
                         if (!spB->m_oAngle.IsValid())
                         {
                             return spA->m_oAngle.IsValid();
                         }
                         return spA->m_oAngle > spB->m_oAngle;
                     });
    m_poData->m_bPointsSorted = true;
    return true;
}

// Does not check the index, so the caller must pass one below the point count, as DeletePoint
// does. Stepping the selection back keeps it inside the shortened list: with 5 points and the last
// selected, 4 becomes 3. When the only point goes, the selection stays 0 and GetSelectedPoint
// answers null.
void ProfileInfoC::RemovePoint(unsigned int unPointIndex)
{
    m_poData->m_vecPoints.erase(m_poData->m_vecPoints.begin() + unPointIndex);
    if (m_poData->m_unSelectedPoint != 0)
    {
        --m_poData->m_unSelectedPoint;
    }
}

bool ProfileInfoC::DeletePoint(unsigned int unPointIndex, bool bInJob)
{
    if (unPointIndex >= GetPointCount())
    {
        return false;
    }
    // The job comes first: if it refuses the mark, the point is still in the profile and the two
    // agree.
    if (bInJob && !MarkRemovedInJob({m_poData->m_vecPoints[unPointIndex]->m_oPointRef}))
    {
        return false;
    }
    RemovePoint(unPointIndex);
    return true;
}

bool ProfileInfoC::MarkRemovedInJob(const std::vector<ODM::DbObjectC>& vecPoints)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        for (const ODM::DbObjectC& oRef : vecPoints)
        {
            // A point without a job reference has nothing to mark and does not stop the others.
            if (!oRef.IsNull())
            {
                oRef.GetDatabase()->ModifyPointFlags(oRef, ODM::PF_Removed, 0);
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        UTL_LOG(6, "Exception catched (%d)\n", static_cast<int>(oError.GetCode()));
        UTL_LOG(6, "Error string: (%s)\n", oError.GetText());
        ABL::ReportDbError(oError, true);
        // Reached before Commit has succeeded, so the marks made so far do not take effect.
        return false;
    }
    return true;
}

void ProfileInfoC::CompareWithSection(const GMP::RefCountPtrC<CV::CrossSectionC>& spSection,
                                      const KRT::ValueC& oRotationAng)
{
    if (!spSection)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const TunnelCalcC oCalc(oRotationAng);
    double dSumOffset = 0.0;
    double dSumHeight = 0.0;
    unsigned int unCount = 0;
    for (const PointPtrT& spPoint : m_poData->m_vecPoints)
    {
        // Only points with both values count towards the centroid, though the projection below is
        // tried for every point.
        if (spPoint->m_oOffset.IsValid() && spPoint->m_oHeight.IsValid())
        {
            dSumOffset += spPoint->m_oOffset.GetDbl();
            dSumHeight += spPoint->m_oHeight.GetDbl();
            ++unCount;
        }
        unsigned int nElement = 0;
        double dPercentage = 0.0;
        double dDelta = 0.0;
        double dAlong = 0.0;
        KRT::ValueC oFromTop;
        GMP::Point3DC oFoot;
        // The projection takes the height above the centreline, whereas the centroid sums use the
        // absolute height. If it fails, the point keeps its earlier distance, delta and section
        // point.
        if (oCalc.ProjectMeasuredPoint(spSection, KRT::ValueC(0.0), KRT::ValueC(0.0), spPoint->m_oOffset,
                                       spPoint->GetHeightAboveCentreline(), true, nElement, dPercentage, dDelta, dAlong,
                                       oFromTop, oFoot) == TunnelCalcC::TC_Ok)
        {
            spPoint->m_oDistAlongProfile = dAlong;
            spPoint->m_oDeltaTunnelSurf = dDelta;
            spPoint->m_oSectionPoint = GMP::Point3DC(oFoot.GetX(), oFoot.GetY());
        }
    }
    // Avoids a division by zero; the centroid and the angles keep their former values.
    if (unCount == 0)
    {
        return;
    }
    const double dCentreX = dSumOffset / unCount;
    const double dCentreY = dSumHeight / unCount;
    m_poData->m_oCentroid = GMP::Point3DC(dCentreX, dCentreY);
    // Needs a second pass, because the centroid is known only once all points are summed. Points
    // at (1, 2) and (3, 6) give (2, 4).
    for (const PointPtrT& spPoint : m_poData->m_vecPoints)
    {
        if (!spPoint->m_oOffset.IsValid() || !spPoint->m_oHeight.IsValid())
        {
            continue;
        }
        // The bearing towards the centroid, clockwise from the height axis to the offset
        // axis, turned by a quarter: 0 level on the side of larger offsets.
        const double dBearing =
            std::atan2(dCentreX - spPoint->m_oOffset.GetDbl(), dCentreY - spPoint->m_oHeight.GetDbl());
        // With offsets to the right and heights upwards, a point right of the centroid gets 0,
        // below it 90 degrees, left 180 and above 270. The sum can fall to -90, hence AdjustAngle.
        // A single point is its own centroid; atan2(0, 0) is 0, so it gets 90.
        spPoint->m_oAngle = MAT::AdjustAngle(dBearing + std::numbers::pi / 2.0);
    }
}

// A strict comparison, as the standard sort algorithms require, so equal chainages count as
// equivalent. Both pointers must be set.
bool ProfileChainageLess(const GMP::RefCountPtrC<ProfileInfoC>& spA, const GMP::RefCountPtrC<ProfileInfoC>& spB)
{
    return spA->GetChainage() < spB->GetChainage();
}
} // namespace CVN
