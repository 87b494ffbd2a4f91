/*
 * Serialises writers through an exclusive flock on the folder's ".lock" file, and moves files
 * without replacing a taken name, by an exclusive rename or else by link and unlink.
 */
#include "DbDeviceLockC.h"
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include "ODM/DbErrorC.h"
#include "DbIoError.h"

namespace ODM
{
namespace
{
[[noreturn]] void ThrowIo(const std::string& strWhat)
{
    throw IoError(strWhat, errno);
}
} // namespace

DbDeviceLockC::DbDeviceLockC(const std::string& strFolder)
{
    const std::string strPath = strFolder + "/.lock";
    // O_CLOEXEC keeps the descriptor out of programs started by exec, which would otherwise go on
    // holding the lock; O_NOFOLLOW makes the open fail if ".lock" is a symbolic link.
    m_nFd = open(strPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (m_nFd < 0)
    {
        ThrowIo("cannot lock the device folder " + strFolder);
    }
    while (flock(m_nFd, LOCK_EX) != 0)
    {
        // A signal only interrupts the wait, so EINTR tries again. Any other error closes the
        // descriptor here, since the destructor does not run when the constructor throws.
        if (errno != EINTR)
        {
            close(m_nFd);
            ThrowIo("cannot lock the device folder " + strFolder);
        }
    }
}

DbDeviceLockC::~DbDeviceLockC() { close(m_nFd); }

int DbDeviceLockC::MoveNoReplace(const std::string& strFrom, const std::string& strTo)
{
    if (renameat2(AT_FDCWD, strFrom.c_str(), AT_FDCWD, strTo.c_str(), RENAME_NOREPLACE) == 0)
    {
        return 0;
    }
    // Only these two codes lead to the fallback; EEXIST, for one, goes straight back to the
    // caller.
    if (errno != EINVAL && errno != ENOSYS)
    {
        return errno;
    }
    // File systems without an exclusive rename still refuse a link onto a taken name.
    if (link(strFrom.c_str(), strTo.c_str()) != 0)
    {
        return errno;
    }
    // Until this call the file carries both names, so it can be reached under at least one of them
    // throughout.
    unlink(strFrom.c_str());
    return 0;
}
} // namespace ODM
