#pragma once
#include "GUI/ControllerC.h"

namespace GBL
{
// The framework's guard before GNSS measuring: with the receiver switched off it says so
// and ends with EC_KEY_ESC, so that measuring does not start; else it ends with
// EC_KEY_CONT.
class MeasStartControllerC : public GUI::ControllerC
{
public:
    static constexpr unsigned long TXT_ReceiverOff = 7515;

    MeasStartControllerC() = default;
    void OnControllerActivated() override;
};
} // namespace GBL
