/*
 * Lists the regular files of one folder that match a pattern. FindFirst gathers and sorts all the
 * matches, then FindNext hands them out one by one, returning 0 for an entry and 1 at the end.
 * Files created or deleted later do not change the list.
 */
#include "IO/FileFindC.h"

#include "IO/FileServices.h"

#include <algorithm>
#include <dirent.h>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>

namespace IO
{
int FileFindC::FindFirst(const StringC& strPattern, CPI::FileInfoC& oEntry)
{
    m_vecFound.clear();
    m_nNext = 0;
    // A path that ToDevicePath turns down comes back empty, and the search then ends as if nothing
    // had matched.
    const std::string strNative = ToDevicePath(strPattern);
    if (!strNative.empty())
    {
        const std::filesystem::path oPattern(strNative);
        const std::string strName = oPattern.filename().string();
        // The entries are looked at by name within the open folder: a folder of a thousand
        // designs would otherwise walk its whole path a thousand times.
        if (DIR* poFolder = ::opendir(oPattern.parent_path().c_str()))
        {
            while (const dirent* poFound = ::readdir(poFolder))
            {
                struct stat oStat{};
                // Flag 0 makes fstatat follow symbolic links, so a link to a regular file is
                // listed with the size and times of its target.
                if (::fnmatch(strName.c_str(), poFound->d_name, FNM_CASEFOLD) == 0 &&
                    ::fstatat(::dirfd(poFolder), poFound->d_name, &oStat, 0) == 0 && S_ISREG(oStat.st_mode))
                {
                    CPI::FileInfoC oInfo;
                    oInfo.Set(StringC::FromUtf8(poFound->d_name), 0, static_cast<uint64_t>(oStat.st_size),
                              oStat.st_ctime, oStat.st_mtime);
                    m_vecFound.push_back(oInfo);
                }
            }
            ::closedir(poFolder);
        }
        std::sort(m_vecFound.begin(), m_vecFound.end(),
                  [](const CPI::FileInfoC& oA, const CPI::FileInfoC& oB) { return oA.GetName() < oB.GetName(); });
    }
    return FindNext(oEntry);
}

int FileFindC::FindNext(CPI::FileInfoC& oEntry)
{
    if (m_nNext >= m_vecFound.size())
    {
        return 1;
    }
    oEntry = m_vecFound[m_nNext++];
    return 0;
}
// A pattern with wildcards exists as soon as one file matches; a folder does not count.
bool FileFindC::Exists(const StringC& strPath)
{
    FileFindC oFind;
    CPI::FileInfoC oEntry;
    return oFind.FindFirst(strPath, oEntry) == 0;
}
} // namespace IO
