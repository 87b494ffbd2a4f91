#pragma once
#include "ODM/DbTransactionC.h"

// The application base's name, but it needs only the job database, whose own tests guard
// their stores with it: it is built there.
namespace ABL
{
// The framework's transaction guard of a store or a read: begun (the framework passes
// 1 and 0), committed explicitly after the last record, and rolled back when it goes out
// of scope uncommitted, so that an error thrown in between leaves the jobs unchanged.
class DbTransactionGuardC
{
public:
    DbTransactionGuardC() = default;
    // Constructs and begins at once.
    DbTransactionGuardC(short nWrite, short nFlags);
    ~DbTransactionGuardC() = default;
    DbTransactionGuardC(const DbTransactionGuardC&) = delete;
    DbTransactionGuardC& operator=(const DbTransactionGuardC&) = delete;

    void Begin(short nWrite, short nFlags) { m_oTransaction.Begin(nWrite, nFlags); }
    void Commit() { m_oTransaction.Commit(); }
    void Abort() { m_oTransaction.Abort(); }
    bool IsActive() const { return m_oTransaction.Is_active(); }

private:
    ODM::DbTransactionC m_oTransaction;
};

// The name the stores of the applications use for the guard.
using DbTransactionC = DbTransactionGuardC;
} // namespace ABL
