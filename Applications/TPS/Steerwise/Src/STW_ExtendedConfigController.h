#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
class ConfigModelC;

// The extended configuration: the settings kept for the instrument in an archive of their
// own, outside every configuration set. Its page is opened from the Steerwise page; F1
// takes its values and writes the archive when anything of the configuration changed,
// leaving it otherwise writes nothing.
class ExtendedConfigControllerC : public GUI::ControllerC
{
public:
    static constexpr unsigned long ulARCHIVE = 1;
    static constexpr unsigned long ulVERSION = 4;
    static constexpr long DLG_ExtendedConfig = 0;

    explicit ExtendedConfigControllerC(ConfigModelC* poModel);

    // A missing archive or one of another version gives the defaults; true all the same.
    bool LoadExtendedConfig();
    bool StoreExtendedConfig();
    void OnF1Pressed() override;
    // The configuration's 15 s wait while this screen covers it.
    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;

private:
    ConfigModelC* GetConfigModel() const;
    // The tabbed configuration this page hangs below (through the Steerwise page).
    GUI::ControllerC* GetConfiguration() const;
};
} // namespace STW
