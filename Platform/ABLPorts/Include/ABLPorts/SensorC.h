#pragma once
#include "Common/StringC.h"

namespace CPI
{
// The kinds of file whose folder a storage device is asked for.
enum FileTypeE
{
    ftPointRelatedDB = 0,
    ftAddJobs = 1,
    ftUserAscii = 2,
    ftFormatFile = 3,
    // Further folders of a device, each one fixed folder below the device folder: the
    // importer's working files (made when missing), the code lists, the conversion
    // formats, the GSI and IDEX exchange files, the system files and the programs.
    ftImporterWork = 4,
    ftCodeList = 5,
    ftConvert = 6,
    ftGsi = 7,
    ftIdex = 8,
    ftSystem = 9,
    ftProgram = 10
};

// The controller's storage devices as the applications see them: where a device keeps a
// kind of file. Every job file lives in the device's folder, so that folder is also the
// folder of a job's database; the user's files go to its "Data" folder and the format
// files to its "Format" folder.
class SensorC
{
public:
    static SensorC* GetInstance();

    // The folder with a closing separator; false (and the path emptied) for a device that
    // is not there or a kind of file without a folder. The folder itself may be missing
    // (but the importer's, which is made).
    bool GetPath(unsigned long ulDevice, FileTypeE eType, StringC& strPath) const;

    // The instrument's feature words: the measuring features (0x8 automatic survey of
    // targets, 0x10 automatic target aiming, 0x800000 precise aiming) and the sensor's own
    // (0x8 monitoring by a timer). A run starts with all of them; a test or a run may
    // switch one off.
    static constexpr unsigned long FEAT_AutoSurvey = 0x8;
    static constexpr unsigned long FEAT_TargetAiming = 0x10;
    static constexpr unsigned long FEAT_PreciseAiming = 0x800000;
    static constexpr unsigned long SFEAT_TimerMonitor = 0x8;
    unsigned long GetFeatures() const { return m_ulFeatures; }
    unsigned long GetSensorFeatures() const { return m_ulSensorFeatures; }
    static bool HasFeature(unsigned long ulFeatures, unsigned long ulFeature) { return (ulFeatures & ulFeature) != 0; }
    void SetFeature(bool bSensorFeature, unsigned long ulFeature, bool bOn);
    // Every feature on again.
    void ResetFeatures();

    // The folder of a kind below the device folder; empty for the device folder itself,
    // null for a kind without a folder.
    static const char* GetFolderName(FileTypeE eType);

private:
    SensorC() = default;

    static constexpr unsigned long ALL_FEATURES = FEAT_AutoSurvey | FEAT_TargetAiming | FEAT_PreciseAiming;
    unsigned long m_ulFeatures = ALL_FEATURES;
    unsigned long m_ulSensorFeatures = SFEAT_TimerMonitor;
};
} // namespace CPI
