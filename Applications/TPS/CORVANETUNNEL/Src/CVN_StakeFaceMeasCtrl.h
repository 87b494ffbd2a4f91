#pragma once
#include "CVN_TunnelMeasController.h"

namespace CVN
{
// The measuring controller of the face stake-out (51): the tunnel controller, which also
// tells the stake model of every completed measurement, so that a jumbo check asked for
// runs with the next position.
class StakeFaceMeasCtrlC : public TunnelMeasControllerC
{
public:
    StakeFaceMeasCtrlC();

    void OnMeasurementEvent(long lEvent, long lParameter) override;
};
} // namespace CVN
