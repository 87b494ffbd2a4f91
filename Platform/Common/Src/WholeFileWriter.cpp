#include "IO/WholeFileWriter.h"

#include "IO/FileServices.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace IO
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* TEMPORARY_END = ".part";

// "<target>.<process>-<number>.part": two processes, or two writers of one process, never
// share a temporary, and the name says whose it is.
std::string TemporaryOf(const std::string& strTarget)
{
    static std::atomic<unsigned long> s_ulNext{0};
    return strTarget + "." + std::to_string(::getpid()) + "-" + std::to_string(s_ulNext++) + TEMPORARY_END;
}

// Whether the name is a temporary of the target, and the process that wrote it; 0 for the
// bare "<target>.part" of older hosts, whose writer is told by its lock alone.
bool IsTemporaryOf(const std::string& strName, const std::string& strTargetName, pid_t& nWriter)
{
    const std::string strEnd(TEMPORARY_END);
    if (strName.size() < strTargetName.size() + strEnd.size() || strName.compare(0, strTargetName.size(), strTargetName) != 0 ||
        strName.compare(strName.size() - strEnd.size(), strEnd.size(), strEnd) != 0)
    {
        return false;
    }
    const std::string strMiddle =
        strName.substr(strTargetName.size(), strName.size() - strTargetName.size() - strEnd.size());
    nWriter = 0;
    if (strMiddle.empty())
    {
        return true;
    }
    const size_t nDash = strMiddle.find('-');
    if (strMiddle[0] != '.' || nDash == std::string::npos || nDash < 2 || nDash + 1 == strMiddle.size() ||
        strMiddle.find_first_not_of("0123456789", 1) != nDash ||
        strMiddle.find_first_not_of("0123456789", nDash + 1) != std::string::npos || nDash > 10)
    {
        return false;
    }
    nWriter = static_cast<pid_t>(std::strtol(strMiddle.c_str() + 1, nullptr, 10));
    return nWriter > 0;
}

// A live writer holds a lock on its temporary for as long as it may rename it; a process
// that is gone holds none. Both must say the writer is gone: a process id seen from
// another namespace, or one taken again by another program, proves nothing alone.
bool WriterIsGone(const std::string& strTemporary, pid_t nWriter)
{
    if (nWriter != 0 && (nWriter == ::getpid() || ::kill(nWriter, 0) == 0 || errno != ESRCH))
    {
        return false;
    }
    const int fd = ::open(strTemporary.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
    {
        return false;
    }
    const bool bUnlocked = ::flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
    ::close(fd);
    return bUnlocked;
}

// What writers that died left beside the target: their temporaries go, a live one's stay.
void RemoveStaleTemporaries(const std::string& strTarget)
{
    const fs::path oTarget(strTarget);
    const std::string strTargetName = oTarget.filename().string();
    const fs::path oFolder = oTarget.parent_path().empty() ? fs::path(".") : oTarget.parent_path();
    std::error_code oError;
    for (fs::directory_iterator it(oFolder, oError), itEnd; !oError && it != itEnd; it.increment(oError))
    {
        pid_t nWriter = 0;
        const std::string strName = it->path().filename().string();
        std::error_code oTypeError;
        if (IsTemporaryOf(strName, strTargetName, nWriter) && it->is_regular_file(oTypeError) &&
            WriterIsGone(it->path().string(), nWriter))
        {
            ::unlink(it->path().c_str());
        }
    }
}
} // namespace

WholeFileWriter::WholeFileWriter(const std::string& strTarget)
    : m_strTarget(strTarget), m_strTemporary(TemporaryOf(strTarget))
{
    if (!fs::path(strTarget).has_filename())
    {
        m_nError = EISDIR;
        return;
    }
    RemoveStaleTemporaries(strTarget);
    // Made as any new file, the umask giving its rights; a name that is there already is
    // another's, never taken over.
    int fd = ::open(m_strTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // A name of this process's that is there already was left by a process that had its id
    // before; the writer of the same id in another namespace would hold its lock.
    if (fd < 0 && errno == EEXIST && WriterIsGone(m_strTemporary, 0))
    {
        ::unlink(m_strTemporary.c_str());
        fd = ::open(m_strTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd < 0)
    {
        m_nError = errno;
        return;
    }
    // Held on a descriptor of its own, the lock outlives the stream up to the rename.
    m_fdLock = ::dup(fd);
    if (m_fdLock >= 0)
    {
        ::flock(m_fdLock, LOCK_EX | LOCK_NB);
    }
    m_pFile = ::fdopen(fd, "wb");
    if (m_pFile == nullptr)
    {
        m_nError = errno;
        ::close(fd);
        Abandon();
    }
}

WholeFileWriter::~WholeFileWriter()
{
    if (m_pFile != nullptr)
    {
        std::fclose(m_pFile);
        m_pFile = nullptr;
        Abandon();
    }
    ReleaseLock();
}

void WholeFileWriter::Abandon()
{
    ::unlink(m_strTemporary.c_str());
    ReleaseLock();
}

void WholeFileWriter::ReleaseLock()
{
    if (m_fdLock >= 0)
    {
        ::close(m_fdLock);
        m_fdLock = -1;
    }
}

void WholeFileWriter::Fail(int nError)
{
    if (m_nError == 0)
    {
        m_nError = nError != 0 ? nError : EIO;
    }
}

bool WholeFileWriter::Write(const void* pData, std::size_t nBytes)
{
    if (m_pFile == nullptr || m_bFailed)
    {
        return false;
    }
    m_bFailed = std::fwrite(pData, 1, nBytes, m_pFile) != nBytes;
    if (m_bFailed)
    {
        Fail(errno);
    }
    return !m_bFailed;
}

bool WholeFileWriter::Commit()
{
    if (m_pFile == nullptr)
    {
        Fail(EBADF);
        return false;
    }
    errno = 0;
    const bool bOnDisk =
        !m_bFailed && std::fflush(m_pFile) == 0 && std::ferror(m_pFile) == 0 && ::fsync(::fileno(m_pFile)) == 0;
    if (!bOnDisk)
    {
        Fail(errno);
    }
    const bool bClosed = std::fclose(m_pFile) == 0;
    if (!bClosed)
    {
        Fail(errno);
    }
    m_pFile = nullptr;
    std::error_code oError;
    const fs::file_type eType = fs::status(m_strTarget, oError).type();
    // A folder, a pipe or a device in the target's place is no file to be replaced.
    const bool bReplaceable = eType == fs::file_type::not_found || eType == fs::file_type::regular;
    if (!bReplaceable)
    {
        Fail(EISDIR);
    }
    if (!bOnDisk || !bClosed || !bReplaceable || std::rename(m_strTemporary.c_str(), m_strTarget.c_str()) != 0)
    {
        Fail(errno);
        Abandon();
        return false;
    }
    ReleaseLock();
    // A failure of the folder's sync leaves a whole file, old or new: it is not reported.
    Native::SyncFolderOf(m_strTarget);
    return true;
}
} // namespace IO
