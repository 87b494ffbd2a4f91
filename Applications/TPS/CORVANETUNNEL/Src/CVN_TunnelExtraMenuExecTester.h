#pragma once
#include "ABL/DefaultExecuteTesterC.h"

namespace CVN
{
// Whether a tunnel extras command can run now: the jumbo position check once the position
// and what the guidance needs are known, the profiles' editor and export while scanning,
// the automatic face stake-out on a data job without jumbo guidance. Made for one question.
class TunnelExtraMenuExecTesterC : public ABL::DefaultExecuteTesterC
{
public:
    TunnelExtraMenuExecTesterC() = default;
    ~TunnelExtraMenuExecTesterC() override = default;

    bool IsExecutable() override;
};
} // namespace CVN
