#pragma once
#include "GMP/EnvelopeC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "KRT/ChainageC.h"
#include "OBS/SubjectC.h"
#include "ODM/JobInfoC.h"

#include <cstdio>
#include <string>

namespace CVN
{
class DxfConfigModelC;

// The counters of a running DXF export and the drawing's extents. Every new whole
// percentage of finished profiles is announced on the progress notifier.
class DxfExportDataInfoC
{
public:
    DxfExportDataInfoC() = default;
    virtual ~DxfExportDataInfoC();
    DxfExportDataInfoC(const DxfExportDataInfoC&) = delete;
    DxfExportDataInfoC& operator=(const DxfExportDataInfoC&) = delete;

    // Every counter to 0 and the extents emptied; announced once.
    virtual void Reset();
    void CountPointWritten();
    void CountPointLeftOut() { ++m_ulPointsLeftOut; }
    void CountProfileWritten();
    void SetProfileCount(unsigned long ulCount) { m_ulProfileCount = ulCount; }

    unsigned long GetPointsSinceReset() const { return m_ulPointsSinceReset; }
    unsigned long GetPointsWritten() const { return m_ulPointsWritten; }
    unsigned long GetPointsLeftOut() const { return m_ulPointsLeftOut; }
    unsigned long GetProfilesWritten() const { return m_ulProfilesWritten; }
    unsigned long GetProgressPercent() const { return m_ulProgressPercent; }
    unsigned long GetProfileCount() const { return m_ulProfileCount; }
    GMP::EnvelopeC& GetExtents() { return m_oExtents; }
    OBS::SubjectC& GetProgressNotifier() { return m_oProgressNotifier; }

private:
    void StepProgress();

    unsigned long m_ulPointsSinceReset = 0;
    GMP::EnvelopeC m_oExtents;
    unsigned long m_ulPointsWritten = 0;
    unsigned long m_ulPointsLeftOut = 0;
    unsigned long m_ulProfilesWritten = 0;
    unsigned long m_ulProgressPercent = 0;
    unsigned long m_ulProfileCount = 0;
    OBS::SubjectC m_oProgressNotifier;
};

// What one DXF export of the measured profiles needs: the output file (name, folder, full
// path, device, kind of folder), the chainage range, the drawing settings (its handled
// model) and the running export's counters; and the jobs the export comes from.
class DxfExportModelC : public GUI::ModelC, public GUI::ModelHandlerC
{
public:
    // The folder kinds: the device's data folder, or the measurement job's folder.
    enum DirectoryTypeE : long
    {
        DT_UserData = 0,
        DT_JobFolder = 1
    };
    static constexpr unsigned long CFG_SET_Location = 15;
    static constexpr unsigned long CFG_VERSION_Location = 0;

    DxfExportModelC();
    ~DxfExportModelC() override;

    virtual const char* GetFileExtension() const { return "dxf"; }

    DxfConfigModelC* GetConfigModel() const;
    DxfExportDataInfoC* GetDataInfo() { return &m_oDataInfo; }

    std::FILE* GetCheckFile() const { return m_pCheckFile; }
    void SetCheckFile(std::FILE* pFile) { m_pCheckFile = pFile; }
    const std::string& GetOutputFileName() const { return m_strOutputFileName; }
    void SetOutputFileName(const std::string& strName) { m_strOutputFileName = strName; }
    const std::string& GetOutputPath() const { return m_strOutputPath; }
    void SetOutputPath(const std::string& strPath) { m_strOutputPath = strPath; }
    const std::string& GetOutputPathPlusFileName() const { return m_strOutputPathPlusFileName; }
    void SetOutputPathPlusFileName(const std::string& strPath) { m_strOutputPathPlusFileName = strPath; }
    unsigned long GetDevice() const { return m_ulDevice; }
    void SetDevice(unsigned long ulDevice) { m_ulDevice = ulDevice; }
    long GetDirectoryType() const { return m_lDirectoryType; }
    void SetDirectoryType(long lType) { m_lDirectoryType = lType; }
    const KRT::ChainageC& GetBeginChainage() const { return m_oBeginChainage; }
    void SetBeginChainage(const KRT::ChainageC& oChainage) { m_oBeginChainage = oChainage; }
    const KRT::ChainageC& GetEndChainage() const { return m_oEndChainage; }
    void SetEndChainage(const KRT::ChainageC& oChainage) { m_oEndChainage = oChainage; }

    // The platform's memory device of a device code (1, 2, 4, 8, 16); 0 for another.
    static unsigned long ToPlatformDevice(unsigned long ulCode);
    static unsigned long GetMeasJobDevice();
    static const ODM::JobInfoC& GetMeasJobInfo();
    // The design job of the active configuration; empty (reported) without one.
    static ODM::JobInfoC GetDesignJobInfo();

    // The device and folder kind the last finished export used, read (true) or written.
    bool LoadLocation();
    bool SaveLocation() const;

private:
    DxfExportDataInfoC m_oDataInfo;
    std::FILE* m_pCheckFile = nullptr;
    std::string m_strOutputFileName;
    std::string m_strOutputPath;
    std::string m_strOutputPathPlusFileName;
    unsigned long m_ulDevice = 1;
    long m_lDirectoryType = DT_UserData;
    KRT::ChainageC m_oBeginChainage;
    KRT::ChainageC m_oEndChainage;
};
} // namespace CVN
