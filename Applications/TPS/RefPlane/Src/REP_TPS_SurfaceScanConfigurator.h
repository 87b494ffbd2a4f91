#pragma once
#include "REP_TPS_ScanConfigurator.h"

namespace REP::TPS
{
// Scanning a surface, its spacings as angles.
class SurfaceScanConfiguratorC : public ScanConfiguratorC
{
};
} // namespace REP::TPS
