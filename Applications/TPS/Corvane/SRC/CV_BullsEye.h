#pragma once
#include "GUI/BaseCtrlC.h"

namespace CV
{
// The bull's-eye guidance control of the stake page.
class BullsEyeC : public GUI::BaseCtrlC
{
public:
    static constexpr long CTRL_ID = 0;

    BullsEyeC() : GUI::BaseCtrlC(CTRL_ID) {}
    const char* GetKind() const override { return "bullseye"; }
};
} // namespace CV
