#include "DbOperationC.h"
#include "DbHeaderCacheC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFaultC.h"
#include "UTL/Report.h"

namespace ODM
{
DbOperationC::DbOperationC(DbDatabaseC& oDatabase, const char* pszOperation, ScopeE eScope)
    : m_oDatabase(oDatabase), m_bSavepoint(eScope == OS_Savepoint)
{
    DbFaultC::Check(pszOperation);
    oDatabase.RequireWritable();
    DbHeaderCacheC::Instance().Drop(oDatabase.GetJobPath());
    oDatabase.JoinTransactions();
    if (m_bSavepoint)
    {
        oDatabase.ExecCached("SAVEPOINT op");
    }
}

DbOperationC::~DbOperationC()
{
    if (m_bDone || !m_bSavepoint)
    {
        return;
    }
    m_oDatabase.PlacesRolledBack();
    try
    {
        m_oDatabase.ExecCached("ROLLBACK TO op");
        m_oDatabase.ExecCached("RELEASE op");
    }
    catch (const std::exception& e)
    {
        UTL_LOG(UTL::LOG_Error, "rollback of a failed operation failed: %s\n", e.what());
    }
}

void DbOperationC::Done()
{
    if (m_bSavepoint)
    {
        m_oDatabase.ExecCached("RELEASE op");
    }
    m_bDone = true;
}

void DbOperationC::BeginRead(const DbDatabaseC& oDatabase, const char* pszOperation)
{
    CheckRead(oDatabase, pszOperation);
    const_cast<DbDatabaseC&>(oDatabase).JoinTransactions();
}

void DbOperationC::CheckRead(const DbDatabaseC& oDatabase, const char* pszOperation)
{
    DbFaultC::Check(pszOperation);
    oDatabase.RequireOpen();
}
} // namespace ODM
