#include "ABL/AppSystemInfoC.h"

#include <filesystem>
#include <system_error>

namespace ABL
{
AppSystemInfoC* AppSystemInfoC::Instance()
{
    static AppSystemInfoC s_oInfo;
    return &s_oInfo;
}

const AppSystemInfoC::JobS& AppSystemInfoC::GetJob(long lKind) const
{
    static const JobS s_oNone;
    const auto it = m_jobs.find(lKind);
    return it == m_jobs.end() ? s_oNone : it->second;
}

ODM::DbDatabaseC* AppSystemInfoC::GetJobDatabase(long lKind, long lReserved) const
{
    return GetJob(lKind).poDatabase;
}

const ODM::JobInfoC& AppSystemInfoC::GetJobInfo(long lKind) const
{
    return GetJob(lKind).oInfo;
}

unsigned long AppSystemInfoC::GetJobDevice(long lKind) const
{
    return GetJob(lKind).ulDevice;
}

bool AppSystemInfoC::IsJobOfKind(const ODM::DbDatabaseC* poDatabase, long lKind) const
{
    return poDatabase != nullptr && GetJob(lKind).poDatabase == poDatabase;
}

void AppSystemInfoC::SetJob(long lKind, ODM::DbDatabaseC* poDatabase, const ODM::JobInfoC& oInfo, unsigned long ulDevice)
{
    m_jobs[lKind] = JobS{poDatabase, oInfo, ulDevice};
}

void AppSystemInfoC::ClearJob(long lKind)
{
    m_jobs.erase(lKind);
}

const char* AppSystemInfoC::GetDeviceFolderName(unsigned long ulDevice)
{
    switch (ulDevice)
    {
    case eLocalMemory: return "LocalMemory";
    case ePCCard: return "PCCard";
    case eSDCard: return "SDCard";
    case eUSB: return "USB";
    }
    return nullptr;
}

bool AppSystemInfoC::SetDataFolder(const std::string& strFolder)
{
    namespace fs = std::filesystem;
    std::error_code oError;
    for (const unsigned long ulDevice : {eLocalMemory, ePCCard, eSDCard, eUSB})
    {
        fs::create_directories(fs::path(strFolder) / GetDeviceFolderName(ulDevice), oError);
        if (oError)
        {
            return false;
        }
    }
    fs::create_directories(fs::path(strFolder) / SETTINGS_FOLDER, oError);
    if (oError)
    {
        return false;
    }
    m_strDataFolder = strFolder;
    return true;
}

std::string AppSystemInfoC::GetDevicePath(unsigned long ulDevice) const
{
    const char* pszName = GetDeviceFolderName(ulDevice);
    if (pszName == nullptr || m_strDataFolder.empty())
    {
        return std::string();
    }
    return (std::filesystem::path(m_strDataFolder) / pszName).string();
}
} // namespace ABL
