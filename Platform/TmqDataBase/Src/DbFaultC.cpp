/*
 * Counts how often named check points are passed and makes a chosen pass fail, kill the process or
 * run a callback. Check is called at each point; FailAt, KillAt and RunAt arm the one fault that
 * the whole process shares, so arming again replaces the earlier one. A fault fires once and then
 * disarms itself. The shared state has no lock of its own.
 */
#include "ODM/DbFaultC.h"
#include "ODM/DbErrorC.h"
#include <csignal>
#include <string_view>
#include <unordered_map>

namespace ODM
{
namespace
{
struct FaultS
{
    bool bArmed = false;
    std::string strOperation;
    unsigned nRemaining = 0;
    long lCode = DBE_Injected;
    std::string strText;
    bool bKill = false;
    std::function<void()> fnAction;
};

FaultS& GetFault()
{
    static FaultS s_oFault;
    return s_oFault;
}

// Keyed by the check points' names, which are literals: counting allocates nothing.
std::unordered_map<std::string_view, unsigned>& PassCounts()
{
    static std::unordered_map<std::string_view, unsigned> s_mapCounts;
    return s_mapCounts;
}
} // namespace

// Sets every member of the fault, so nothing of an earlier one survives. An occurrence of 0 leaves
// it disarmed, and a null or empty operation matches any check point.
void DbFaultC::FailAt(const char* pszOperation, unsigned nOccurrence, long lCode, const char* pszText)
{
    FaultS& oFault = GetFault();
    oFault.bArmed = nOccurrence > 0;
    oFault.strOperation = pszOperation ? pszOperation : "";
    oFault.nRemaining = nOccurrence;
    oFault.lCode = lCode;
    oFault.strText = pszText ? pszText : "";
    oFault.bKill = false;
    oFault.fnAction = nullptr;
}

void DbFaultC::KillAt(const char* pszOperation, unsigned nOccurrence)
{
    FailAt(pszOperation, nOccurrence);
    // Must follow FailAt, which resets the kill flag; the same goes for the action in RunAt.
    GetFault().bKill = true;
}

void DbFaultC::RunAt(const char* pszOperation, std::function<void()> fnAction, unsigned nOccurrence)
{
    FailAt(pszOperation, nOccurrence);
    GetFault().fnAction = std::move(fnAction);
}

void DbFaultC::Clear()
{
    GetFault().bArmed = false;
    GetFault().fnAction = nullptr;
    PassCounts().clear();
}

unsigned DbFaultC::GetPassCount(const char* pszOperation)
{
    const auto it = PassCounts().find(pszOperation);
    return it == PassCounts().end() ? 0 : it->second;
}

bool DbFaultC::IsArmed() { return GetFault().bArmed; }

void DbFaultC::Check(const char* pszOperation)
{
    // Counted before the fault is looked at, so passes add up even when nothing is armed. The map
    // keeps a view of the name, not a copy: the text must outlive the entry.
    ++PassCounts()[pszOperation];
    FaultS& oFault = GetFault();
    if (!oFault.bArmed || (!oFault.strOperation.empty() && oFault.strOperation != pszOperation))
    {
        return;
    }
    // Armed with occurrence 3, the first two matching passes bring the count to 2 and 1 and
    // return; the third brings it to 0 and fires.
    if (--oFault.nRemaining > 0)
    {
        return;
    }
    // Disarmed before anything fires, so the action may pass check points itself, or arm the next
    // fault, without setting this one off again.
    oFault.bArmed = false;
    if (oFault.fnAction)
    {
        // Moved to a local because the action may call RunAt or Clear, which would otherwise
        // replace the function while it runs.
        const std::function<void()> fnAction = std::move(oFault.fnAction);
        oFault.fnAction = nullptr;
        fnAction();
        return;
    }
    if (oFault.bKill)
    {
        std::raise(SIGKILL);
    }
    throw DbErrorC(oFault.lCode, oFault.strText.empty() ? std::string("injected failure in ") + pszOperation
                                                        : oFault.strText);
}
} // namespace ODM
