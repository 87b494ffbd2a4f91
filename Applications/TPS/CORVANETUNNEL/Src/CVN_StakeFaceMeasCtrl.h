#pragma once
#include "CVN_TunnelMeasController.h"

namespace CVN
{
// The measuring controller of the face stake-out (51): the tunnel controller's keys, point
// iteration and automatic run; the face's own set-up comes with the face stake-out.
class StakeFaceMeasCtrlC : public TunnelMeasControllerC
{
public:
    StakeFaceMeasCtrlC();
};
} // namespace CVN
