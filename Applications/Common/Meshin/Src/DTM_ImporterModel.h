#pragma once
#include "CNV_JobProperties.h"
#include "DTM_ImporterConfigModel.h"

#include "Common/StringC.h"
#include "GUI/ModelC.h"
#include "GUI/ModelHandlerC.h"

namespace DTM
{
// What the DTM import's page hands its run: the settings, the DXF file as found in the
// device's folder, and the new job's name and the DXF unit as job properties.
class ImporterModelC : public GUI::ModelC
{
public:
    static constexpr size_t JOB_NAME_LENGTH = 32;

    ImporterModelC();
    ~ImporterModelC() override = default;

    // Null, with an assertion, when the settings are not there.
    ImporterConfigModelC* GetConfigModel() const;
    bool LoadCfgSetData();
    bool SaveCfgSetData();

    // The file's name as the device's folder has it, extension and letter case included.
    const StringC& GetDxfFileName() const { return m_strDxfFile; }
    void SetDxfFileName(const StringC& strName) { m_strDxfFile = strName; }
    // The file in the DXF device's data folder; empty when that folder is not there.
    StringC GetDxfPath() const;
    // "Meshin.log" in the local memory's folder; empty when that folder is not there.
    StringC GetLogPath() const;
    // The job name at most 32 characters long.
    StringC GetJobName() const;
    // The importer's version, "v%u.%u.%u", which the job it makes records.
    static StringC GetVersionText();
    void SetJobName(const StringC& strName) { m_oProperties.SetName(strName); }
    CNV::JobPropertiesC& GetJobProperties() { return m_oProperties; }
    // The settings' DXF unit into the job properties, for the DXF importer.
    void ApplyUnit();

private:
    GUI::ModelHandlerC m_oConfigHolder;
    StringC m_strDxfFile;
    CNV::JobPropertiesC m_oProperties;
};
} // namespace DTM
