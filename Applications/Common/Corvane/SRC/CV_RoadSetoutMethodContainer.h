#pragma once
#include "CV_SetoutMethodContainer.h"

namespace CV
{
// The road's set-out methods; the road configuration owns it.
class RoadSetoutMethodContainerC : public SetoutMethodContainerC
{
public:
    RoadSetoutMethodContainerC() = default;
};
} // namespace CV
