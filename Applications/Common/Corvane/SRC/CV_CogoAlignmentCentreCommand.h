#pragma once
#include "UTL/ExecuteTesterI.h"

namespace ABL
{
class GraphicsLayerC;
}

namespace CV
{
// The plot's toolbar command: centres the map on the one plotted point selected.
class CogoAlignmentCentreCommandC : public UTL::CommandI
{
public:
    explicit CogoAlignmentCentreCommandC(ABL::GraphicsLayerC* poLayer) : m_poLayer(poLayer) {}

    void Execute() override { Centre(); }
    bool IsExecutable() override { return m_poLayer != nullptr; }
    // 1 when the map was centred, else 0 (no point or several selected, or no map).
    int Centre();

private:
    ABL::GraphicsLayerC* m_poLayer;
};
} // namespace CV
