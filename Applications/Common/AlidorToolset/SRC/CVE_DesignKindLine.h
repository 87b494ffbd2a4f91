#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace CVE
{
// The choice of the design kind: 1 road, 2 rail (a design with bloss transitions).
GUI::ComboLineCtrlC* NewDesignKindLine(long lId);
} // namespace CVE
