#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
// What the screen shows while the instrument's sub-pixel mode is switched back before
// the application ends: the application's title over an empty page.
class ShutdownControllerC : public GUI::ControllerC
{
public:
    ShutdownControllerC();
};
} // namespace STW
