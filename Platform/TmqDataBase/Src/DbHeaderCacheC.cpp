#include "DbHeaderCacheC.h"

namespace ODM
{
DbHeaderCacheC& DbHeaderCacheC::Instance()
{
    static DbHeaderCacheC s_oCache;
    return s_oCache;
}

bool DbHeaderCacheC::TakeStamp(const std::string& strPath, StampS& oStamp)
{
    std::error_code oError;
    oStamp.oTime = std::filesystem::last_write_time(strPath, oError);
    if (oError)
    {
        return false;
    }
    oStamp.nSize = std::filesystem::file_size(strPath, oError);
    return !oError;
}

bool DbHeaderCacheC::Find(const std::string& strPath, const StampS& oStamp, JobInfoC& oInfo) const
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    const auto it = m_mapEntries.find(strPath);
    if (it == m_mapEntries.end() || !(it->second.oStamp == oStamp))
    {
        return false;
    }
    oInfo = it->second.oInfo;
    return true;
}

void DbHeaderCacheC::Store(const std::string& strPath, const StampS& oStamp, const JobInfoC& oInfo)
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    m_mapEntries.insert_or_assign(strPath, EntryS{oStamp, oInfo});
}

void DbHeaderCacheC::Drop(const std::string& strPath)
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    m_mapEntries.erase(strPath);
}

void DbHeaderCacheC::DropAll()
{
    const std::lock_guard<std::mutex> oLock(m_oMutex);
    m_mapEntries.clear();
}
} // namespace ODM
