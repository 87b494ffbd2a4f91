#pragma once
#include "GUI/ControllerC.h"

namespace ABL
{
// The framework's screen of the display, audio and text-input settings (command
// CMD_CONF_DSP_AUDIO_TXT_ID): what the display shows values in, read as the framework
// holds them. F1 and back close it.
class DisplaySettingsControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Settings = 1;
    enum LineE : long
    {
        LINE_AngleUnit = 1,
        LINE_DistanceDecimals = 2,
        LINE_CoordinateOrder = 3
    };

    DisplaySettingsControllerC();

    void OnF1Pressed() override { Close(GUI::EC_KEY_CONT); }
};
} // namespace ABL
