#pragma once
#include "ODM/JobInfoC.h"

#include <map>
#include <string>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's application-system information: the current job of each kind with its
// database, job information and storage device, and where the storage devices live.
class AppSystemInfoC
{
public:
    enum JobKindE
    {
        JM_MeasJob = 0,
        JM_DataJob = 1,
        JM_DtmJob = 2,
        JM_RoadJob = 3
    };
    enum StorageDeviceE
    {
        eLocalMemory = 1,
        ePCCard = 2,
        eSDCard = 8,
        eUSB = 16
    };

    static AppSystemInfoC* Instance();

    // Null while no job of the kind is current. The second argument is the framework's
    // and is not used here.
    ODM::DbDatabaseC* GetJobDatabase(long lKind, long lReserved = 0) const;
    // An empty job information while no job of the kind is current.
    const ODM::JobInfoC& GetJobInfo(long lKind) const;
    unsigned long GetJobDevice(long lKind) const;
    bool IsJobOfKind(const ODM::DbDatabaseC* poDatabase, long lKind) const;
    // Makes a job the current one of its kind (the database stays its owner's).
    void SetJob(long lKind, ODM::DbDatabaseC* poDatabase, const ODM::JobInfoC& oInfo, unsigned long ulDevice);
    void ClearJob(long lKind);

    // The data folder holds one folder per storage device and the settings folder; the
    // folders are created when missing. False when they cannot be.
    bool SetDataFolder(const std::string& strFolder);
    const std::string& GetDataFolder() const { return m_strDataFolder; }
    // The folder of a storage device; empty for an unknown device or without a data folder.
    std::string GetDevicePath(unsigned long ulDevice) const;
    static const char* GetDeviceFolderName(unsigned long ulDevice);
    static constexpr const char* SETTINGS_FOLDER = "Settings";

private:
    AppSystemInfoC() = default;

    struct JobS
    {
        ODM::DbDatabaseC* poDatabase = nullptr;
        ODM::JobInfoC oInfo;
        unsigned long ulDevice = eLocalMemory;
    };
    const JobS& GetJob(long lKind) const;

    std::map<long, JobS> m_jobs;
    std::string m_strDataFolder;
};
} // namespace ABL
