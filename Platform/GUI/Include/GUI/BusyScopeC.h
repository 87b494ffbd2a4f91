#pragma once
#include "GUI/BusyIndicatorC.h"

namespace GUI
{
// The busy indicator for a scope, built with the framework's flag (non-zero: shown).
class BusyScopeC : public BusyIndicatorC
{
public:
    explicit BusyScopeC(int nShow) : BusyIndicatorC(nShow != 0) {}
};
} // namespace GUI
