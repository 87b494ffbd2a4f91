#pragma once
#include "ODM/DbPointS.h"

namespace ABL
{
class DMPointFilterSettingC;
}

// Built with the application base, whose point-filter setting it reads.
namespace ODM
{
class DbDatabaseC;

// The order a point-filter setting asks for, as a point query takes it: by unique id,
// newest first, or nearest its reference point first (by unique id while the reference
// point is not in the job).
class DbTechnicalPointSortCriterionC
{
public:
    DbTechnicalPointSortCriterionC(const ABL::DMPointFilterSettingC& oSetting, const DbDatabaseC& oDatabase);

    // Sets the query's order.
    void Apply(DbPointFilterS& oQuery) const;

private:
    DbPointFilterS::SortE m_eSort = DbPointFilterS::SORT_UniqueId;
    double m_dEast = 0.0;
    double m_dNorth = 0.0;
};
} // namespace ODM
