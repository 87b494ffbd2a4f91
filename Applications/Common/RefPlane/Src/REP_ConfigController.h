#pragma once
#include "ABL/AppConfigControllerC.h"

class ConfigSetArchiveC;

namespace REP
{
class ConfigModelC;

// Loads and stores the reference-plane settings in the application's configuration set
// (version 2; version 1 lacks the local-coordinates default), and shows them.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    // Makes a configuration model and loads it.
    ConfigControllerC();
    ~ConfigControllerC() override = default;

    ConfigModelC* GetRepConfigModel() const;
    // The parameters page and the framework's log page.
    void Setup() override;
    // Shows the stored settings again: what was typed and not stored is dropped.
    void OnControllerActivated() override;
    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool AcceptsConfigVersion(long lKind, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
};
} // namespace REP
