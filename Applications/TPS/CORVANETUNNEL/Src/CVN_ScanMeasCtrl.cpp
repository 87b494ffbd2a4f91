#include "CVN_ScanMeasCtrl.h"

namespace CVN
{
ScanMeasCtrlC::ScanMeasCtrlC() = default;
} // namespace CVN
