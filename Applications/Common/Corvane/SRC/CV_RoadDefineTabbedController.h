#pragma once
#include "GUI/TabbedControllerC.h"
#include "OBS/SubjectC.h"

namespace CV
{
// The tabbed define controller of the stringline and manual-slope methods.
class RoadDefineTabbedControllerC : public GUI::TabbedControllerC, public OBS::CommandC
{
public:
    RoadDefineTabbedControllerC();

    void Execute(long lEventId, long lArgument) override {}
    void OnF1Pressed() override;
};
} // namespace CV
