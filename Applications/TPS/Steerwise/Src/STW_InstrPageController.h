#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
class ConfigModelC;

// The Instrument page of the configuration: F2 starts the platform's station set-up, F3
// the instrument's settings.
class InstrPageControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Main = 2;
    static constexpr long APPL_StationSetup = 203;
    static constexpr long APPL_InstrumentSettings = 225;

    explicit InstrPageControllerC(ConfigModelC* poModel);

    bool TestControllerFlags(unsigned long ulFlag) const override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;

private:
    void StartPlatformAppl(long lApplType);
};
} // namespace STW
