/*
 * Carries an error code with its text; SQLite result codes are offset by DBE_Sqlite, so damage is
 * recognised from the code alone.
 */
#include "ODM/DbErrorC.h"

#include <sqlite3.h>

namespace ODM
{
DbErrorC::DbErrorC(long lCode, std::string strText) : m_lCode(lCode), m_strText(std::move(strText)) {}

bool DbErrorC::IsDamage() const
{
    return m_lCode == DBE_NotAJob || m_lCode == DBE_Sqlite + SQLITE_NOTADB || m_lCode == DBE_Sqlite + SQLITE_CORRUPT;
}
} // namespace ODM
