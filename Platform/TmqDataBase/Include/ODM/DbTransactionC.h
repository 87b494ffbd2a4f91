#pragma once
#include <functional>
#include <vector>

namespace ODM
{
class DbDatabaseC;

// A transaction of the job database. Transactions nest: the one constructed last is the
// current one, and an inner transaction is a savepoint of the outer one, so that rolling
// back the inner keeps the outer's work and rolling back the outer drops both. Every
// database that works while a transaction is active joins it; committing the outermost
// transaction makes its work durable in every joined job. Destroyed while active, a
// transaction rolls back.
class DbTransactionC
{
public:
    DbTransactionC();
    ~DbTransactionC();
    DbTransactionC(const DbTransactionC&) = delete;
    DbTransactionC& operator=(const DbTransactionC&) = delete;

    // nWrite 1: a read-write transaction; 0: a read transaction, in which writes are
    // refused with DbErrorC (DBE_ReadOnly). The second argument is accepted as the
    // framework passes it and has no further meaning here.
    void Begin(short nWrite = 1, short nFlags = 0);
    // Makes the work since Begin part of the enclosing transaction, or durable when
    // this is the outermost one. Throws DBE_Transaction when not active or while an
    // inner transaction is still active.
    void Commit();
    void End() { Commit(); }
    // Drops the work since Begin (and that of active inner transactions).
    void Abort();

    bool Is_active() const { return m_bActive; }
    bool IsReadOnly() const { return m_bReadOnly; }

    // The transaction constructed last and not yet destroyed; null when none.
    static DbTransactionC* Current();
    // The innermost active transaction; null when none.
    static DbTransactionC* CurrentActive();
    // The active transactions, outermost (begun first) first.
    static std::vector<DbTransactionC*> GetActive();
    // Runs the work once what is written now is durable: at once when no transaction is
    // active, else when the outermost one commits; a rollback of the transaction that
    // holds it drops it, so that nothing is announced that the job does not keep.
    static void AfterCommit(std::function<void()> fnWork);

private:
    friend class DbDatabaseC;
    void Enlist(DbDatabaseC* poDatabase);
    void Forget(DbDatabaseC* poDatabase);
    void Finish(bool bCommit);

    bool m_bActive = false;
    bool m_bReadOnly = false;
    unsigned long m_ulSerial = 0;
    std::vector<DbDatabaseC*> m_vecDatabases;
    std::vector<std::function<void()>> m_vecAfterCommit;
};
} // namespace ODM
