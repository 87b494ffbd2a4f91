#pragma once
#include "ABL/ValueItemEntryC.h"
#include "ABLPorts/StorageDevicesC.h"
#include "OBS/SubjectC.h"
#include "ODM/JobInfoC.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}
namespace GUI
{
class ComboLineCtrlC;
class ModelC;
} // namespace GUI

namespace ABL
{
class SurveyModelC;
class SystemInfoObjectC;
class ComboLineFactoryI;

// The framework's application-system information: the current job of each kind with its
// database, job information and storage device, where the storage devices live and which
// of them are there, the jobs of a device, and the registries of value items and of their
// dialog lines.
class AppSystemInfoC
{
public:
    // Announced on the subject when the current job of a kind changed (argument: the kind).
    static constexpr long EVT_JobChanged = 1;

    enum JobKindE
    {
        JM_MeasJob = 0,
        JM_DataJob = 1,
        JM_DtmJob = 2,
        JM_RoadJob = 3
    };
    // The storage devices are the registry's (StorageDevicesC); the framework answers for it.
    using StorageDeviceE = StorageDevicesC::StorageDeviceE;
    static constexpr StorageDeviceE eLocalMemory = StorageDevicesC::eLocalMemory;
    static constexpr StorageDeviceE ePCCard = StorageDevicesC::ePCCard;
    static constexpr StorageDeviceE eSDCard = StorageDevicesC::eSDCard;
    static constexpr StorageDeviceE eUSB = StorageDevicesC::eUSB;

    static AppSystemInfoC* Instance();

    // Null while no job of the kind is current. The second argument is the framework's
    // and is not used here.
    ODM::DbDatabaseC* GetJobDatabase(long lKind, long lReserved = 0) const;
    // An empty job information while no job of the kind is current.
    const ODM::JobInfoC& GetJobInfo(long lKind) const;
    unsigned long GetJobDevice(long lKind) const;
    bool IsJobOfKind(const ODM::DbDatabaseC* poDatabase, long lKind) const;
    // Whether a job of the kind is the current one; with the check also that it is open
    // (has its database) and has no error state.
    bool IsJobActive(long lKind, bool bCheck = true) const;
    // Makes a job the current one of its kind (the database stays its owner's).
    void SetJob(long lKind, ODM::DbDatabaseC* poDatabase, const ODM::JobInfoC& oInfo, unsigned long ulDevice);
    void ClearJob(long lKind);
    // The current jobs that the applications choose themselves, the DTM job and the jobs of
    // the road-type applications (kinds 2 to 5), stay current from one start to the next:
    // each change is kept in the framework's archive of the settings folder, and this makes
    // the kept jobs current again (not yet open) for a start. A kept job that is no longer
    // on its device, or whose file cannot be read, leaves its kind without a current job.
    // The measurement and the data job are the start's own.
    static constexpr unsigned long CFG_SET_KeptJobs = 1;
    void RestoreKeptJobs();
    // The name of the kept job of the kind that this start found gone (or unreadable), once:
    // the first to ask tells the surveyor; empty when none went.
    StringC TakeDroppedKeptJob(long lKind);
    // A job renamed on its device stays the current job of the kinds it was current for.
    void FollowRenamedJob(unsigned long ulDevice, const StringC& strOldName, const StringC& strNewName);
    // Whether the job of that name on the device is the current job of some kind (the
    // names of one device's jobs are told apart without case, as their files are).
    bool IsCurrentJob(unsigned long ulDevice, const StringC& strName) const;
    // The error state of a kind's job management, 0 while there is none. While a kind
    // reports one, no job of the kind can be activated.
    long GetJobErrorState(long lKind) const;
    void SetJobErrorState(long lKind, long lState);
    // The layer of the road job that a started task is about (e.g. the layer a map showed
    // when the task was chosen); empty when none.
    const StringC& GetLayerName() const { return m_strLayerName; }
    // The text that names the system and its software, which applications keep with the
    // objects they file in a job.
    static StringC GetSystemInformation() { return StringC(L"Field suite fieldhost"); }
    void SetLayerName(const StringC& strLayerName) { m_strLayerName = strLayerName; }
    // A database that its owner is about to delete stays no current job of any kind; the
    // kinds keep their job information and device.
    void ReleaseDatabase(const ODM::DbDatabaseC* poDatabase);
    // The name of the coordinate system the framework works in, that of the measurement
    // job: empty without one, for a job without a coordinate system, for WGS84, and when
    // the job cannot be read.
    StringC GetActiveCoordSystemName() const;
    // The kind of that system: none (also without a measurement job), a named system or
    // WGS84.
    enum CoordSystemKindE : int
    {
        CSK_None = 0,
        CSK_Named = 2,
        CSK_WGS84 = 9
    };
    int GetActiveCoordSystemKind() const;
    // The definition of that system for the converter (empty: the job has none).
    std::string GetActiveCoordSystemDefinition() const;
    // The framework's subject for job changes; NotifyJobChanged announces EVT_JobChanged.
    OBS::SubjectC& GetSubject() { return m_oSubject; }
    void NotifyJobChanged(long lKind) { m_oSubject.Notify(EVT_JobChanged, lKind); }

