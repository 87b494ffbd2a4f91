#include "CVN_StakeFaceMeasCtrl.h"

namespace CVN
{
StakeFaceMeasCtrlC::StakeFaceMeasCtrlC() = default;
} // namespace CVN
