#pragma once
#include "ABL/DefaultExecuteTesterC.h"

namespace CV
{
// Whether an offered extras command can run now, by the state of the measurement: a
// known position, a placed reference peg, the current design cross section. Made for
// one question and deleted after it; the command id and the framework's flag live in
// the framework part.
class ExtraMenuExecTesterC : public ABL::DefaultExecuteTesterC
{
public:
    ExtraMenuExecTesterC() = default;
    explicit ExtraMenuExecTesterC(long lCommandId) : ABL::DefaultExecuteTesterC(lCommandId) {}
    ExtraMenuExecTesterC(long lCommandId, short nFlag) : ABL::DefaultExecuteTesterC(lCommandId, nFlag) {}

    bool IsExecutable() override;
};
} // namespace CV
