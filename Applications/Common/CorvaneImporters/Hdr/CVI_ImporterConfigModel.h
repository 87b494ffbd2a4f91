#pragma once
#include "ABL/AppConfigModelC.h"
#include "Common/StringC.h"

class ConfigSetArchiveC;

namespace CVI
{
// The road design importer's settings between runs: the format and job type chosen last,
// the devices of the design files and of the job, the input units of the formats whose
// files do not carry one and the name prefix of the lines the DXF reader builds.
class ImporterConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APPL_TYPE = 14001;
    // The archives: set 1 the choices of the main page, 2 the GENIO unit, 3 the DXF unit
    // and prefix, 5 the Carlson unit.
    static constexpr unsigned long SET_MAIN = 1;
    static constexpr unsigned long SET_GENIO = 2;
    static constexpr unsigned long SET_DXF = 3;
    static constexpr unsigned long SET_CARLSON = 5;
    static constexpr unsigned long VERSION_MAIN = 5;
    static constexpr unsigned long VERSION_UNITS = 3;
    // The most characters of the DXF line prefix that the settings page shows and takes.
    static constexpr size_t LINE_PREFIX_LENGTH = 11;

    enum ItemE
    {
        IV_ImporterType = 1,
        IV_JobType = 2
    };
    enum ImporterTypeE
    {
        IT_Genio = 1,
        IT_Dxf = 2,
        IT_LandXml = 3,
        IT_Terramodel = 4,
        IT_Carlson = 5,
        IT_Wayform = 6
    };
    enum JobTypeE
    {
        JT_Road = 1,
        JT_Rail = 2
    };
    // The entries of the devices: design file, vertical-alignment file, cross-section
    // file, target job.
    enum DeviceE
    {
        DEV_File = 0,
        DEV_FileVt = 1,
        DEV_FileSection = 2,
        DEV_Job = 3,
        DEV_Count = 4
    };
    struct DxfCfgS
    {
        long m_nUnit = 3;
        StringC m_strLinePrefix;
    };

    ImporterConfigModelC();
    ~ImporterConfigModelC() override = default;

    void SetDefaults() override;
    // False only when a stored set's version cannot be read; the values read before stay.
    // A stored value outside its range, a line prefix longer than the page takes included,
    // keeps the value the model had.
    bool LoadCfgSetData();
    // True when all four sets were saved.
    bool StoreCfgSetData() const;

    short GetImporterType() const;
    void SetImporterType(const long& lType);
    short GetJobType() const;
    void SetJobType(const long& lType);

    long m_aeDevices[DEV_Count] = {1, 1, 1, 1};
    long m_nGenioUnit = 3;
    DxfCfgS m_oDxfCfg;
    long m_nCarlsonUnit = 3;

private:
    void ReadMainSet(ConfigSetArchiveC& oArchive);
};
} // namespace CVI
