/*
 * Writes a text file under a temporary name and renames it over the target at the end. Open starts
 * the temporary, WriteLine remembers the first failure, and Commit or Discard ends the file; the
 * destructor discards whatever was not committed.
 */
#include "CSWR_CutSheetFile.h"

#include <cstdio>
#include <unistd.h>
#include <utility>

namespace CSWR
{
namespace
{
// One function for all cut sheet files of the process; while it is empty, Open uses fopen.
CutSheetFileC::OpenFnT& OpenFunction()
{
    static CutSheetFileC::OpenFnT s_fnOpen;
    return s_fnOpen;
}
} // namespace

CutSheetFileC::~CutSheetFileC() { Discard(); }

bool CutSheetFileC::Open(const std::string& strTarget)
{
    // Refusing here keeps the stream and target of the file being written.
    if (m_poStream != nullptr)
    {
        return false;
    }
    const std::string strTemporary = TemporaryOf(strTarget);
    // What an interrupted write left behind.
    std::remove(strTemporary.c_str());
    m_poStream = OpenFunction() ? OpenFunction()(strTemporary) : std::fopen(strTemporary.c_str(), "w");
    m_strTarget = strTarget;
    m_bFailed = false;
    return m_poStream != nullptr;
}

void CutSheetFileC::WriteLine(const std::string& strLine)
{
    if (m_poStream == nullptr || m_bFailed)
    {
        // The failure sticks until the next Open, so callers may write all lines and check only
        // Commit.
        m_bFailed = true;
        return;
    }
    m_bFailed = std::fwrite(strLine.data(), 1, strLine.size(), m_poStream) != strLine.size() ||
                std::fputc('\n', m_poStream) == EOF;
}

bool CutSheetFileC::Commit()
{
    if (m_poStream == nullptr)
    {
        return false;
    }
    // On the disk before the rename: after a power cut the old sheet or the new one stands,
    // not an empty file.
    const bool bFlushed = !m_bFailed && std::fflush(m_poStream) == 0 && std::ferror(m_poStream) == 0 &&
                          ::fsync(::fileno(m_poStream)) == 0;
    // Closed even after a failed flush, since the stream must be released either way. With the
    // pointer null, a later Discard does nothing.
    const bool bClosed = std::fclose(m_poStream) == 0;
    m_poStream = nullptr;
    const std::string strTemporary = TemporaryOf(m_strTarget);
    if (!bFlushed || !bClosed || std::rename(strTemporary.c_str(), m_strTarget.c_str()) != 0)
    {
        std::remove(strTemporary.c_str());
        return false;
    }
    return true;
}

void CutSheetFileC::Discard()
{
    if (m_poStream == nullptr)
    {
        return;
    }
    // Closed before the removal; the target itself is not touched.
    std::fclose(m_poStream);
    m_poStream = nullptr;
    std::remove(TemporaryOf(m_strTarget).c_str());
}

void CutSheetFileC::SetOpenFunction(OpenFnT fnOpen) { OpenFunction() = std::move(fnOpen); }
} // namespace CSWR
