#pragma once
#include "GUI/ControllerC.h"

namespace TBL
{
// The framework's guard before measuring: without a station set-up it says so and ends
// with EC_KEY_ESC, so that measuring does not start; with one it ends with EC_KEY_CONT.
class MeasStartControllerC : public GUI::ControllerC
{
public:
    MeasStartControllerC() = default;
    void OnControllerActivated() override;
    static bool IsSetUp();
};
} // namespace TBL
