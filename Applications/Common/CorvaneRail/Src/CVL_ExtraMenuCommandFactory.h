#pragma once
#include "ABL/FunctionCommandC.h"
#include "CVL_ExtraMenuExecTester.h"

namespace CVL
{
constexpr long CMD_Measure2ndPtSuperElev = 5090;

// The next measured position becomes the second point of a two-point cant.
void Measure2ndPtSuperElev();

// The rail check's extras command 5090, offered while a rail method checks.
class Measure2ndPtSuperElevFactoryC
    : public ABL::FunctionCommandFactoryC<&Measure2ndPtSuperElev, CMD_Measure2ndPtSuperElev, 65535, 696, 10040,
                                          RailExtraMenuExecTesterC>
{
public:
    bool IsAvailable() override;
};
} // namespace CVL
