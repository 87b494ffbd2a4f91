#pragma once
#include "ABL/AppConfigModelC.h"

namespace IMP
{
// The LandXML import's settings between runs: the device of the file, the targets chosen,
// the design job type and the device of a new DTM job.
class LxmlConfigModelC : public ABL::AppConfigModelC
{
public:
    static constexpr long APPL_TYPE = 14003;
    static constexpr unsigned long ARCHIVE_NUMBER = 1;
    static constexpr unsigned long ARCHIVE_VERSION = 1;

    enum ItemE
    {
        MI_nFileDevice = 1,
        MI_bImportDataJob = 2,
        MI_bImportNamedJobs = 3,
        MI_bImportDesign = 4,
        MI_nDesignJobType = 5,
        MI_bImportDtm = 6,
        MI_nDtmDevice = 7
    };

    LxmlConfigModelC();
    ~LxmlConfigModelC() override = default;

    void SetDefaults() override;
    // False when a stored set is there but cannot be read; the items then keep what they had.
    bool LoadCfgSetData();
    bool StoreCfgSetData() const;

    short GetShort(ItemE eItem) const;
    bool GetBool(ItemE eItem) const;
};
} // namespace IMP
