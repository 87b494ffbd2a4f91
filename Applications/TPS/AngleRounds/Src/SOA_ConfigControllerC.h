#pragma once
#include "ABL/AppConfigControllerC.h"

class ConfigSetArchiveC;

namespace SOA
{
class ConfigDefaultDialogC;
class ConfigParameterDialogC;
class ConfigToleranceDialogC;
class SetsModelC;

// The configuration of the sets of angles on the sets model's configuration: the
// parameters, tolerances and defaults pages and the framework's log page, loaded from and stored to the
// application's configuration set (any version the configuration reads). The callers
// also keep it unshown, to have the configuration stored before a series.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    explicit ConfigControllerC(SetsModelC* poSetsModel);
    ~ConfigControllerC() override;

    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool AcceptsConfigVersion(long lKind, ConfigSetArchiveC* poArchive, unsigned long ulStoredVersion,
                              unsigned long ulCurrentVersion) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
    // Aiming off with a prism on an instrument that aims: asked whether it should aim.
    void OnF1Pressed() override;

private:
    void CreatePages();

    SetsModelC* m_pSetsModel;
    ConfigParameterDialogC* m_pConfigParameterDialog = nullptr;
    ConfigToleranceDialogC* m_pConfigToleranceDialog = nullptr;
    ConfigDefaultDialogC* m_pConfigDefaultDialog = nullptr;
};
} // namespace SOA
