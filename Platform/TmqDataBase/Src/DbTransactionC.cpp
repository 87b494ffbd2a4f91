/*
 * Nests transactions and tells the databases enlisted in them how each one ended. Every object is
 * on one shared list from construction to destruction, while Begin, Commit and Abort decide which
 * are active and a serial number decides which is innermost. Commit and Abort both end in Finish,
 * which releases the databases and then runs, hands outward or drops the work left by AfterCommit.
 * The list has no lock, so all of this belongs to one thread.
 */
#include "ODM/DbTransactionC.h"
#include <algorithm>
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFaultC.h"
#include "UTL/Report.h"

namespace ODM
{
namespace
{
// The transactions alive, in the order of their construction (GUI thread only).
std::vector<DbTransactionC*>& Stack()
{
    static std::vector<DbTransactionC*> s_vecStack;
    return s_vecStack;
}

unsigned long NextSerial()
{
    static unsigned long s_ulSerial = 0;
    return ++s_ulSerial;
}
} // namespace

DbTransactionC::DbTransactionC() { Stack().push_back(this); }

// Leaving scope without a Commit rolls back. The object is searched for in the whole list, since
// transactions need not be destroyed in reverse order of construction.
DbTransactionC::~DbTransactionC()
{
    if (m_bActive)
    {
        Abort();
    }
    auto& vecStack = Stack();
    vecStack.erase(std::remove(vecStack.begin(), vecStack.end(), this), vecStack.end());
}

void DbTransactionC::Begin(short nWrite, short)
{
    DbFaultC::Check("Begin");
    if (m_bActive)
    {
        throw DbErrorC(DBE_Transaction, "transaction begun twice");
    }
    // Set only after the checks, so a Begin that throws changes nothing. An object that was
    // committed or aborted may begin again and gets a new serial.
    m_bActive = true;
    m_bReadOnly = nWrite == 0;
    // Nesting follows the order of Begin, whatever the order of construction.
    m_ulSerial = NextSerial();
}

void DbTransactionC::Commit()
{
    DbFaultC::Check("Commit");
    if (!m_bActive)
    {
        throw DbErrorC(DBE_Transaction, "commit of a transaction that is not active");
    }
    // Only the innermost may commit. The exception leaves both transactions active, so the caller
    // can still end the inner one and try again.
    if (CurrentActive() != this)
    {
        throw DbErrorC(DBE_Transaction, "commit while an inner transaction is still active");
    }
    Finish(true);
}

void DbTransactionC::Abort()
{
    if (!m_bActive)
    {
        return;
    }
    // Inner transactions still active go with this one.
    for (DbTransactionC* poInner = CurrentActive(); poInner && poInner != this; poInner = CurrentActive())
    {
        poInner->Finish(false);
    }
    Finish(false);
}

void DbTransactionC::Finish(bool bCommit)
{
    // Databases leave in reverse order of enlisting. An entry is removed only after its call
    // returned: if that throws, the database is still listed and the transaction still active.
    while (!m_vecDatabases.empty())
    {
        m_vecDatabases.back()->LeaveTransaction(this, bCommit);
        m_vecDatabases.pop_back();
    }
    // Must come before CurrentActive is asked below, which would otherwise find this transaction
    // and not the enclosing one.
    m_bActive = false;
    std::vector<std::function<void()>> vecWork;
    // Taken out of the member first, so work that uses this transaction again does not change the
    // list being run. After an abort it is simply dropped.
    vecWork.swap(m_vecAfterCommit);
    if (!bCommit)
    {
        return;
    }
    // An inner commit hands its work to the enclosing transaction.
    if (DbTransactionC* poOuter = CurrentActive())
    {
        for (auto& fnWork : vecWork)
        {
            poOuter->m_vecAfterCommit.push_back(std::move(fnWork));
        }
        return;
    }
    for (auto& fnWork : vecWork)
    {
        fnWork();
    }
}

// Runs the work at once when no transaction is active. Otherwise it waits until the outermost one
// has committed, and an abort at any level on the way discards it.
void DbTransactionC::AfterCommit(std::function<void()> fnWork)
{
    if (DbTransactionC* poInnermost = CurrentActive())
    {
        poInnermost->m_vecAfterCommit.push_back(std::move(fnWork));
        return;
    }
    fnWork();
}

void DbTransactionC::Enlist(DbDatabaseC* poDatabase) { m_vecDatabases.push_back(poDatabase); }

// For a database that must no longer be told of the end: Finish will not call LeaveTransaction on
// it.
void DbTransactionC::Forget(DbDatabaseC* poDatabase)
{
    m_vecDatabases.erase(std::remove(m_vecDatabases.begin(), m_vecDatabases.end(), poDatabase), m_vecDatabases.end());
}

// The one constructed last, begun or not. If A is constructed before B but begun after it, this
// returns B while CurrentActive returns A.
DbTransactionC* DbTransactionC::Current()
{
    const auto& vecStack = Stack();
    return vecStack.empty() ? nullptr : vecStack.back();
}

DbTransactionC* DbTransactionC::CurrentActive()
{
    // The one begun last, found without the list GetActive makes: every commit asks.
    DbTransactionC* poInnermost = nullptr;
    for (DbTransactionC* poTransaction : Stack())
    {
        if (poTransaction->m_bActive && (poInnermost == nullptr || poTransaction->m_ulSerial > poInnermost->m_ulSerial))
        {
            poInnermost = poTransaction;
        }
    }
    return poInnermost;
}

// Sorted by serial, so the outermost transaction comes first and the innermost last.
std::vector<DbTransactionC*> DbTransactionC::GetActive()
{
    std::vector<DbTransactionC*> vecActive;
    for (DbTransactionC* poTransaction : Stack())
    {
        if (poTransaction->m_bActive)
        {
            vecActive.push_back(poTransaction);
        }
    }
    std::sort(vecActive.begin(), vecActive.end(),
              [](const DbTransactionC* a, const DbTransactionC* b) { return a->m_ulSerial < b->m_ulSerial; });
    return vecActive;
}
} // namespace ODM
