#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
class AngularLimitsModelC;

// The second define panel of a profile scan with angular limits (controller 2019). Until the
// editing of the limits comes with the profile scan, it keeps the limits as they are and
// closes with continue (1) as soon as it is activated, so that measuring follows.
class AngularLimitisCtrlC : public GUI::ControllerC
{
public:
    static constexpr long EXIT_Continue = 1;

    explicit AngularLimitisCtrlC(AngularLimitsModelC* poModel);

    void OnControllerActivated() override;
};
} // namespace CVN
