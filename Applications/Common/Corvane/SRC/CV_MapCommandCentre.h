#pragma once
#include "CV_MapCommandBase.h"

namespace CV
{
// The map key that centres the map on the page's position.
class MapCommandCentreC : public MapCommandBaseC
{
public:
    explicit MapCommandCentreC(RoadBaseMapControllerC* poController) : MapCommandBaseC(poController) {}
    bool Run() override;
};
} // namespace CV
