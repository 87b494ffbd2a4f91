/*
 * Stores an application's configuration with its result in the job and keeps a process-wide count
 * of the stores. StoreWithResult checks its arguments, writes a configuration record only for
 * results of the application kind, and then updates the count and the last result. The record's
 * values are read from the configuration set archive, not from the model, which supplies just the
 * type and set number.
 */
#include "ABL/ConfigModelC.h"

#include "ABL/AppConfigModelC.h"
#include "ABL/ReportDbError.h"
#include "Common/ConfigSetArchiveC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "ODM/DbVariantC.h"

#include <string>

namespace ABL
{
namespace
{
struct StoresS
{
    size_t nCount = 0;
    ODM::DbObjectC oLast;
};

// One shared state behind StoreWithResult, the two getters and ClearStores.
StoresS& Stores()
{
    static StoresS s_oStores;
    return s_oStores;
}

// Whole numbers and doubles keep their type and the remaining case is taken as text. A further
// alternative in the variant would need its own branch, since std::get throws on a mismatch.
ODM::DbVariantC FieldOf(const ConfigSetArchiveC::AnyValueT& value)
{
    ODM::DbVariantC oField;
    if (const auto* pllWhole = std::get_if<long long>(&value))
    {
        oField.SetInteger(ODM::VT_Long, *pllWhole);
    }
    else if (const auto* pdValue = std::get_if<double>(&value))
    {
        oField.SetDouble(*pdValue, ODM::UK_None);
    }
    else
    {
        oField.SetWText(std::get<StringC>(value).GetWStr());
    }
    return oField;
}

// The values as the configuration set stores them: what the application reads back
// when it starts again is what the job keeps.
void WriteConfigRecord(const AppConfigModelC& oConfigModel, ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oResult)
{
    // Linked, not owned: the settings object's own readers take every record it owns.
    for (ODM::DbGenericResultC& oOld : oDatabase.ListApplicationRecords(oResult))
    {
        // Earlier configuration records of this result are deleted first, so a repeated store
        // replaces the record instead of adding one. Records of other tables stay.
        if (oOld.GetTableName() == ConfigModelC::CONFIG_TABLE)
        {
            oOld.Delete();
        }
    }
    ODM::DbGenericResultC oRecord =
        oDatabase.CreateRecord(ODM::DbObjectC(), ConfigModelC::CONFIG_TABLE, "", ODM::DbStorageC::Now());
    oRecord.SetApplicationRef(oResult);
    oRecord.SetField("_ApplType", ODM::DbVariantC(ODM::VT_Long, oConfigModel.GetApplType(), 0));
    oRecord.SetField("_SetNumber", ODM::DbVariantC(ODM::VT_Long, oConfigModel.GetConfigNumber(), 0));
    ConfigSetArchiveC oArchive(oConfigModel.GetApplType(), oConfigModel.GetConfigNumber());
    unsigned long ulVersion = 0;
    // Without a readable version the record keeps only its type and set number, and the caller
    // still commits it.
    if (!oArchive.GetVersionNumber(&ulVersion))
    {
        return;
    }
    oRecord.SetField("_Version", ODM::DbVariantC(ODM::VT_Long, ulVersion, 0));
    ConfigSetArchiveC::AnyValueT value;
    // Field names count from 1: three values give _Value1, _Value2 and _Value3. The first failed
    // read ends the loop.
    for (int nValue = 1; oArchive.ReadAny(value); ++nValue)
    {
        oRecord.SetField(("_Value" + std::to_string(nValue)).c_str(), FieldOf(value));
    }
}
// Deleting the old record and writing the new one share one transaction, committed only when both
// went through. A database error is reported and becomes false; other exceptions pass on to the
// caller.
bool StoreConfigRecord(const AppConfigModelC& oConfigModel, ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oResult)
{
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(1, 0);
        WriteConfigRecord(oConfigModel, oDatabase, oResult);
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportDbError(oError, true);
        return false;
    }
}
} // namespace

bool ConfigModelC::StoreWithResult(AppConfigModelC* poConfigModel, ODM::DbDatabaseC* poDatabase,
                                   const ODM::DbObjectC& oResult)
{
    if (poConfigModel == nullptr || poDatabase == nullptr || oResult.IsNull())
    {
        return false;
    }
    // Only an application's settings object takes the configuration's link.
    if (oResult.GetKind() == ODM::OK_Application && !StoreConfigRecord(*poConfigModel, *poDatabase, oResult))
    {
        return false;
    }
    // Reached for other kinds of result too, which are counted although no record is written. A
    // failed write is not counted.
    ++Stores().nCount;
    Stores().oLast = oResult;
    return true;
}

size_t ConfigModelC::GetStoreCount()
{
    return Stores().nCount;
}

// The reference is to the shared state, so its value changes with the next store or ClearStores.
const ODM::DbObjectC& ConfigModelC::GetLastStoredResult()
{
    return Stores().oLast;
}

void ConfigModelC::ClearStores()
{
    Stores() = StoresS();
}
} // namespace ABL
