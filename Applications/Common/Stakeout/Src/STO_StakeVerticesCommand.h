#pragma once
#include "STO_StakeSelectedPointCommand.h"

namespace STO
{
// The entry that stakes the vertices of the CAD line or polyline selected on the map,
// beginning with the first vertex imported.
class StakeVerticesCommandC : public StakeSelectedPointCommandC
{
public:
    using StakeSelectedPointCommandC::StakeSelectedPointCommandC;

protected:
    bool IsOffered(const GUI::MapItemC* poItem) const override;
};
} // namespace STO
