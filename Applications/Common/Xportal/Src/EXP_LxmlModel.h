#pragma once
#include "Common/StringC.h"
#include "EXP/BaseConfigSharedC.h"
#include "GUI/ModelC.h"
#include "ODM/JobInfoC.h"

#include <optional>
#include <string>

namespace EXP
{
// One LandXML export: the job and its device, the file, the folder kind and device it goes
// to, and the writer's words and data kinds.
class LxmlModelC : public GUI::ModelC
{
public:
    static constexpr long APPL_TYPE = 14052;
    // The data kinds' flag bits by the writer's index.
    static constexpr unsigned long DATA_FLAG_BITS[10] = {0x001, 0x002, 0x004, 0x100, 0x008,
                                                         0x200, 0x010, 0x040, 0x080, 0x020};
    static constexpr unsigned long DEFAULT_DATA_FLAGS = 7;
    // The data kind that is always written.
    static constexpr unsigned long LOCKED_DATA_FLAG = 0x001;
    static constexpr unsigned long ARCHIVE_NUMBER = 2;
    static constexpr unsigned long ARCHIVE_VERSION = 1;

    enum ExportDirE : long
    {
        ED_DeviceData = 0, // the output device's data folder
        ED_SameAsJob = 1   // the job's own folder
    };

    StringC GetOutputFileExtension() const { return StringC(L"xml"); }

    const ODM::JobInfoC* GetJobDataBaseInfo() const { return m_oJob ? &*m_oJob : nullptr; }
    void SetJobDataBaseInfo(const ODM::JobInfoC* poInfo);
    unsigned long GetJobDevice() const { return m_ulJobDevice; }
    void SetJobDevice(unsigned long ulDevice) { m_ulJobDevice = ulDevice; }
    const StringC& GetOutputFileName() const { return m_strOutputFileName; }
    void SetOutputFileName(const StringC& strName) { m_strOutputFileName = strName; }
    // The folder with its closing separator.
    const StringC& GetOutputPath() const { return m_strOutputPath; }
    void SetOutputPath(const StringC& strPath) { m_strOutputPath = strPath; }
    StringC GetOutputPathPlusFileName() const { return m_strOutputPath + m_strOutputFileName; }
    long GetExportDir() const { return m_lExportDir; }
    void SetExportDir(long lDir) { m_lExportDir = lDir; }
    unsigned long GetOutputDevice() const { return m_ulOutputDevice; }
    void SetOutputDevice(unsigned long ulDevice) { m_ulOutputDevice = ulDevice; }
    unsigned long GetDataFlags() const { return m_ulDataFlags; }
    void SetDataFlags(unsigned long ulFlags) { m_ulDataFlags = ulFlags; }
    // The settings kept from one start to the next: data kinds, folder kind, device and
    // LandXML version; an archive of another version gives the defaults.
    void LoadSettings();
    void SaveSettings() const;
    BaseConfigSharedC& GetShared() { return m_oShared; }
    const BaseConfigSharedC& GetShared() const { return m_oShared; }

private:
    std::optional<ODM::JobInfoC> m_oJob;
    unsigned long m_ulJobDevice = 1;
    StringC m_strOutputFileName;
    StringC m_strOutputPath;
    long m_lExportDir = ED_DeviceData;
    unsigned long m_ulOutputDevice = 1;
    unsigned long m_ulDataFlags = DEFAULT_DATA_FLAGS;
    BaseConfigSharedC m_oShared;
};
} // namespace EXP
