#include "ODM/DbQueryC.h"
#include "ODM/DbDatabaseC.h"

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
} // namespace ODM
