#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace IO
{
// A file written under a temporary name in the target's folder and renamed over the target
// only once it is complete and on the disk: after a failure or a power cut the target is
// either the old file or the new one, never a part of either. Not committed, the temporary
// file goes when the writer does.
class WholeFileWriter
{
public:
    // The temporary is the target's name with the process, a number and ".part"; not open
    // when it cannot be made.
    explicit WholeFileWriter(const std::string& strTarget);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    // False from the first failure on; the later writes are dropped.
    bool Write(const void* pData, std::size_t nBytes);
    // For writers that take a C stream; an error on it fails the commit. Null when not open.
    std::FILE* GetStream() const { return m_pFile; }
    // Syncs, closes and renames; false, with the temporary file removed and the target as it
    // was, when anything failed or something other than a file stands in the target's place.
    bool Commit();
    // The system's error number of the first failure (ENOSPC for a full medium, EROFS or
    // EACCES for one that cannot be written); 0 while nothing failed.
    int GetError() const { return m_nError; }

private:
    void Abandon();
    void ReleaseLock();
    void Fail(int nError);

    std::string m_strTarget;
    std::string m_strTemporary;
    std::FILE* m_pFile = nullptr;
    bool m_bFailed = false;
    int m_fdLock = -1;
    int m_nError = 0;
};
} // namespace IO
