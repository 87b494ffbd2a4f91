#pragma once
#include "UTL/ExecuteTesterI.h"

namespace REP
{
class CalcOffsetMapControllerC;

// Centres its map on the point chosen for the comparison; it can while the map is there.
class MapCommandCentreC : public UTL::CommandI
{
public:
    explicit MapCommandCentreC(CalcOffsetMapControllerC* poController) : m_poController(poController) {}
    void Execute() override;
    bool IsExecutable() override;

private:
    CalcOffsetMapControllerC* m_poController;
};
} // namespace REP
