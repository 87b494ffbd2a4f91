#pragma once
#include "CV_SetoutMethodContainer.h"

namespace CV
{
// The road's seventeen set-out methods, registered in a fixed order (stringline,
// individual stringline, cross slope, slope, manual slope, individual manual slope,
// crown, layer, each stake then check, and last the DTM check); the road configuration
// owns it.
class RoadSetoutMethodContainerC : public SetoutMethodContainerC
{
public:
    RoadSetoutMethodContainerC();
};
} // namespace CV
