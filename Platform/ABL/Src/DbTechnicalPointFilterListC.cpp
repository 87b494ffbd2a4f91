/*
 * Applies a point filter setting to a job in two stages. The constructor copies what the query can
 * express into m_oQuery and keeps code and radius aside; FindPoints runs the query with the given
 * sort order and then tests these two on each loaded point through Passes. Points that pass keep
 * the order of the query.
 */
#include "ABL/DbTechnicalPointFilterListC.h"

#include "ABL/DMPointFilterSettingC.h"
#include "ODM/DbDatabaseC.h"
#include "ABL/DbTechnicalPointSortCriterionC.h"

#include <cmath>

namespace ODM
{
DbTechnicalPointFilterListC::DbTechnicalPointFilterListC(const ABL::DMPointFilterSettingC& oSetting,
                                                         const DbDatabaseC& oDatabase)
    : m_oDatabase(oDatabase)
{
    using SettingC = ABL::DMPointFilterSettingC;
    if (oSetting.GetKind() == SettingC::FK_All)
    {
        return;
    }
    m_oQuery.m_strId = oSetting.GetText(1);
    m_strCode = oSetting.GetText(2);
    m_oQuery.m_bIncludeRemoved = oSetting.GetInt(2) != 0;
    // The setting counts one higher than the query: 1 becomes class 0, and 0 becomes -1.
    m_oQuery.m_nPointClass = static_cast<short>(oSetting.GetInt(3) - 1);
    // Zero and negative counts both become 0, which FindPoints treats as no limit.
    m_oQuery.m_ulMaxCount = oSetting.GetInt(4) > 0 ? static_cast<unsigned long>(oSetting.GetInt(4)) : 0;
    m_oQuery.m_dFrom = oSetting.GetReal(1);
    m_oQuery.m_dTo = oSetting.GetReal(2);
    if (oSetting.GetKind() != SettingC::FK_Radius)
    {
        return;
    }
    m_bRadius = true;
    m_dRadius = oSetting.GetReal(3);
    DbPointS oReference;
    const DbObjectC oRef =
        oSetting.GetRefUniqueId() == 0 ? DbObjectC() : oDatabase.FindPointByUniqueId(oSetting.GetRefUniqueId());
    // If the reference point is missing or cannot be loaded, the flag stays false and Passes
    // ignores the coordinates stored below.
    m_bReferenceFound = !oRef.IsNull() && oDatabase.LoadPoint(oRef, oReference);
    m_dRefEast = oReference.m_dEast;
    m_dRefNorth = oReference.m_dNorth;
}

std::vector<DbObjectC> DbTechnicalPointFilterListC::FindPoints(const DbTechnicalPointSortCriterionC& oSort) const
{
    DbPointFilterS oQuery = m_oQuery;
    oSort.Apply(oQuery);
    // The count limits what passes the tests of each point, not what the query finds.
    const bool bTested = !m_strCode.IsEmpty() || m_bRadius;
    if (bTested)
    {
        // With a limit of 10, the query could stop at ten points of which two carry the code.
        oQuery.m_ulMaxCount = 0;
    }
    std::vector<DbObjectC> vFound = m_oDatabase.FindPoints(oQuery);
    if (!bTested)
    {
        return vFound;
    }
    std::vector<DbObjectC> vPassed;
    for (const DbObjectC& oRef : vFound)
    {
        DbPointS oPoint;
        // A point that cannot be loaded is left out.
        if (m_oDatabase.LoadPoint(oRef, oPoint) && Passes(oPoint))
        {
            vPassed.push_back(oRef);
            // Tested right after adding, so the result stops at exactly the limit, with the first
            // matches in sort order.
            if (m_oQuery.m_ulMaxCount != 0 && vPassed.size() >= m_oQuery.m_ulMaxCount)
            {
                break;
            }
        }
    }
    return vPassed;
}

bool DbTechnicalPointFilterListC::Passes(const DbPointS& oPoint) const
{
    if (!m_strCode.IsEmpty() && oPoint.m_strCode != m_strCode)
    {
        return false;
    }
    // Without its reference point a radius lets nothing through.
    return !m_bRadius || (m_bReferenceFound && std::hypot(oPoint.m_dEast - m_dRefEast, oPoint.m_dNorth - m_dRefNorth) <=
                                                   m_dRadius);
}
} // namespace ODM
