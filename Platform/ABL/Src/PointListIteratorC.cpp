/*
 * Walks a list of point references that is read when the iterator is built, with a row index as
 * the current position. The unfiltered constructor takes what the default query gives; the
 * filtered one also keeps the job and the filter, so that RefreshList can read again and go back
 * to the same point. Point data are not held: the getters load them through the reference's own
 * job at each call. The key that finds a point again is its object id written as text.
 */
#include "ABL/PointListIteratorC.h"

#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbMeasurementS.h"
#include "ODM/DbPointS.h"

#include <string>

namespace ABL
{
PointListIteratorC::PointListIteratorC(const ODM::DbDatabaseC* poJob)
{
    if (poJob != nullptr)
    {
        m_vecPoints = poJob->FindPoints(ODM::DbPointFilterS());
    }
}

namespace
{
constexpr unsigned long FLAG_Removed = 1;
constexpr long OPTION_On = 1;

// The newest technical point of the point, not removed, whose application object is one
// of the applications; null when none.
ODM::DbGenericResultC NewestTechPoint(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint,
                                      const std::vector<ODM::DbObjectC>& vecApplications)
{
    ODM::DbGenericResultC oNewest;
    double dNewest = 0.0;
    for (const ODM::DbGenericResultC& oRecord : oJob.ListMeasurements(oPoint))
    {
        ODM::DbMeasurementS oMeasurement;
        if (!oJob.LoadMeasurement(oRecord, oMeasurement) || (oMeasurement.m_ulFlags & FLAG_Removed) != 0)
        {
            continue;
        }
        bool bOfApplication = false;
        for (const ODM::DbObjectC& oApplication : vecApplications)
        {
            bOfApplication = bOfApplication || oMeasurement.m_oApplication == oApplication;
        }
        // The first match is taken whatever its time; after that the later time wins, and of equal
        // times the record listed last.
        if (bOfApplication && (oNewest.IsNull() || oMeasurement.m_dTime >= dNewest))
        {
            oNewest = oRecord;
            dNewest = oMeasurement.m_dTime;
        }
    }
    return oNewest;
}
} // namespace

PointListIteratorC::PointListIteratorC(const ODM::DbDatabaseC* poJob, const PointFilterC& oFilter, int)
    : m_poJob(poJob), m_oFilter(oFilter), m_bFiltered(true)
{
    m_vecPoints = ReadPoints();
}

std::vector<ODM::DbObjectC> PointListIteratorC::ReadPoints() const
{
    if (m_poJob == nullptr)
    {
        return {};
    }
    ODM::DbPointFilterS oQuery;
    // Removed points are left out only when the filter option is on.
    oQuery.m_bIncludeRemoved = m_oFilter.GetFilterOption() != OPTION_On;
    // Looked up once for the whole list, and only if the technical point option needs it.
    const std::vector<ODM::DbObjectC> vecApplications = m_oFilter.GetTechPointOption() == OPTION_On
                                                            ? m_poJob->FindApplications(PointFilterC::APPL_TechPoints)
                                                            : std::vector<ODM::DbObjectC>();
    // Both read the points of the query in the same order.
    const std::vector<ODM::DbObjectC> vecRefs = m_poJob->FindPoints(oQuery);
    const std::vector<ODM::DbPointS> vecData = m_poJob->LoadPoints(oQuery);
    std::vector<ODM::DbObjectC> vecPoints;
    for (size_t n = 0; n < vecRefs.size() && n < vecData.size(); ++n)
    {
        const ODM::DbObjectC& oRef = vecRefs[n];
        const ODM::DbPointS& oPoint = vecData[n];
        const unsigned long ulMask = m_oFilter.GetClassMask();
        // Bit n of the mask stands for class n: the mask 8 lets class 3 through, as 8 >> 3 & 1 is
        // 1. A mask of 0 lets every class through. The range is tested before the shift, because
        // shifting by a negative count or by the full width of the type is undefined.
        if (ulMask != 0 && (oPoint.m_nPointClass < 0 || oPoint.m_nPointClass >= 32 || (ulMask >> oPoint.m_nPointClass & 1UL) == 0))
        {
            continue;
        }
        if (m_oFilter.GetTechPointOption() == OPTION_On && NewestTechPoint(*m_poJob, oRef, vecApplications).IsNull())
        {
            continue;
        }
        vecPoints.push_back(oRef);
    }
    return vecPoints;
}

ODM::DbGenericResultC PointListIteratorC::GetCurrentTechPointRef() const
{
    const ODM::DbObjectC oPoint = GetPoint();
    // The job comes from the reference, so this works for an unfiltered iterator too, which does
    // not keep its job.
    const ODM::DbDatabaseC* poJob = oPoint.IsNull() ? nullptr : oPoint.GetDatabase();
    return poJob == nullptr ? ODM::DbGenericResultC()
                            : NewestTechPoint(*poJob, oPoint, poJob->FindApplications(PointFilterC::APPL_TechPoints));
}

// Expects a key as GetDateTimeStr gives it. The position moves only on a hit.
bool PointListIteratorC::SearchDateTime(const StringC& strKey, bool)
{
    for (size_t n = 0; n < m_vecPoints.size(); ++n)
    {
        if (StringC(std::to_wstring(m_vecPoints[n].GetId())) == strKey)
        {
            m_nRow = n;
            return true;
        }
    }
    return false;
}

void PointListIteratorC::RefreshList()
{
    // Without a kept job there is nothing to read again from, so an unfiltered list stays as it
    // is.
    if (!m_bFiltered)
    {
        return;
    }
    // The key must be taken before the list is replaced. If the point is gone from the new list,
    // the position ends at the first row.
    const StringC strKey = m_vecPoints.empty() ? StringC() : GetDateTimeStr();
    m_vecPoints = ReadPoints();
    m_nRow = 0;
    SearchDateTime(strKey, false);
}

bool PointListIteratorC::Previous()
{
    if (m_nRow == 0)
    {
        return false;
    }
    --m_nRow;
    return true;
}

bool PointListIteratorC::Advance()
{
    if (IsAtLast())
    {
        return false;
    }
    ++m_nRow;
    return true;
}

ODM::DbObjectC PointListIteratorC::GetPoint() const
{
    // An empty list gives a null object here, which the other getters rely on.
    return m_nRow < m_vecPoints.size() ? m_vecPoints[m_nRow] : ODM::DbObjectC();
}

bool PointListIteratorC::GetCurrentObject(ODM::DbPointS& oPoint) const
{
    const ODM::DbObjectC oRef = GetPoint();
    return !oRef.IsNull() && oRef.GetDatabase() != nullptr && oRef.GetDatabase()->LoadPoint(oRef, oPoint);
}

// The text lives in a member that the next call overwrites, so a caller that needs it longer must
// copy it.
const StringC& PointListIteratorC::GetElementStr() const
{
    ODM::DbPointS oPoint;
    m_strElement = GetPoint().IsNull() || !GetCurrentObject(oPoint) ? StringC() : oPoint.m_strId;
    return m_strElement;
}

const StringC& PointListIteratorC::GetDateTimeStr() const
{
    const ODM::DbObjectC oPoint = GetPoint();
    m_strKey = oPoint.IsNull() ? StringC() : StringC(std::to_wstring(oPoint.GetId()));
    return m_strKey;
}
} // namespace ABL
