#pragma once
#include "Common/StringC.h"
#include <cstdint>
#include <memory>

namespace CPI
{
class FileInfoC;
}

namespace IO
{
// One file's information, fetched by the platform's file search when first asked for.
class FileEntry
{
public:
    explicit FileEntry(const StringC& strPath);
    ~FileEntry();
    FileEntry(const FileEntry&) = delete;
    FileEntry& operator=(const FileEntry&) = delete;

    // The platform's time values; 0 when the file cannot be found.
    int64_t GetCreationTime();
    int64_t GetLastWriteTime();
    // Bytes; 0 when the file cannot be found.
    uint32_t GetSize();
    StringC GetName() const;
    // Fetches the information again; false (and nothing kept) when the search finds nothing.
    bool Refresh();

private:
    const CPI::FileInfoC* Info();

    StringC m_strPath;
    std::unique_ptr<CPI::FileInfoC> m_poInfo;
};
} // namespace IO