    // The device new jobs go to unless the user chooses another; local memory at first.
    unsigned long GetDefaultDevice() const { return Devices().GetDefaultDevice(); }
    void SetDefaultDevice(unsigned long ulDevice) { Devices().SetDefaultDevice(ulDevice); }
    // The devices that are there (every device at first); the host changes them.
    const std::vector<unsigned long>& GetAvailableDevices() const { return Devices().GetAvailableDevices(); }
    void SetAvailableDevices(const std::vector<unsigned long>& vulDevices) { Devices().SetAvailableDevices(vulDevices); }
    // The devices that are there as the sum of their bits: with a data folder, only those
    // whose folder is there (a card taken out takes its folder with it).
    unsigned long GetAvailableDeviceMask() const { return Devices().GetAvailableDeviceMask(); }

    // The job of that name on a device when it is a job of that sub-kind, with its path;
    // false when there is none (or the device cannot be read).
    bool FindJob(unsigned long ulDevice, long lSubKind, const StringC& strName, ODM::JobInfoC& oInfo) const;
    // The jobs of that sub-kind on a device, by name, with the damaged job files (of
    // whatever kind they were); empty when the device cannot be read.
    std::vector<ODM::JobInfoC> ListJobs(unsigned long ulDevice, long lSubKind) const;

    // The registry of value items: the entry of an item of an application, or null. It
    // holds the framework's own items from the start; applications and tests add more.
    const ValueItemEntryC* GetValueItem(unsigned short unItemId, unsigned short unApplId) const;
    // Adds or replaces the entry of an item.
    void RegisterValueItem(unsigned short unItemId, unsigned short unApplId, unsigned short unTextTok);
    bool RemoveValueItem(unsigned short unItemId, unsigned short unApplId);

    // The object that serves a request (SystemInfoObjectC) for a survey model, to be deleted
    // by the caller; null for a request the framework does not serve or without a model.
    SystemInfoObjectC* CreateInfoObject(long lRequest, SurveyModelC* poSurveyModel);
    // The survey model the framework reports the measuring state from: that of the newest
    // living object of request 147; null when there is none.
    SurveyModelC* GetReportedSurveyModel() const;
    void AddInfoObject(SystemInfoObjectC* poObject);
    void RemoveInfoObject(const SystemInfoObjectC* poObject);
    // The registry of dialog lines: a factory is held under (line id, application type)
    // while it is registered, the one registered last for a pair that serves the model
    // answering. The framework's own lines are held under application type 0 from the
    // start and answer for every application that has none of its own: 150 the current
    // point id, 321 the reflector height of the measurement configuration, 240 the antenna
    // height, 154 the 3D coordinate quality, 281 the current position's height, each made
    // for a survey model.
    static constexpr unsigned short FRAMEWORK_APPL = 0;
    void RegisterComboLineFactory(unsigned short unLineId, unsigned short unApplId, const ComboLineFactoryI* poFactory);
    // Only a factory that is registered for the pair removes it; false otherwise.
    bool RemoveComboLineFactory(unsigned short unLineId, unsigned short unApplId, const ComboLineFactoryI* poFactory);
    // Null for a pair that has none serving the model.
    const ComboLineFactoryI* GetComboLineFactory(unsigned short unLineId, unsigned short unApplId,
                                                 const GUI::ModelC* poModel = nullptr) const;
    // A new line of the item, which the caller owns, bound to the model when one is given;
    // null for an item that the registry does not know.
    GUI::ComboLineCtrlC* CreateComboLine(unsigned short unLineId, unsigned short unApplId,
                                         GUI::ModelC* poModel = nullptr) const;
    // The framework's controls by id, which the caller owns: 60 the data-job line, 61 the
    // DTM-job line (its jobs and "none"), each showing the current job of its kind; null
    // for another id.
    static constexpr long DYN_DataJob = 60;
    static constexpr long DYN_DtmJob = 61;
    // 64 the standard job line: every job of sub-kind 0 (measurement and data jobs) on a
    // device, a job chosen with its device; unlabelled.
    static constexpr long DYN_AnyJob = 64;
    static constexpr unsigned long TOK_DtmJobLine = 5087;
    GUI::ComboLineCtrlC* CreateDynCtrl(long lCtrlId) const;

