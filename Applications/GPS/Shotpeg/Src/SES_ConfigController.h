#pragma once
#include "STO_ConfigController.h"

namespace SES
{
class ConfigModelC;

// The seismic settings in configuration set 1 of the seismic application, version 1: the
// stake-out framework's record and the six zone settings behind it, edited on the
// receiver's stake-out pages and a page of their own.
class ConfigControllerC : public STO::ConfigControllerC
{
public:
    static constexpr unsigned long CONFIG_SET = 1;

    // Without a model the controller makes one of its own; the set is read unless the
    // model holds it already.
    explicit ConfigControllerC(ConfigModelC* poModel = nullptr);

    // The receiver's stake-out pages with the zone settings' page second.
    void Setup() override;
    bool ReadConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    bool AcceptsConfigVersion(long lSection, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override;
    bool StoreConfigData(long lSection, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;

    ConfigModelC* GetSeismicConfigModel() const;
};
} // namespace SES
