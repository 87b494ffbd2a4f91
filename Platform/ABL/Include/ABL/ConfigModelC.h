#pragma once
#include <cstddef>
#include "ODM/DbObjectC.h"

namespace ODM
{
class DbDatabaseC;
} // namespace ODM

namespace ABL
{
class AppConfigModelC;

// The framework's calls on a configuration beside a job: StoreWithResult keeps the
// configuration with a result record of the job. Nothing of this build reads it back;
// the calls are counted, with the record of the last one.
class ConfigModelC
{
public:
    // False without a configuration, a job or a record.
    static bool StoreWithResult(AppConfigModelC* poConfigModel, ODM::DbDatabaseC* poDatabase,
                                const ODM::DbObjectC& oResult);
    static size_t GetStoreCount();
    static const ODM::DbObjectC& GetLastStoredResult();
    static void ClearStores();
};
} // namespace ABL
