/*
 * Lets a test arm one simulated outcome for a named operation, which that operation collects
 * through Due. RaiseNext and AnswerNext fill the same single slot, so a later call replaces an
 * outcome still waiting. A mutex guards the slot and its flag.
 */
#include "MscKernel/KitFault.h"
#include "MscKernel/KitExceptions.h"

#include <mutex>
#include <stdexcept>
#include <string>

namespace MscKernel::Testing
{
namespace
{
struct Armed
{
    std::string strOperation;
    bool bRaise = false;
    int nResult = 0;
    KitFault::ExceptionKind eKind = KitFault::EXC_GENERIC;
    std::wstring strMessage;
};

std::mutex g_oMutex;
bool g_bArmed = false;
Armed g_oArmed;

[[noreturn]] void Raise(KitFault::ExceptionKind eKind, const std::wstring& strMessage)
{
    using namespace MscKernel::Exception;
    switch (eKind)
    {
    case KitFault::EXC_NOT_ENOUGH_MEMORY: throw E_NotEnoughMemory(strMessage);
    case KitFault::EXC_ESCAPE: throw E_Escape(strMessage);
    case KitFault::EXC_FILE_ERROR: throw EFileError::E_FileError(strMessage);
    case KitFault::EXC_NEGATIVE_VOLUME: throw EGeometric::E_NegativeVolume(strMessage);
    case KitFault::EXC_CRITICAL: throw E_CriticalException(strMessage);
    case KitFault::EXC_GENERIC: throw E_Exception(strMessage);
    // Leaves the switch for the throw below, whose type is not one of the kit's own exceptions.
    case KitFault::EXC_FOREIGN: break;
    }
    throw std::runtime_error("foreign failure");
}
} // namespace

void KitFault::AnswerNext(const char* pszOperation, int nResult)
{
    std::lock_guard<std::mutex> oLock(g_oMutex);
    g_oArmed = Armed{pszOperation, false, nResult, EXC_GENERIC, L""};
    g_bArmed = true;
}

void KitFault::RaiseNext(const char* pszOperation, ExceptionKind eKind, const wchar_t* pszMessage)
{
    std::lock_guard<std::mutex> oLock(g_oMutex);
    g_oArmed = Armed{pszOperation, true, 0, eKind, pszMessage ? pszMessage : L""};
    g_bArmed = true;
}

void KitFault::Clear()
{
    std::lock_guard<std::mutex> oLock(g_oMutex);
    // Dropping the flag is enough, since Due tests it before it looks at the slot.
    g_bArmed = false;
}

bool KitFault::Due(const char* pszOperation, int& nResult)
{
    Armed oArmed;
    {
        std::lock_guard<std::mutex> oLock(g_oMutex);
        // A query from another operation leaves the outcome armed for the one it names.
        if (!g_bArmed || g_oArmed.strOperation != pszOperation)
        {
            return false;
        }
        // Disarmed before it is delivered, so one arming affects one call; the copy lets the throw
        // happen after the lock is released.
        g_bArmed = false;
        oArmed = g_oArmed;
    }
    if (oArmed.bRaise)
    {
        Raise(oArmed.eKind, oArmed.strMessage);
    }
    nResult = oArmed.nResult;
    return true;
}
} // namespace MscKernel::Testing
