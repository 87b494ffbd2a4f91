#pragma once
#include <functional>
#include <string>

namespace ODM
{
// Failure on demand for tests: every job-database operation passes a check point
// named after it ("StorePoint", "SetField", "Commit", "OpenJob", ...). An armed fault
// makes the chosen occurrence of that check point throw DbErrorC.
class DbFaultC
{
public:
    // The nOccurrence-th next check point named pszOperation (any operation when null)
    // throws DbErrorC with the code lCode and the text pszText (null: "injected failure
    // in <operation>"). The fault then disarms itself.
    static void FailAt(const char* pszOperation, unsigned nOccurrence = 1, long lCode = 900,
                       const char* pszText = nullptr);
    // The nOccurrence-th next check point named pszOperation ends the process at once
    // (SIGKILL), as a pulled battery would: for tests that look at what a crash leaves.
    static void KillAt(const char* pszOperation, unsigned nOccurrence = 1);
    // The nOccurrence-th next check point named pszOperation runs fnAction and goes on:
    // for tests that make another writer act at exactly that moment.
    static void RunAt(const char* pszOperation, std::function<void()> fnAction, unsigned nOccurrence = 1);
    // Disarms the fault and sets every count back to 0.
    static void Clear();
    static bool IsArmed();
    // How many check points of that name were passed since the last Clear, armed or not:
    // what a test sees of the operations a failure left out.
    static unsigned GetPassCount(const char* pszOperation);

    // Called by every operation; throws when the armed fault falls due.
    static void Check(const char* pszOperation);
};
} // namespace ODM
