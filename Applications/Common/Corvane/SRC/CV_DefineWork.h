#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// The choice of the set-out method; it ends with EC_KEY_CONT on F1 or with back.
class DefineWorkControllerC : public GUI::ControllerC
{
public:
    DefineWorkControllerC();

    void OnF1Pressed() override;
};
} // namespace CV
