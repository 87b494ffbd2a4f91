#include "ODM/DbObjectC.h"

namespace ODM
{
DbObjectC::DbObjectC(DbDatabaseC* poDatabase, short nKind, unsigned long ulId)
    : m_poDatabase(poDatabase), m_nKind(nKind), m_ulId(ulId)
{
}

bool DbObjectC::IsNull() const { return m_poDatabase == nullptr || m_nKind == OK_None || m_ulId == 0; }

bool operator==(const DbObjectC& a, const DbObjectC& b)
{
    return a.m_poDatabase == b.m_poDatabase && a.m_nKind == b.m_nKind && a.m_ulId == b.m_ulId;
}
} // namespace ODM
