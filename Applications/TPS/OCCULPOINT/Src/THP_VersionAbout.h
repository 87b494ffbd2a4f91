#pragma once
#include "GUI/ControllerC.h"

namespace THP
{
// The version page's controller: F1 back to the configuration (EXIT_Back), SHIFT F6 quits.
class VersionAboutControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Version = 1;
    static constexpr long EXIT_Back = 11;

    VersionAboutControllerC();
    void OnF1Pressed() override;
    void OnShiftF6Pressed() override;
};
} // namespace THP
