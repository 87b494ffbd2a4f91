#include "ABL/ConfigModelC.h"

namespace ABL
{
namespace
{
struct StoresS
{
    size_t nCount = 0;
    ODM::DbObjectC oLast;
};

StoresS& Stores()
{
    static StoresS s_oStores;
    return s_oStores;
}
} // namespace

bool ConfigModelC::StoreWithResult(AppConfigModelC* poConfigModel, ODM::DbDatabaseC* poDatabase,
                                   const ODM::DbObjectC& oResult)
{
    if (poConfigModel == nullptr || poDatabase == nullptr || oResult.IsNull())
    {
        return false;
    }
    ++Stores().nCount;
    Stores().oLast = oResult;
    return true;
}

size_t ConfigModelC::GetStoreCount()
{
    return Stores().nCount;
}

const ODM::DbObjectC& ConfigModelC::GetLastStoredResult()
{
    return Stores().oLast;
}

void ConfigModelC::ClearStores()
{
    Stores() = StoresS();
}
} // namespace ABL
