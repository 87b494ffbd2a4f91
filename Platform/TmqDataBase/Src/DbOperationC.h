#pragma once

namespace ODM
{
class DbDatabaseC;

// One atomic write of a database: it joins the active transactions and runs inside a
// savepoint of its own, which is rolled back unless Done is reached, so that a failure
// in the middle of an operation leaves nothing of it behind. A write of one statement
// needs no savepoint: the engine undoes a failed statement whole by itself.
class DbOperationC
{
public:
    enum ScopeE
    {
        OS_Savepoint,
        OS_OneStatement,
    };
    DbOperationC(DbDatabaseC& oDatabase, const char* pszOperation, ScopeE eScope = OS_Savepoint);
    ~DbOperationC();
    DbOperationC(const DbOperationC&) = delete;
    DbOperationC& operator=(const DbOperationC&) = delete;

    void Done();

    // The checks of a read: fault check point, open database, active transactions joined.
    static void BeginRead(const DbDatabaseC& oDatabase, const char* pszOperation);
    // The same without joining the transactions, for a read that may be answered from
    // memory and joins them only where it reads the job.
    static void CheckRead(const DbDatabaseC& oDatabase, const char* pszOperation);

private:
    DbDatabaseC& m_oDatabase;
    bool m_bSavepoint;
    bool m_bDone = false;
};
} // namespace ODM
