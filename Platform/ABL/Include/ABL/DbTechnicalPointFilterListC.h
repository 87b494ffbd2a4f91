#pragma once
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"

#include <vector>

namespace ABL
{
class DMPointFilterSettingC;
}

// Built with the application base, whose point-filter setting it reads.
namespace ODM
{
class DbDatabaseC;
class DbTechnicalPointSortCriterionC;

// The points of a job that a point-filter setting lets through: the criteria the job's
// point query knows (id pattern, class, creation window, removed points, count) go into
// the query; the code and the distance from the reference point are tested on each point
// the query finds.
class DbTechnicalPointFilterListC
{
public:
    DbTechnicalPointFilterListC(const ABL::DMPointFilterSettingC& oSetting, const DbDatabaseC& oDatabase);

    // The points in the criterion's order. Throws DbErrorC as the job does.
    std::vector<DbObjectC> FindPoints(const DbTechnicalPointSortCriterionC& oSort) const;

private:
    bool Passes(const DbPointS& oPoint) const;

    const DbDatabaseC& m_oDatabase;
    DbPointFilterS m_oQuery;
    StringC m_strCode;
    bool m_bRadius = false;
    double m_dRadius = 0.0;
    bool m_bReferenceFound = false;
    double m_dRefEast = 0.0;
    double m_dRefNorth = 0.0;
};
} // namespace ODM
