#pragma once
#include "CV_RoadConfigDialogs.h"

namespace CVN
{
// Dialog id of the tunnel design page of the configuration.
constexpr long DLG_TC_TunnelDesign = 9;

// The lines of the tunnel's design, quality, TPS and tunnel design pages.
class TunnelConfigDesignControlsC : public CV::ConfiguratorControlsC
{
public:
    TunnelConfigDesignControlsC();
};

class TunnelConfigQualityControlsC : public CV::ConfiguratorControlsC
{
public:
    TunnelConfigQualityControlsC();
};

class TunnelConfigTpsControlsC : public CV::ConfiguratorControlsC
{
public:
    TunnelConfigTpsControlsC();
};

class TunnelConfigTunnelDesignControlsC : public CV::ConfiguratorControlsC
{
public:
    TunnelConfigTunnelDesignControlsC();
};

// Profile direction, profile plane, scan area and jumbo guidance.
class TunnelConfigTunnelDesignDialogC : public CV::BaseConfigDialogC
{
public:
    TunnelConfigTunnelDesignDialogC();
    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};

// The road's quality page with the profile check and its limit.
class TunnelConfigQualityDialogC : public CV::QualityPageDialogC
{
public:
    TunnelConfigQualityDialogC();
    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};
} // namespace CVN
