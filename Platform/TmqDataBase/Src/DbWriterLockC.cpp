#include "DbWriterLockC.h"
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <map>
#include "Common/StringC.h"
#include "ODM/DbErrorC.h"

namespace ODM
{
namespace
{
struct HolderS
{
    int nFd = -1;
    int nCount = 0;
    pid_t nPid = 0;
};

// The locks this process holds, by job file. A child process inherits its parent's
// entries but is another program: they are not its own. Never destroyed: jobs kept by
// static objects of the libraries are closed while the program ends, after the statics
// made later than this one are gone.
std::map<std::string, HolderS>& Holders()
{
    static auto* s_pmapHolders = new std::map<std::string, HolderS>;
    std::map<std::string, HolderS>& mapHolders = *s_pmapHolders;
    const pid_t nPid = getpid();
    for (auto it = mapHolders.begin(); it != mapHolders.end();)
    {
        if (it->second.nPid != nPid)
        {
            if (it->second.nFd >= 0)
            {
                close(it->second.nFd);
            }
            it = mapHolders.erase(it);
        }
        else
        {
            ++it;
        }
    }
    return mapHolders;
}

struct RefusalS
{
    int nCount = 0;
    pid_t nPid = 0;
    // The refused job read here that kept this one from being taken; empty when another
    // program holds this one.
    std::string strBlocker;
};

// The jobs this process was refused and still reads, by job file; never destroyed, for
// the reason the holders are not.
std::map<std::string, RefusalS>& Refusals()
{
    static auto* s_pmapRefusals = new std::map<std::string, RefusalS>;
    std::erase_if(*s_pmapRefusals, [nPid = getpid()](const auto& oEntry) { return oEntry.second.nPid != nPid; });
    return *s_pmapRefusals;
}

// Another job this process was refused because another program holds it; empty when none.
std::string HeldElsewhereBesides(const std::string& strPath)
{
    for (const auto& [strRefused, oRefusal] : Refusals())
    {
        if (strRefused != strPath && oRefusal.strBlocker.empty())
        {
            return strRefused;
        }
    }
    return std::string();
}

void Refuse(const std::string& strPath, const std::string& strBlocker)
{
    RefusalS& oRefusal = Refusals()[strPath];
    if (oRefusal.nCount++ == 0)
    {
        oRefusal.nPid = getpid();
        oRefusal.strBlocker = strBlocker;
    }
}

// A descriptor of the file with the lock taken; -1 with errno set when it cannot be had.
int Lock(const std::string& strPath)
{
    const int nFd = open(strPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (nFd < 0)
    {
        return -1;
    }
    if (flock(nFd, LOCK_EX | LOCK_NB) != 0)
    {
        const int nError = errno;
        close(nFd);
        errno = nError;
        return -1;
    }
    return nFd;
}
} // namespace

bool DbWriterLockC::Take(const std::string& strPath)
{
    HolderS& oHolder = Holders()[strPath];
    if (oHolder.nCount == 0)
    {
        if (const std::string strBlocker = HeldElsewhereBesides(strPath); !strBlocker.empty())
        {
            Holders().erase(strPath);
            Refuse(strPath, strBlocker);
            return false;
        }
        oHolder.nPid = getpid();
        oHolder.nFd = Lock(strPath);
        if (oHolder.nFd < 0 && errno == EWOULDBLOCK)
        {
            Holders().erase(strPath);
            Refuse(strPath, std::string());
            return false;
        }
        // A medium without locks has no other writer to be told of: the job is written.
    }
    ++oHolder.nCount;
    return true;
}

DbErrorC DbWriterLockC::OpenElsewhere(const StringC& strName)
{
    return DbErrorC(DBE_JobBusy, "the job \"" + strName.ToUtf8() + "\" is open on another device");
}

DbErrorC DbWriterLockC::OpenElsewhere(const StringC& strName, const std::string& strPath)
{
    const auto it = Refusals().find(strPath);
    if (it == Refusals().end() || it->second.strBlocker.empty())
    {
        return OpenElsewhere(strName);
    }
    return DbErrorC(DBE_JobBusy, "the job \"" + strName.ToUtf8() + "\" is only read here while the job \"" +
                                     std::filesystem::path(it->second.strBlocker).stem().string() +
                                     "\" is open on another device");
}

void DbWriterLockC::Forget(const std::string& strPath)
{
    const auto it = Refusals().find(strPath);
    if (it != Refusals().end() && --it->second.nCount == 0)
    {
        Refusals().erase(it);
    }
}

void DbWriterLockC::Release(const std::string& strPath)
{
    const auto it = Holders().find(strPath);
    if (it != Holders().end() && --it->second.nCount == 0)
    {
        if (it->second.nFd >= 0)
        {
            close(it->second.nFd);
        }
        Holders().erase(it);
    }
}

bool DbWriterLockC::IsHeldElsewhere(const std::string& strPath)
{
    if (Holders().count(strPath) > 0)
    {
        return false;
    }
    const int nFd = Lock(strPath);
    if (nFd < 0)
    {
        return errno == EWOULDBLOCK;
    }
    close(nFd);
    return false;
}
} // namespace ODM
