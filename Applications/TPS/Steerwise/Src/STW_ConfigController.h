#pragma once
#include "ABL/AppConfigControllerC.h"

namespace STW
{
class ConfigModelC;
class SteerwisePageControllerC;

// The configuration of machine guidance: the main items in part 0 of the configuration
// set, the extended ones through the Steerwise page's extended configuration.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    static constexpr long lPART_Main = 0;
    static constexpr unsigned long ulARCHIVE = 0;
    static constexpr unsigned long ulVERSION = 4;
    static constexpr long CTL_SteerwisePage = 1;

    // Without a model it makes its own; a model not loaded yet is loaded.
    explicit ConfigControllerC(ConfigModelC* poModel = nullptr);

    // The configuration set, then the extended archive.
    bool LoadConfigData();
    // Without an archive the main defaults; AutoConfig is on whatever was stored.
    bool ReadConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    bool WriteConfigData(long lPart, ConfigSetArchiveC* poArchive);
    bool StoreConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;

    ConfigModelC* GetSteerwiseConfigModel() const;

private:
    SteerwisePageControllerC* m_poSteerwisePageController = nullptr;
};
} // namespace STW
