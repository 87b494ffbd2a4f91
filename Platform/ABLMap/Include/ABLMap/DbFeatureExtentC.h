#pragma once
#include "ODM/DbFeatureRefC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The features of one job database, to make references from their unique ids.
class DbFeatureExtentC
{
public:
    explicit DbFeatureExtentC(ODM::DbDatabaseC* poDatabase) : m_poDatabase(poDatabase) {}
    // A null reference without a database or for id 0.
    ODM::DbFeatureRefC CreateRefForUniqueId(unsigned long ulUniqueId) const
    {
        if (m_poDatabase == nullptr || ulUniqueId == 0)
            return ODM::DbFeatureRefC();
        return ODM::DbFeatureRefC(ODM::DbObjectC(m_poDatabase, ODM::OK_Feature, ulUniqueId));
    }

private:
    ODM::DbDatabaseC* m_poDatabase;
};
} // namespace ABL
