#pragma once
#include "ABL/DefaultExecuteTesterC.h"

namespace CVL
{
// Whether a rail extras command can run now: the second point of a two-point cant only
// in the check, once a first point was measured and while no second one is awaited.
class RailExtraMenuExecTesterC : public ABL::DefaultExecuteTesterC
{
public:
    bool IsExecutable() override;
};
} // namespace CVL
