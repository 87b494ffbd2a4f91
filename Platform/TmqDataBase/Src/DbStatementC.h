#pragma once
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace ODM
{
class DbDatabaseC;

// One SQL statement with bound parameters. A cached statement (fixed or composed SQL of
// the database's statement caches) is reset on destruction; one prepared on a bare
// connection is finalized.
class DbStatementC
{
public:
    DbStatementC(const DbDatabaseC& oDatabase, const char* pszCachedSql);
    DbStatementC(const DbDatabaseC& oDatabase, const std::string& strComposedSql);
    DbStatementC(sqlite3* poSql, const std::string& strSql);
    ~DbStatementC();
    DbStatementC(const DbStatementC&) = delete;
    DbStatementC& operator=(const DbStatementC&) = delete;

    DbStatementC& BindInt(int nIndex, long long llValue);
    DbStatementC& BindReal(int nIndex, double dValue);
    // Undefined numbers are bound as NULL.
    DbStatementC& BindCoordinate(int nIndex, double dValue);
    DbStatementC& BindText(int nIndex, const std::string& strValue);
    DbStatementC& BindNull(int nIndex);

    // True while a row is available; throws DbErrorC on failure.
    bool Step();
    void Run();

    bool IsNull(int nColumn) const;
    long long Int(int nColumn) const;
    double Real(int nColumn) const;
    // NULL reads as the undefined marker.
    double Coordinate(int nColumn) const;
    std::string Text(int nColumn) const;
    // The text in the statement's own memory, valid until the next step; NULL gives a view
    // of no data at all (a null data()), an empty text one that has its data.
    std::string_view TextView(int nColumn) const;
    int Type(int nColumn) const;

private:
    sqlite3* m_poSql;
    sqlite3_stmt* m_poStmt;
    bool m_bOwned;
};

// Throws the DbErrorC of a failed SQLite call.
[[noreturn]] void ThrowSqlError(sqlite3* poSql, int nResult, const char* pszWhat);
} // namespace ODM
