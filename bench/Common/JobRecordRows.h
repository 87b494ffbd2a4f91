#pragma once
// The rows a store wrote for one point, read back through the job database, and the same
// rows written again through raw SQLite for a point of the reference, one transaction a
// point: the reference of the store benchmarks.
#include "RawJobWriterC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbGenericResultC.h"
#include "ODM/DbVariantC.h"

#include <string>
#include <utility>
#include <vector>

namespace JobRecordRows
{
// One record of the point: its table and its fields.
struct RecordRowsS
{
    std::string strTable;
    std::vector<std::pair<std::string, ODM::DbVariantC>> vecFields;
};

inline std::vector<RecordRowsS> ReadRows(const ODM::DbDatabaseC& oJob, const ODM::DbObjectC& oPoint)
{
    std::vector<RecordRowsS> vecRows;
    for (const ODM::DbGenericResultC& oRecord : oJob.ListRecords(oPoint))
    {
        RecordRowsS oRows{oRecord.GetTableName(), {}};
        for (const std::string& strKey : oRecord.GetFieldKeys())
        {
            ODM::DbVariantC oValue;
            oRecord.GetField(strKey.c_str(), oValue);
            oRows.vecFields.emplace_back(strKey, oValue);
        }
        vecRows.push_back(std::move(oRows));
    }
    return vecRows;
}

// The point and the same records, in one transaction.
inline void StoreRawPoint(RawJobWriterC& oRaw, const std::vector<RecordRowsS>& vecRows, const std::string& strName,
                          double dEast, double dNorth, double dHeight, double dTime)
{
    oRaw.Exec("BEGIN");
    const sqlite3_int64 llPoint = oRaw.InsertPoint(strName, dEast, dNorth, dHeight, dTime);
    for (const RecordRowsS& oRows : vecRows)
    {
        const sqlite3_int64 llRecord = oRaw.InsertRecord(llPoint, oRows.strTable.c_str(), dTime);
        for (const auto& [strKey, oValue] : oRows.vecFields)
        {
            oRaw.InsertField(llRecord, strKey.c_str(), oValue);
        }
    }
    oRaw.Exec("COMMIT");
}
} // namespace JobRecordRows
