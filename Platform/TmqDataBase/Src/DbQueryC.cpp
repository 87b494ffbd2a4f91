#include "ODM/DbQueryC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbPointS.h"

namespace ODM
{
bool DbFeatureRefC::IsInDB() const
{
    DbFeatureC oFeature;
    return !IsNull() && m_oFeature.GetDatabase()->LoadFeature(m_oFeature, oFeature);
}

void DbFeatureRefC::DeleteFeature()
{
    if (!IsNull())
    {
        m_oFeature.GetDatabase()->DeleteFeature(m_oFeature);
        m_oFeature = DbObjectC();
    }
}

void DbQueryC::SetResult(DbResultC* poResult, const DbFilterC*) { m_poResult = poResult; }

bool DbQueryC::FindFirst(DbResultC& oResult, const DbFeatureC& oPattern, const DbFilterC&, short, short)
{
    const DbObjectC oFound = m_poDatabase->FindFeature(oPattern.GetName(), oPattern.GetType());
    oResult.SetFeatureRef(DbFeatureRefC(oFound));
    if (m_poResult != nullptr && m_poResult != &oResult)
    {
        m_poResult->SetFeatureRef(oResult.GetFeatureRef());
    }
    return !oFound.IsNull();
}

void DbQueryC::GetEntries(DbEntryIteratorC& oEntries, short) const
{
    oEntries.m_vEntries = m_poDatabase->FindFeatures();
    DbPointFilterS oAllPoints;
    oAllPoints.m_bIncludeRemoved = true;
    const std::vector<DbObjectC> vPoints = m_poDatabase->FindPoints(oAllPoints);
    oEntries.m_vEntries.insert(oEntries.m_vEntries.end(), vPoints.begin(), vPoints.end());
    oEntries.m_nNext = 0;
}
} // namespace ODM
