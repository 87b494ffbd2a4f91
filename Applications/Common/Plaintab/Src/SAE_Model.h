#pragma once
#include "ABL/DMPointFilterSettingC.h"
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

namespace SAE
{
class ConfigModelC;

// Where the export goes to.
enum Export2DeviceE : long
{
    E2D_PcCard = 0,
    E2D_LocalMemory = 1,
    E2D_SdCard = 2,
    E2D_USB = 3
};
// Which folder of the device.
enum DeviceDirectoryE : long
{
    E2DD_Data = 0,
    E2DD_Root = 1,
    E2DD_Job = 2
};

// One ASCII export apart from its columns: target device, folder and file name, the job
// and its device, the coordinate system shown, the point filter, the delimiter and the
// example line. The device, the folder and the filter are kept from one start to the next.
class ExportModelC : public GUI::ModelC, public GUI::ModelHandlerC
{
public:
    static constexpr unsigned long ARCHIVE_NUMBER = 1;
    static constexpr unsigned long ARCHIVE_VERSION = 1;

    explicit ExportModelC(ConfigModelC* poConfigModel);

    ConfigModelC* GetConfigModel() const;

    long GetExport2Device() const { return m_lExport2Device; }
    // A device that is not there is never kept: local memory then, and false.
    bool SetExport2Device(long lDevice);
    static bool IsDeviceAvailable(long lDevice);
    // The framework's memory-device code of an export device; 0 for another value.
    static unsigned long GetMemoryDevice(long lDevice);
    // The export device of a memory-device code; local memory for another code.
    static long DeviceOfMemoryDevice(unsigned long ulMemoryDevice);

    long GetDeviceDirectory() const { return m_lDeviceDirectory; }
    void SetDeviceDirectory(long lDirectory) { m_lDeviceDirectory = lDirectory; }
    unsigned long GetJobDevice() const { return m_ulJobDevice; }
    void SetJobDevice(unsigned long ulDevice) { m_ulJobDevice = ulDevice; }
    // The name the job's database is opened by.
    const StringC& GetDbFileName() const { return m_strDbFileName; }
    void SetDbFileName(const StringC& strName) { m_strDbFileName = strName; }
    const StringC& GetFileName() const { return m_strFileName; }
    void SetFileName(const StringC& strName) { m_strFileName = strName; }
    const StringC& GetFileExtension() const { return m_strFileExtension; }
    const StringC& GetCoordSysName() const { return m_strCoordSysName; }
    void SetCoordSysName(const StringC& strName) { m_strCoordSysName = strName; }
    // False when the surveyor chose no system: only grid and local positions are written.
    bool IsJobCoordSysUsed() const { return m_bJobCoordSysUsed; }
    void SetJobCoordSysUsed(bool bUsed) { m_bJobCoordSysUsed = bUsed; }
    const StringC& GetDelimiter() const { return m_strDelimiter; }
    ABL::DMPointFilterSettingC& GetPointFilter() { return m_oPointFilter; }

    // Rebuilds the delimiter and the example line from the configuration.
    const StringC& BuildExampleLine();
    // The column's title in the example line; empty for no column.
    static StringC GetColumnHeaderText(short nContent);

    // A set that does not load or has another version gives the defaults.
    void LoadSettings();
    void SaveSettings() const;

private:
    void ResetSettings();

    ABL::DMPointFilterSettingC m_oPointFilter;
    StringC m_strDbFileName;
    StringC m_strFileName;
    StringC m_strFileExtension;
    StringC m_strCoordSysName;
    bool m_bJobCoordSysUsed = true;
    long m_lExport2Device = E2D_LocalMemory;
    unsigned long m_ulJobDevice = 2;
    long m_lDeviceDirectory = E2DD_Data;
    StringC m_strExampleLine;
    StringC m_strDelimiter;
};
} // namespace SAE
