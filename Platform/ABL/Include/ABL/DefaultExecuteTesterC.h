#pragma once
#include "UTL/ExecuteTesterI.h"

namespace ABL
{
// The framework's default execute tester: an application may always start.
class DefaultExecuteTesterC : public UTL::ExecuteTesterI
{
public:
    using UTL::ExecuteTesterI::ExecuteTesterI;
    bool IsExecutable() override { return true; }
};
} // namespace ABL