    // The data folder holds one folder per storage device (the job database's data root)
    // and the settings folder, and the serial ports keep their traffic in it; the folders
    // are created when missing. A folder that cannot be written (a read-only medium) is
    // used for the folders it has (GetMissingFolders names the others). False when the
    // data folder is no folder.
    bool SetDataFolder(const std::string& strFolder);
    // The device and settings folders the data folder lacks, by name.
    std::vector<std::string> GetMissingFolders() const;
    const std::string& GetDataFolder() const { return Devices().GetDataFolder(); }
    // The folder of a storage device; empty for an unknown device or without a data folder.
    std::string GetDevicePath(unsigned long ulDevice) const { return Devices().GetDevicePath(ulDevice); }
    static const char* GetDeviceFolderName(unsigned long ulDevice) { return StorageDevicesC::GetDeviceFolderName(ulDevice); }
    // The device of a name as commands give it: local, sd, usb or pccard; false for another.
    static bool FindDeviceByName(const std::string& strName, unsigned long& ulDevice)
    {
        return StorageDevicesC::FindDeviceByName(strName, ulDevice);
    }
    static constexpr const char* SETTINGS_FOLDER = "Settings";
    // The folders every device folder holds beside its jobs: the user's files and the
    // format files (style sheets and the like).
    static constexpr const char* USER_DATA_FOLDER = StorageDevicesC::USER_DATA_FOLDER;
    static constexpr const char* FORMAT_FOLDER = StorageDevicesC::FORMAT_FOLDER;

    // The bytes free on a device: what the host was told the device reports, else what
    // its folder's file system has free; 0 for an unknown device or one not there.
    unsigned long long GetFreeSpace(unsigned long ulDevice) const { return Devices().GetFreeSpace(ulDevice); }
    void SetReportedFreeSpace(unsigned long ulDevice, unsigned long long ullBytes)
    {
        Devices().SetReportedFreeSpace(ulDevice, ullBytes);
    }

private:
    AppSystemInfoC();
    ~AppSystemInfoC();
    template <class LineT> void AddFrameworkLine();
    static StorageDevicesC& Devices() { return StorageDevicesC::Instance(); }
    bool IsDeviceFolderThere(unsigned long ulDevice) const { return Devices().IsDeviceFolderThere(ulDevice); }

    struct JobS
    {
        ODM::DbDatabaseC* poDatabase = nullptr;
        ODM::JobInfoC oInfo;
        unsigned long ulDevice = eLocalMemory;
    };
    const JobS& GetJob(long lKind) const;
    static bool IsKeptKind(long lKind) { return lKind >= JM_DtmJob && lKind <= JM_RoadJob + 2; }
    void KeepJobs() const;

    std::map<long, JobS> m_jobs;
    std::map<long, StringC> m_mapDroppedKeptJobs;
    std::map<long, long> m_mapErrorStates;
    StringC m_strLayerName;
    OBS::SubjectC m_oSubject;
    std::map<std::pair<unsigned short, unsigned short>, std::unique_ptr<ValueItemEntryC>> m_valueItems;
    std::vector<SystemInfoObjectC*> m_vpoInfoObjects;
    std::map<std::pair<unsigned short, unsigned short>, std::vector<const ComboLineFactoryI*>> m_comboLineFactories;
    std::vector<std::unique_ptr<ComboLineFactoryI>> m_vpoFrameworkLines;
};
} // namespace ABL
