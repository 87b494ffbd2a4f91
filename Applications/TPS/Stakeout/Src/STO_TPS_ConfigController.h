#pragma once
#include "STO_ConfigController.h"

namespace STO::TPS
{
class TpsConfigModelC;

// The total station's stake-out settings on five pages (general, checks, heights,
// orientation and beep, log). Its own six settings follow the framework's in the
// settings section of the configuration set.
class TpsConfigControllerC : public ConfigControllerC
{
public:
    // The stake-out texts; the configuration set of the total station.
    static constexpr long APPL_TYPE = 10005;
    static constexpr unsigned long CONFIG_SET = 0;
    // The section whose items the total station's follow: the one the framework reads
    // and writes the settings in.
    static constexpr long SECTION_Sensor = CFG_KIND_Settings;

    // Without a model the controller makes one of its own; the model's set is read
    // unless it was already.
    explicit TpsConfigControllerC(ConfigModelC* poModel = nullptr);

    void Setup() override;
    bool ReadConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    bool AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override;
    bool StoreConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;

    TpsConfigModelC* GetTpsConfigModel() const;
};
} // namespace STO::TPS
