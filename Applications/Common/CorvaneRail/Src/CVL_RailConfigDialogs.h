#pragma once
#include "CV_RoadConfigDialogs.h"

namespace CVL
{
// The road Design page's lines a track keeps: working corridor, tangent points and the
// line extension.
class RailConfigDesignControlsC : public CV::ConfiguratorControlsC
{
public:
    RailConfigDesignControlsC();
};

// The track's own settings: gauge, cant, heights, chainages and the reflector height.
class RailConfigRailDesignControlsC : public CV::ConfiguratorControlsC
{
public:
    RailConfigRailDesignControlsC();
};

// The Rail design page of the rail configuration.
class RailConfigRailDesignDialogC : public CV::BaseConfigDialogC
{
public:
    RailConfigRailDesignDialogC();

    GUI::BaseCtrlC* CreateCtrl(long lItemId) override;
};
} // namespace CVL
