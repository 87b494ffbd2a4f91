#pragma once
#include "ABL/BullsEyeDrawCtrlC.h"

namespace TBL
{
// The total station's bull's-eye: the framework's bull's-eye for positions measured by
// the instrument.
class BullsEyeDrawCtrlC : public ABL::BullsEyeDrawCtrlC
{
};
} // namespace TBL
