#include "ABL/SetupStateC.h"

namespace ABL
{
namespace
{
SetupStateC& Current()
{
    static SetupStateC s_oState;
    return s_oState;
}
} // namespace

void SetupStateC::Read()
{
    *this = Current();
}

void SetupStateC::Write() const
{
    Current() = *this;
}

void SetupStateC::ResetCurrent()
{
    Current() = SetupStateC();
}
} // namespace ABL
