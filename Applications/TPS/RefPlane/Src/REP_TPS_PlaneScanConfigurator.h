#pragma once
#include "REP_TPS_ScanConfigurator.h"

namespace REP::TPS
{
// Scanning a grid on the plane, its spacings in metres along the plane's axes.
class PlaneScanConfiguratorC : public ScanConfiguratorC
{
};
} // namespace REP::TPS
