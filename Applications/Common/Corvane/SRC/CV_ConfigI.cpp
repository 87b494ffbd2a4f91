/*
 * Supplies the defaults for the optional operations: no define controllers, while method selection
 * and method switches are both offered.
 */
#include "CV_ConfigI.h"

namespace CV
{
ConfigI::ConfigI() = default;

ConfigI::~ConfigI() = default;

GUI::ControllerC* ConfigI::CreateDefineController()
{
    return nullptr;
}

GUI::ControllerC* ConfigI::CreateDefine2ndPanelController()
{
    return nullptr;
}

bool ConfigI::HasMethodSelection()
{
    return true;
}

bool ConfigI::HasMethodSwitches()
{
    return true;
}
} // namespace CV
