#pragma once
#include "GUI/ControllerC.h"

namespace CV
{
// Gives a define controller its page and its continue key.
void SetupDefinePage(GUI::ControllerC& oController);

// The define controller (id 2018): what is to be staked or checked before measuring.
// It ends with EC_KEY_CONT on F1, or with back or quit.
class DefineControllerC : public GUI::ControllerC
{
public:
    DefineControllerC();

    void OnF1Pressed() override;
};
} // namespace CV
