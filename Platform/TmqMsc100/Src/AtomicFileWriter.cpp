/*
 * The constructor opens a temporary file, Write fills it and Commit puts it in the target's place;
 * destruction without Commit drops it. A failed open shows as a null m_pFile and a failed write
 * stays in m_bFailed, so a caller may chain its writes and look only at what Commit returns.
 */
#include "AtomicFileWriter.h"

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace MscKernel::General
{
AtomicFileWriter::AtomicFileWriter(const std::string& strTarget) : m_strTarget(strTarget)
{
    if (strTarget.empty() || strTarget.back() == '/')
    {
        return;
    }
    std::string strPattern = strTarget + ".XXXXXX";
    const int nDescriptor = ::mkstemp(strPattern.data());
    if (nDescriptor < 0)
    {
        return;
    }
    m_strTemporary = strPattern;
    m_pFile = ::fdopen(nDescriptor, "wb");
    if (m_pFile == nullptr)
    {
        ::close(nDescriptor);
        ::unlink(m_strTemporary.c_str());
    }
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (m_pFile != nullptr)
    {
        std::fclose(m_pFile);
        ::unlink(m_strTemporary.c_str());
    }
}

bool AtomicFileWriter::Write(const void* pData, std::size_t nBytes)
{
    if (m_pFile == nullptr || m_bFailed)
    {
        return false;
    }
    m_bFailed = std::fwrite(pData, 1, nBytes, m_pFile) != nBytes;
    return !m_bFailed;
}

bool AtomicFileWriter::Commit()
{
    if (m_pFile == nullptr)
    {
        return false;
    }
    // mkstemp makes the file for its owner alone; a saved file gets the usual rights.
    const mode_t nMask = ::umask(0);
    ::umask(nMask);
    ::fchmod(::fileno(m_pFile), 0666 & ~nMask);
    // Closing flushes what stdio still buffers, so a full disk may show only here.
    const bool bClosed = std::fclose(m_pFile) == 0;
    // Cleared so that the destructor does not close the stream a second time.
    m_pFile = nullptr;
    if (m_bFailed || !bClosed || std::rename(m_strTemporary.c_str(), m_strTarget.c_str()) != 0)
    {
        ::unlink(m_strTemporary.c_str());
        return false;
    }
    return true;
}
} // namespace MscKernel::General
