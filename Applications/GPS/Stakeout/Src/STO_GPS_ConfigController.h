#pragma once
#include "STO_ConfigController.h"

namespace STO::GPS
{
class StoGpsConfigModelC;

// The receiver's stake-out settings on five pages (general, checks, heights, orientation
// and beep, log); they are the framework's settings alone, the stake mode among them.
class GpsConfigControllerC : public ConfigControllerC
{
public:
    static constexpr long APPL_TYPE = 10005;
    static constexpr unsigned long CONFIG_SET = 1;

    // Without a model the controller makes one of its own; the model's set is read
    // unless it was already.
    explicit GpsConfigControllerC(ConfigModelC* poModel = nullptr);

    void Setup() override;
    // A first use starts oriented to north, whatever the framework's defaults say.
    bool ReadConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    bool AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override;
    bool StoreConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;

    StoGpsConfigModelC* GetGpsConfigModel() const;
};
} // namespace STO::GPS
