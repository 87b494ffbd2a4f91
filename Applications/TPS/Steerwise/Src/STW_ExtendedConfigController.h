#pragma once
#include "GUI/ControllerC.h"

namespace STW
{
class ConfigModelC;

// The extended configuration: the settings kept for the instrument in an archive of their
// own, outside every configuration set.
class ExtendedConfigControllerC : public GUI::ControllerC
{
public:
    static constexpr unsigned long ulARCHIVE = 1;
    static constexpr unsigned long ulVERSION = 4;

    explicit ExtendedConfigControllerC(ConfigModelC* poModel);

    // A missing archive or one of another version gives the defaults; true all the same.
    bool LoadExtendedConfig();
    bool StoreExtendedConfig();

private:
    ConfigModelC* GetConfigModel() const;
};
} // namespace STW
