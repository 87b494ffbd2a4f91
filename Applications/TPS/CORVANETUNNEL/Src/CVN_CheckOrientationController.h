#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
// The orientation check of the automatic face run (controller 2105). Until the check's own
// measuring comes with the face stake-out, it finds the orientation kept and closes with
// continue (1) as soon as it is activated.
class CheckOrientationControllerC : public GUI::ControllerC
{
public:
    static constexpr long EXIT_Continue = 1;

    CheckOrientationControllerC() = default;

    void OnControllerActivated() override;
};
} // namespace CVN
