#pragma once
#include "UTL/ExecuteTesterI.h"

namespace REP
{
class RepMapControllerC;

// Switches its map between the plan and the view onto the plane; it can while the map
// has a plane to look onto.
class MapCommandSwitchViewC : public UTL::CommandI
{
public:
    explicit MapCommandSwitchViewC(RepMapControllerC* poController) : m_poController(poController) {}

    void Execute() override;
    bool IsExecutable() override;

private:
    RepMapControllerC* m_poController;
};
} // namespace REP
