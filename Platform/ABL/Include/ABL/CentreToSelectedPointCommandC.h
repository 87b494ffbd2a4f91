#pragma once
#include "UTL/ExecuteTesterI.h"

namespace ABL
{
class MapDialogC;

// The map toolbar's command that centres the map on the one point selected on its layers.
class CentreToSelectedPointCommandC : public UTL::CommandI
{
public:
    explicit CentreToSelectedPointCommandC(MapDialogC* poMap) : m_poMap(poMap) {}

    void Execute() override { CentreOnSelection(); }
    // Only while exactly one point is selected.
    bool IsExecutable() override;
    // False (nothing changes) unless exactly one point is selected and it has a position.
    bool CentreOnSelection();

private:
    MapDialogC* m_poMap;
};
} // namespace ABL
