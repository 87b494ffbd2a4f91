/*
 * Finds files and folders by a plain path or a pattern. FindFirst collects the matches into a list
 * and FindNext steps through it until FS_NotFound. Only the last part of the path is matched, and
 * the entries keep the order in which the directory gives them.
 */
#include "CPI/FileIteratorC.h"
#include "IO/FileServices.h"
#include <fnmatch.h>
#include <sys/stat.h>
#include <filesystem>

namespace CPI
{
namespace
{
bool Describe(const std::filesystem::path& oPath, FileInfoC& oInfo)
{
    struct stat oStat{};
    // stat follows symbolic links, so a dangling link fails here and is left out of the results.
    if (::stat(oPath.c_str(), &oStat) != 0)
    {
        return false;
    }
    const bool bFolder = S_ISDIR(oStat.st_mode);
    oInfo.Set(StringC::FromUtf8(oPath.filename().string()), bFolder ? FileInfoC::ATTR_FOLDER : 0,
              bFolder ? 0 : static_cast<uint64_t>(oStat.st_size), oStat.st_ctime, oStat.st_mtime);
    return true;
}
} // namespace

FileStatusE FileIteratorC::FindFirst(const StringC& strPattern, FileInfoC& oInfo)
{
    m_vecFound.clear();
    m_nNext = 0;
    const std::filesystem::path oPattern(IO::ToNativePath(strPattern));
    const std::string strName = oPattern.filename().string();
    // Without * or ? the name is looked up directly, so letter case counts wherever the file
    // system tells it apart.
    if (strName.find_first_of("*?") == std::string::npos)
    {
        FileInfoC oFound;
        if (!strName.empty() && Describe(oPattern, oFound))
        {
            m_vecFound.push_back(oFound);
        }
    }
    else
    {
        const std::filesystem::path oFolder = oPattern.has_parent_path() ? oPattern.parent_path() : ".";
        std::error_code oError;
        // A folder that cannot be opened yields the end iterator: the loop is skipped and the
        // search returns FS_NotFound.
        for (const auto& oEntry : std::filesystem::directory_iterator(oFolder, oError))
        {
            FileInfoC oFound;
            // The devices' file systems tell no letter case apart: "*.xml" finds ROAD.XML.
            if (::fnmatch(strName.c_str(), oEntry.path().filename().c_str(), FNM_CASEFOLD) == 0 &&
                Describe(oEntry.path(), oFound))
            {
                m_vecFound.push_back(oFound);
            }
        }
    }
    return FindNext(oInfo);
}

FileStatusE FileIteratorC::FindNext(FileInfoC& oInfo)
{
    if (m_nNext >= m_vecFound.size())
    {
        return FS_NotFound;
    }
    oInfo = m_vecFound[m_nNext++];
    return FS_Ok;
}
} // namespace CPI
