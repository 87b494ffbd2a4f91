#pragma once
#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"
#include "ODM/JobInfoC.h"

#include <optional>

namespace EXP
{
class BaseConfigModelC;

// What one export run needs of every export: the job and its device, and the file with the
// folder and device it goes to. The export says which extension its files carry and whose texts it shows;
// its settings model holds what is kept for the next start.
class BaseModelC : public GUI::ModelC
{
public:
    // The framework's job types of a design job, as the page's design-kind line numbers them.
    enum JobTypeE : long
    {
        JT_None = 0,
        JT_Road = 1,
        JT_Rail = 2,
        JT_Tunnel = 3,
        JT_Dtm = 7
    };

    BaseModelC() = default;
    // A model is shared by counting, never copied: its settings model has one holder here.
    BaseModelC(const BaseModelC&) = delete;
    BaseModelC& operator=(const BaseModelC&) = delete;
    ~BaseModelC() override = default;

    // The extension, without its dot, that the output file name carries.
    virtual StringC GetOutputFileExtension() const = 0;
    // The application type whose text module the pages and messages use.
    virtual long GetApplicationType() const = 0;
    // Fills the settings model once the model is made.
    virtual void InitConfigModel() {}

    // Null while no job is chosen.
    const ODM::JobInfoC* GetJobDataBaseInfo() const { return m_oJob ? &*m_oJob : nullptr; }
    void SetJobDataBaseInfo(const ODM::JobInfoC* poInfo);
    // The job's memory device: 1 the local memory, 2, 8, 16 the others.
    unsigned long GetJobDevice() const { return m_ulJobDevice; }
    void SetJobDevice(unsigned long ulDevice) { m_ulJobDevice = ulDevice; }
    const StringC& GetOutputFileName() const { return m_strOutputFileName; }
    void SetOutputFileName(const StringC& strName) { m_strOutputFileName = strName; }
    // The folder with its closing separator.
    const StringC& GetOutputPath() const { return m_strOutputPath; }
    void SetOutputPath(const StringC& strPath) { m_strOutputPath = strPath; }
    StringC GetOutputPathPlusFileName() const { return m_strOutputPath + m_strOutputFileName; }
    // The folder of the job's database, found again at the start of every run.
    const StringC& GetJobDbPath() const { return m_strJobDbPath; }
    void SetJobDbPath(const StringC& strPath) { m_strJobDbPath = strPath; }
    // The settings model; null while none of an export is attached.
    BaseConfigModelC* GetConfigModel() const;
    bool SetConfigModel(BaseConfigModelC* poConfigModel);
    // Which folder of the output device the file goes to (BaseConfigModelC::ExportDirE),
    // and the output's memory device, numbered as the job's: the settings model's.
    long GetExportDir() const;
    void SetExportDir(long lDir);
    unsigned long GetOutputDevice() const;
    void SetOutputDevice(unsigned long ulDevice);

private:
    // Reported when missing.
    BaseConfigModelC* RequireConfigModel() const;

    std::optional<ODM::JobInfoC> m_oJob;
    unsigned long m_ulJobDevice = 1;
    StringC m_strOutputFileName;
    StringC m_strOutputPath;
    StringC m_strJobDbPath;
    GUI::ModelHandlerC m_oConfigModel;
};
} // namespace EXP
