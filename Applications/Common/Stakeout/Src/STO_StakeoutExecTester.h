#pragma once
#include "ABL/DefaultExecuteTesterC.h"

namespace STO
{
// The stake-out's execute tester: it answers as the framework's default tester does.
class StakeoutExecTesterC : public ABL::DefaultExecuteTesterC
{
public:
    using ABL::DefaultExecuteTesterC::DefaultExecuteTesterC;
    bool IsExecutable() override { return ABL::DefaultExecuteTesterC::IsExecutable(); }
};
} // namespace STO
