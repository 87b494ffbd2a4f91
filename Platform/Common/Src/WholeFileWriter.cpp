#include "IO/WholeFileWriter.h"

#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace IO
{
namespace
{
// The rename itself reaches the disk only with its folder; a failure here leaves a whole
// file, old or new, so it is not reported.
void SyncFolderOf(const std::string& strTarget)
{
    const std::string strFolder = std::filesystem::path(strTarget).parent_path().string();
    const int fd = ::open(strFolder.empty() ? "." : strFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

WholeFileWriter::WholeFileWriter(const std::string& strTarget)
    : m_strTarget(strTarget), m_strTemporary(strTarget + ".part")
{
    if (!std::filesystem::path(strTarget).has_filename())
    {
        return;
    }
    // What an interrupted write left behind; a folder in its place stays and fails the open.
    ::unlink(m_strTemporary.c_str());
    // Made as any new file, the umask giving its rights.
    const int fd = ::open(m_strTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
    {
        return;
    }
    m_pFile = ::fdopen(fd, "wb");
    if (m_pFile == nullptr)
    {
        ::close(fd);
        ::unlink(m_strTemporary.c_str());
    }
}

WholeFileWriter::~WholeFileWriter()
{
    if (m_pFile != nullptr)
    {
        std::fclose(m_pFile);
        ::unlink(m_strTemporary.c_str());
    }
}

bool WholeFileWriter::Write(const void* pData, std::size_t nBytes)
{
    if (m_pFile == nullptr || m_bFailed)
    {
        return false;
    }
    m_bFailed = std::fwrite(pData, 1, nBytes, m_pFile) != nBytes;
    return !m_bFailed;
}

bool WholeFileWriter::Commit()
{
    if (m_pFile == nullptr)
    {
        return false;
    }
    const bool bOnDisk =
        !m_bFailed && std::fflush(m_pFile) == 0 && std::ferror(m_pFile) == 0 && ::fsync(::fileno(m_pFile)) == 0;
    const bool bClosed = std::fclose(m_pFile) == 0;
    m_pFile = nullptr;
    std::error_code oError;
    const std::filesystem::file_type eType = std::filesystem::status(m_strTarget, oError).type();
    // A folder, a pipe or a device in the target's place is no file to be replaced.
    const bool bReplaceable =
        eType == std::filesystem::file_type::not_found || eType == std::filesystem::file_type::regular;
    if (!bOnDisk || !bClosed || !bReplaceable || std::rename(m_strTemporary.c_str(), m_strTarget.c_str()) != 0)
    {
        ::unlink(m_strTemporary.c_str());
        return false;
    }
    SyncFolderOf(m_strTarget);
    return true;
}
} // namespace IO
