#pragma once
#include "GUI/ControllerC.h"

namespace GUI
{
// A controller whose screen is a set of tabbed pages.
class TabbedControllerC : public ControllerC
{
};
} // namespace GUI
