#include "ABLPorts/StorageDevicesC.h"

#include "IO/FileServices.h"

#include <filesystem>
#include <iterator>
#include <system_error>

namespace ABL
{
namespace
{
constexpr unsigned long s_aulDevices[] = {StorageDevicesC::eLocalMemory, StorageDevicesC::ePCCard,
                                          StorageDevicesC::eSDCard, StorageDevicesC::eUSB};
} // namespace

StorageDevicesC& StorageDevicesC::Instance()
{
    static StorageDevicesC s_oDevices;
    return s_oDevices;
}

StorageDevicesC::StorageDevicesC() : m_vulAvailableDevices(std::begin(s_aulDevices), std::end(s_aulDevices)) {}

const char* StorageDevicesC::GetDeviceFolderName(unsigned long ulDevice)
{
    return ODM::DbStorageC::GetDeviceFolderName(ulDevice);
}

bool StorageDevicesC::FindDeviceByName(const std::string& strName, unsigned long& ulDevice)
{
    return ODM::DbStorageC::FindDeviceByName(strName, ulDevice);
}

bool StorageDevicesC::SetDataFolder(const std::string& strFolder)
{
    namespace fs = std::filesystem;
    std::error_code oError;
    fs::create_directories(strFolder, oError);
    if (!fs::is_directory(strFolder, oError))
    {
        return false;
    }
    // What cannot be made is left out: the devices offered are those whose folder is there.
    for (const unsigned long ulDevice : s_aulDevices)
    {
        const fs::path oDevice = fs::path(strFolder) / GetDeviceFolderName(ulDevice);
        fs::create_directories(oDevice / USER_DATA_FOLDER, oError);
        fs::create_directories(oDevice / FORMAT_FOLDER, oError);
    }
    m_strDataFolder = strFolder;
    std::vector<std::string> vecDeviceFolders;
    for (const unsigned long ulDevice : s_aulDevices)
    {
        vecDeviceFolders.push_back(GetDevicePath(ulDevice));
    }
    IO::SetDeviceFolders(vecDeviceFolders);
    return true;
}

std::vector<std::string> StorageDevicesC::GetMissingDeviceFolders() const
{
    std::vector<std::string> vecMissing;
    for (const unsigned long ulDevice : s_aulDevices)
    {
        if (!IsDeviceFolderThere(ulDevice))
        {
            vecMissing.emplace_back(GetDeviceFolderName(ulDevice));
        }
    }
    return vecMissing;
}

unsigned long StorageDevicesC::GetAvailableDeviceMask() const
{
    unsigned long ulMask = 0;
    for (const unsigned long ulDevice : m_vulAvailableDevices)
    {
        if (IsDeviceFolderThere(ulDevice))
        {
            ulMask |= ulDevice;
        }
    }
    return ulMask;
}

bool StorageDevicesC::IsDeviceFolderThere(unsigned long ulDevice) const
{
    if (m_strDataFolder.empty())
    {
        return true;
    }
    std::error_code oError;
    return std::filesystem::is_directory(GetDevicePath(ulDevice), oError);
}

std::string StorageDevicesC::GetDevicePath(unsigned long ulDevice) const
{
    const char* pszName = GetDeviceFolderName(ulDevice);
    if (pszName == nullptr || m_strDataFolder.empty())
    {
        return std::string();
    }
    return (std::filesystem::path(m_strDataFolder) / pszName).string();
}

unsigned long long StorageDevicesC::GetFreeSpace(unsigned long ulDevice) const
{
    if (GetDeviceFolderName(ulDevice) == nullptr || !IsDeviceFolderThere(ulDevice))
    {
        return 0;
    }
    if (const auto it = m_mapReportedFreeSpace.find(ulDevice); it != m_mapReportedFreeSpace.end())
    {
        return it->second;
    }
    std::error_code oError;
    const std::filesystem::space_info oSpace = std::filesystem::space(GetDevicePath(ulDevice), oError);
    return oError ? 0 : oSpace.available;
}

void StorageDevicesC::SetReportedFreeSpace(unsigned long ulDevice, unsigned long long ullBytes)
{
    m_mapReportedFreeSpace[ulDevice] = ullBytes;
}
} // namespace ABL
