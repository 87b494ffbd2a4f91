#pragma once
#include "CV_RoadConfigDialogs.h"

namespace CVL
{
// The track-gauge device and where the prism sits on it.
class RailConfigGaugeDeviceControlsC : public CV::ConfiguratorControlsC
{
public:
    RailConfigGaugeDeviceControlsC();
};

// The Gauge device page of the rail configuration.
class RailConfigGaugeDeviceDialogC : public CV::BaseConfigDialogC
{
public:
    static constexpr long DLG_GaugeDevice = 206;

    RailConfigGaugeDeviceDialogC();

    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};
} // namespace CVL
