#pragma once
#include "GUI/ComboLineCtrlC.h"

namespace SAE
{
// The choice of what a column holds, in the order the surveyor looks for them.
class PointDataCombolineC : public GUI::ComboLineCtrlC
{
public:
    explicit PointDataCombolineC(long lId);
};
} // namespace SAE
