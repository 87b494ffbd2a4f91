#include "IO_FileEntry.h"
#include "IO_Path.h"
#include "CPI/FileInfoC.h"
#include "CPI/FileIteratorC.h"

namespace IO
{
FileEntry::FileEntry(const StringC& strPath) : m_strPath(strPath) {}

FileEntry::~FileEntry() = default;

int64_t FileEntry::GetCreationTime()
{
    const CPI::FileInfoC* pInfo = Info();
    return pInfo != nullptr ? pInfo->GetCreationTime() : 0;
}

int64_t FileEntry::GetLastWriteTime()
{
    const CPI::FileInfoC* pInfo = Info();
    return pInfo != nullptr ? pInfo->GetLastWriteTime() : 0;
}

uint32_t FileEntry::GetSize()
{
    const CPI::FileInfoC* pInfo = Info();
    return pInfo != nullptr ? static_cast<uint32_t>(pInfo->GetSize()) : 0;
}

StringC FileEntry::GetName() const { return Path::GetFileName(m_strPath); }

bool FileEntry::Refresh()
{
    if (m_poInfo == nullptr)
    {
        m_poInfo = std::make_unique<CPI::FileInfoC>();
    }
    CPI::FileIteratorC oSearch;
    if (oSearch.FindFirst(m_strPath, *m_poInfo) != CPI::FS_Ok)
    {
        m_poInfo.reset();
        return false;
    }
    return true;
}

const CPI::FileInfoC* FileEntry::Info()
{
    if (m_poInfo == nullptr)
    {
        Refresh();
    }
    return m_poInfo.get();
}
} // namespace IO
