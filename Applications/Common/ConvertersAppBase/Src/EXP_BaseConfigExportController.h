#pragma once
#include "GUI/ControllerC.h"

namespace EXP
{
class BaseConfigModelC;

// The settings page of the data kinds an export writes: F4 opens the point filter, whose
// F1 keeps what it shows in the settings' filter.
class BaseConfigExportControllerC : public GUI::ControllerC
{
public:
    static constexpr long CTL_PointFilter = 1;

    explicit BaseConfigExportControllerC(BaseConfigModelC* poConfigModel);

    void OnF4Pressed() override;
};
} // namespace EXP
