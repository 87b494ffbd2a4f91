#pragma once
#include "CV_MapCommandBase.h"

namespace CV
{
// The map key that switches the map to the next plot view.
class MapCommandSwitchViewC : public MapCommandBaseC
{
public:
    explicit MapCommandSwitchViewC(RoadBaseMapControllerC* poController) : MapCommandBaseC(poController) {}
    bool Run() override;
};
} // namespace CV
