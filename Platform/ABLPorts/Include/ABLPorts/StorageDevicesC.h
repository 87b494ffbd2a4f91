#pragma once
#include "ODM/DbStorageC.h"

#include <map>
#include <string>
#include <vector>

namespace ABL
{
// The controller's storage devices: which of them are there, where each keeps its folder in
// the data folder, the device new jobs go to and the free space the host reports. The
// application base hands down the data folder and the host's figures; the device lines and
// the file folders of the applications read them here.
class StorageDevicesC
{
public:
    enum StorageDeviceE
    {
        eLocalMemory = ODM::DEV_LocalMemory,
        ePCCard = ODM::DEV_PCCard,
        eSDCard = ODM::DEV_SDCard,
        eUSB = ODM::DEV_USB
    };
    // The folders every device folder holds beside its jobs: the user's files and the
    // format files (style sheets and the like).
    static constexpr const char* USER_DATA_FOLDER = "Data";
    static constexpr const char* FORMAT_FOLDER = "Format";

    static StorageDevicesC& Instance();

    // The device new jobs go to unless the user chooses another; local memory at first.
    unsigned long GetDefaultDevice() const { return m_ulDefaultDevice; }
    void SetDefaultDevice(unsigned long ulDevice) { m_ulDefaultDevice = ulDevice; }
    // The devices that are there (every device at first); the host changes them.
    const std::vector<unsigned long>& GetAvailableDevices() const { return m_vulAvailableDevices; }
    void SetAvailableDevices(const std::vector<unsigned long>& vulDevices) { m_vulAvailableDevices = vulDevices; }
    // The devices that are there as the sum of their bits: with a data folder, only those
    // whose folder is there (a card taken out takes its folder with it).
    unsigned long GetAvailableDeviceMask() const;

    // Makes the data folder with one folder per device, each with its user's and format
    // folders. A folder that cannot be written (a read-only medium) is used for the folders
    // it has. False when the data folder is no folder.
    bool SetDataFolder(const std::string& strFolder);
    const std::string& GetDataFolder() const { return m_strDataFolder; }
    // The device folders the data folder lacks, by name; none without a data folder.
    std::vector<std::string> GetMissingDeviceFolders() const;
    // The folder of a device; empty for an unknown device or without a data folder.
    std::string GetDevicePath(unsigned long ulDevice) const;
    static const char* GetDeviceFolderName(unsigned long ulDevice);
    // The device of a name as commands give it: local, sd, usb or pccard; false for another.
    static bool FindDeviceByName(const std::string& strName, unsigned long& ulDevice);
    // Without a data folder every device counts as there.
    bool IsDeviceFolderThere(unsigned long ulDevice) const;

    // The bytes free on a device: what the host was told the device reports, else what
    // its folder's file system has free; 0 for an unknown device or one not there.
    unsigned long long GetFreeSpace(unsigned long ulDevice) const;
    void SetReportedFreeSpace(unsigned long ulDevice, unsigned long long ullBytes);

private:
    StorageDevicesC();

    std::string m_strDataFolder;
    unsigned long m_ulDefaultDevice = eLocalMemory;
    std::vector<unsigned long> m_vulAvailableDevices;
    std::map<unsigned long, unsigned long long> m_mapReportedFreeSpace;
};
} // namespace ABL
