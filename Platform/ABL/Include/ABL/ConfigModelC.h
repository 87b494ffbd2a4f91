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
// configuration with a result record of the job, so that the job tells what its
// results were made with. The calls are counted, with the record of the last one.
class ConfigModelC
{
public:
    // The record the configuration is kept in, linked to an application's settings
    // object (its application reference; a result of another kind is only counted):
    // "_ApplType", "_SetNumber" and, where the configuration set is stored, its
    // "_Version" and its values in their order ("_Value1", "_Value2" ...). A later
    // store replaces it.
    static constexpr const char* CONFIG_TABLE = "ApplConfig";

    // False without a configuration, a job or a record, and when the job refuses the
    // record (the error shown to the user, the job as it was).
    static bool StoreWithResult(AppConfigModelC* poConfigModel, ODM::DbDatabaseC* poDatabase,
                                const ODM::DbObjectC& oResult);
    static size_t GetStoreCount();
    static const ODM::DbObjectC& GetLastStoredResult();
    static void ClearStores();
};
} // namespace ABL
