#pragma once
#include "TBL/PositTelescopeControllerC.h"

namespace TBL
{
// The framework's face change: the positioning that turns the telescope into its other face.
class ChangeFaceControllerC : public PositTelescopeControllerC
{
public:
    ChangeFaceControllerC() : PositTelescopeControllerC(0, 1) {}
};
} // namespace TBL
