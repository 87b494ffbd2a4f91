#include "DbStatementC.h"
#include <sqlite3.h>
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbUndefined.h"

namespace ODM
{
void ThrowSqlError(sqlite3* poSql, int nResult, const char* pszWhat)
{
    std::string strText = pszWhat;
    strText += ": ";
    strText += poSql ? sqlite3_errmsg(poSql) : sqlite3_errstr(nResult);
    throw DbErrorC(DBE_Sqlite + (nResult & 0xff), strText);
}

DbStatementC::DbStatementC(const DbDatabaseC& oDatabase, const char* pszCachedSql)
    : m_poSql(oDatabase.m_poSql), m_poStmt(oDatabase.Prepare(pszCachedSql)), m_bOwned(false)
{
}

DbStatementC::DbStatementC(const DbDatabaseC& oDatabase, const std::string& strComposedSql)
    : m_poSql(oDatabase.m_poSql), m_poStmt(oDatabase.Prepare(strComposedSql)), m_bOwned(false)
{
}

DbStatementC::DbStatementC(sqlite3* poSql, const std::string& strSql) : m_poSql(poSql), m_poStmt(nullptr), m_bOwned(true)
{
    const int nResult = sqlite3_prepare_v2(poSql, strSql.c_str(), -1, &m_poStmt, nullptr);
    if (nResult != SQLITE_OK)
    {
        ThrowSqlError(poSql, nResult, "prepare");
    }
}

DbStatementC::~DbStatementC()
{
    if (m_bOwned)
    {
        sqlite3_finalize(m_poStmt);
        return;
    }
    sqlite3_reset(m_poStmt);
    sqlite3_clear_bindings(m_poStmt);
}

static void CheckBind(sqlite3* poSql, int nResult)
{
    if (nResult != SQLITE_OK)
    {
        ThrowSqlError(poSql, nResult, "bind");
    }
}

DbStatementC& DbStatementC::BindInt(int nIndex, long long llValue)
{
    CheckBind(m_poSql, sqlite3_bind_int64(m_poStmt, nIndex, llValue));
    return *this;
}

DbStatementC& DbStatementC::BindReal(int nIndex, double dValue)
{
    CheckBind(m_poSql, sqlite3_bind_double(m_poStmt, nIndex, dValue));
    return *this;
}

DbStatementC& DbStatementC::BindCoordinate(int nIndex, double dValue)
{
    return IsUndefined(dValue) ? BindNull(nIndex) : BindReal(nIndex, dValue);
}

DbStatementC& DbStatementC::BindText(int nIndex, const std::string& strValue)
{
    CheckBind(m_poSql, sqlite3_bind_text(m_poStmt, nIndex, strValue.data(), static_cast<int>(strValue.size()),
                                         SQLITE_TRANSIENT));
    return *this;
}

DbStatementC& DbStatementC::BindNull(int nIndex)
{
    CheckBind(m_poSql, sqlite3_bind_null(m_poStmt, nIndex));
    return *this;
}

bool DbStatementC::Step()
{
    const int nResult = sqlite3_step(m_poStmt);
    if (nResult == SQLITE_ROW)
    {
        return true;
    }
    if (nResult == SQLITE_DONE)
    {
        return false;
    }
    ThrowSqlError(m_poSql, nResult, "step");
}

void DbStatementC::Run()
{
    while (Step())
    {
    }
}

bool DbStatementC::IsNull(int nColumn) const { return sqlite3_column_type(m_poStmt, nColumn) == SQLITE_NULL; }
long long DbStatementC::Int(int nColumn) const { return sqlite3_column_int64(m_poStmt, nColumn); }
double DbStatementC::Real(int nColumn) const { return sqlite3_column_double(m_poStmt, nColumn); }
int DbStatementC::Type(int nColumn) const { return sqlite3_column_type(m_poStmt, nColumn); }

double DbStatementC::Coordinate(int nColumn) const
{
    // NULL reads as 0, and reading it so leaves its type as it was: only a 0 asks the
    // column's type, which halves the calls of a large job's coordinates.
    const double dValue = Real(nColumn);
    return dValue == 0.0 && IsNull(nColumn) ? DB_UNDEFINED_DOUBLE : dValue;
}

std::string DbStatementC::Text(int nColumn) const
{
    return std::string(TextView(nColumn));
}

std::string_view DbStatementC::TextView(int nColumn) const
{
    const unsigned char* pszText = sqlite3_column_text(m_poStmt, nColumn);
    if (pszText == nullptr)
    {
        return std::string_view();
    }
    return std::string_view(reinterpret_cast<const char*>(pszText),
                            static_cast<size_t>(sqlite3_column_bytes(m_poStmt, nColumn)));
}
} // namespace ODM
