/*
 * Translates the sort choice of a filter setting into the sort fields of a point query. The
 * constructor settles the order and any reference coordinates once; Apply then copies them and
 * leaves the query's other fields as they are.
 */
#include "ABL/DbTechnicalPointSortCriterionC.h"

#include "ABL/DMPointFilterSettingC.h"
#include "ODM/DbDatabaseC.h"

namespace ODM
{
DbTechnicalPointSortCriterionC::DbTechnicalPointSortCriterionC(const ABL::DMPointFilterSettingC& oSetting,
                                                               const DbDatabaseC& oDatabase)
{
    if (oSetting.GetKind() == ABL::DMPointFilterSettingC::FK_All)
    {
        return;
    }
    switch (oSetting.GetInt(1))
    {
    case ABL::DMPointFilterSettingC::SO_Newest: m_eSort = DbPointFilterS::SORT_NewestFirst; break;
    case ABL::DMPointFilterSettingC::SO_Nearest:
    {
        DbPointS oReference;
        const DbObjectC oRef = oSetting.GetRefUniqueId() == 0 ? DbObjectC()
                                                              : oDatabase.FindPointByUniqueId(oSetting.GetRefUniqueId());
        // Sorting by distance needs a place to measure from, so without a loadable reference point
        // the initial order is kept.
        if (!oRef.IsNull() && oDatabase.LoadPoint(oRef, oReference))
        {
            m_eSort = DbPointFilterS::SORT_Nearest;
            m_dEast = oReference.m_dEast;
            m_dNorth = oReference.m_dNorth;
        }
        break;
    }
    default: break;
    }
}

void DbTechnicalPointSortCriterionC::Apply(DbPointFilterS& oQuery) const
{
    oQuery.m_eSort = m_eSort;
    oQuery.m_dEast = m_dEast;
    oQuery.m_dNorth = m_dNorth;
}
} // namespace ODM
