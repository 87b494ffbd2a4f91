#pragma once
#include "ABL/AppConfigControllerC.h"

namespace GUI
{
class ControllerC;
}

namespace STW
{
class ConfigModelC;
class SteerwisePageControllerC;

// The auto-closing configuration screen of a controller that shows one (its tabbed dialog
// a TabbedConfigDialogC); false for any other.
bool EnableAutoClose(GUI::ControllerC* poController);
bool DisableAutoClose(GUI::ControllerC* poController);
bool RestartAutoClose(GUI::ControllerC* poController);

// The configuration of machine guidance: the Steerwise and the Instrument page of one
// tabbed screen that closes itself after 15 s untouched; the main items in part 0 of the
// configuration set, the extended ones through the Steerwise page's extended configuration.
// While it is shown the application is busy with a sub-task.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    static constexpr long lPART_Main = 0;
    static constexpr unsigned long ulARCHIVE = 0;
    static constexpr unsigned long ulVERSION = 4;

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

    void OnControllerActivated() override;
    void OnControllerDeactivated(long lExitCode) override;
    void OnTabbedEvent(long lArgument, long lCode) override;
    void OnF1Pressed() override;
    void OnF6Pressed() override;
    void OnShiftF5Pressed() override;

private:
    SteerwisePageControllerC* m_poSteerwisePageController = nullptr;
};
} // namespace STW
