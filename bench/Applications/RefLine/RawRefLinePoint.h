#pragma once
// The reference of the reference-line store benchmarks: the rows a store writes for one
// point, written straight into the job file in one transaction: the point, each of its
// records with its fields (reals), and the point's annotation.
#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace RefLineBench
{
// A record of the point: its table and the keys of its fields.
using RawRecordT = std::pair<const char*, std::vector<std::string>>;

inline void WriteRawPoint(sqlite3* poDb, int nPoint, const std::vector<RawRecordT>& vecRecords,
                          const std::string& strAnnotation)
{
    sqlite3_exec(poDb, "BEGIN", nullptr, nullptr, nullptr);
    const std::string strPoint = "INSERT INTO points(name, east, north, height, dimension, coord_kind, datum_kind, "
                                 "height_kind, flags, point_class, created, modified, code, annotation) VALUES('R" +
                                 std::to_string(nPoint) + "', 4, 10, 100, 3, 0, 0, 0, 0, 1, 0, 0, '', '')";
    sqlite3_exec(poDb, strPoint.c_str(), nullptr, nullptr, nullptr);
    const sqlite3_int64 llPoint = sqlite3_last_insert_rowid(poDb);
    sqlite3_stmt* poField = nullptr;
    sqlite3_prepare_v2(poDb, "INSERT INTO fields(record_id, key, kind, unit, value) VALUES(?, ?, 8, 1, ?)", -1, &poField,
                       nullptr);
    for (const auto& [pszTable, vecKeys] : vecRecords)
    {
        const std::string strRecord = "INSERT INTO records(owner_kind, owner_id, table_name, code, time_stamp) VALUES(1, " +
                                      std::to_string(llPoint) + ", '" + pszTable + "', '', 0)";
        sqlite3_exec(poDb, strRecord.c_str(), nullptr, nullptr, nullptr);
        const sqlite3_int64 llRecord = sqlite3_last_insert_rowid(poDb);
        for (const std::string& strKey : vecKeys)
        {
            sqlite3_bind_int64(poField, 1, llRecord);
            sqlite3_bind_text(poField, 2, strKey.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_double(poField, 3, 1.0);
            sqlite3_step(poField);
            sqlite3_reset(poField);
        }
    }
    sqlite3_finalize(poField);
    const std::string strUpdate =
        "UPDATE points SET annotation = '" + strAnnotation + "' WHERE id = " + std::to_string(llPoint);
    sqlite3_exec(poDb, strUpdate.c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(poDb, "COMMIT", nullptr, nullptr, nullptr);
}
} // namespace RefLineBench
