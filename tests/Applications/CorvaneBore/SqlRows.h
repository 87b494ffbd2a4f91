#pragma once
// A job file read as another program reads it: the rows of a query, each column as text
// ("NULL" for none), through a read-only connection of its own.
#include <sqlite3.h>

#include <string>
#include <vector>

namespace SqlRows
{
using RowsT = std::vector<std::vector<std::string>>;

inline RowsT Query(const std::string& strPath, const std::string& strSql)
{
    RowsT vRows;
    sqlite3* poSql = nullptr;
    if (sqlite3_open_v2(strPath.c_str(), &poSql, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        sqlite3_close(poSql);
        return {{"cannot open " + strPath}};
    }
    sqlite3_stmt* poStmt = nullptr;
    if (sqlite3_prepare_v2(poSql, strSql.c_str(), -1, &poStmt, nullptr) != SQLITE_OK)
    {
        vRows.push_back({sqlite3_errmsg(poSql)});
    }
    while (poStmt != nullptr && sqlite3_step(poStmt) == SQLITE_ROW)
    {
        std::vector<std::string>& vRow = vRows.emplace_back();
        for (int n = 0; n < sqlite3_column_count(poStmt); ++n)
        {
            const unsigned char* pszText = sqlite3_column_text(poStmt, n);
            vRow.push_back(pszText == nullptr ? "NULL" : reinterpret_cast<const char*>(pszText));
        }
    }
    sqlite3_finalize(poStmt);
    sqlite3_close(poSql);
    return vRows;
}

// The first column of every row.
inline std::vector<std::string> Column(const std::string& strPath, const std::string& strSql)
{
    std::vector<std::string> vValues;
    for (const std::vector<std::string>& vRow : Query(strPath, strSql))
    {
        vValues.push_back(vRow.empty() ? "" : vRow.front());
    }
    return vValues;
}
} // namespace SqlRows
