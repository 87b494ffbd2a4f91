#pragma once
#include "ABL/CommandFactoryI.h"

namespace ABL
{
// The framework's command of the display, audio and text-input settings.
constexpr long CMD_CONF_DSP_AUDIO_TXT_ID = 217;

// Runs the settings screen (DisplaySettingsControllerC) as a screen of its own over the
// application that asked for it. The framework registers it while it runs, unless a
// loaded library has the number.
class DisplaySettingsCommandFactoryC : public CommandFactoryI
{
public:
    DisplaySettingsCommandFactoryC();
    ~DisplaySettingsCommandFactoryC() override;
    void Execute() override;

private:
    bool m_bRegistered = false;
};
} // namespace ABL
