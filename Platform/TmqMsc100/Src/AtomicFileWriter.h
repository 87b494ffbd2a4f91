#pragma once
#include <cstddef>
#include <cstdio>
#include <string>

namespace MscKernel::General
{
// A file written beside its target under a temporary name and renamed over the target only
// once complete: a failed save leaves the old file as it was.
class AtomicFileWriter
{
public:
    explicit AtomicFileWriter(const std::string& strTarget);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    bool Write(const void* pData, std::size_t nBytes);
    // Closes and renames; false (temporary file removed) when anything failed.
    bool Commit();

private:
    std::string m_strTarget;
    std::string m_strTemporary;
    std::FILE* m_pFile = nullptr;
    bool m_bFailed = false;
};
} // namespace MscKernel::General
