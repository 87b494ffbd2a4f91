#include "DbWriterLockC.h"
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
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
        oHolder.nPid = getpid();
        oHolder.nFd = Lock(strPath);
        if (oHolder.nFd < 0 && errno == EWOULDBLOCK)
        {
            Holders().erase(strPath);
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
