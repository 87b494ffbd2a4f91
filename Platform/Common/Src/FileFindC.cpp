#include "IO/FileFindC.h"

#include "IO/FileServices.h"

#include <algorithm>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>

namespace IO
{
int FileFindC::FindFirst(const StringC& strPattern, CPI::FileInfoC& oEntry)
{
    m_vecFound.clear();
    m_nNext = 0;
    const std::string strNative = ToDevicePath(strPattern);
    if (!strNative.empty())
    {
        const std::filesystem::path oPattern(strNative);
        const std::string strName = oPattern.filename().string();
        std::error_code oError;
        for (const auto& oFound : std::filesystem::directory_iterator(oPattern.parent_path(), oError))
        {
            struct stat oStat{};
            const std::string strFound = oFound.path().filename().string();
            if (::fnmatch(strName.c_str(), strFound.c_str(), FNM_CASEFOLD) == 0 &&
                ::stat(oFound.path().c_str(), &oStat) == 0 && S_ISREG(oStat.st_mode))
            {
                CPI::FileInfoC oInfo;
                oInfo.Set(StringC::FromUtf8(strFound), 0, static_cast<uint64_t>(oStat.st_size), oStat.st_ctime,
                          oStat.st_mtime);
                m_vecFound.push_back(oInfo);
            }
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
} // namespace IO
