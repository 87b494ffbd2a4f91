#pragma once
#include "REF_SensorConfigController.h"

namespace GUI
{
class ControllerC;
}

namespace REF::GPS
{
class ConfigModelC;

// The settings of the reference-line applications with the GNSS receiver: General,
// Checks, Design, Graphics (the last three for staking tasks only), Info and Log; the
// two orientation points follow the reference-line items in part 1 of the set.
class GpsConfigControllerC : public REF::SensorConfigControllerC
{
public:
    // Without a model the controller makes one.
    GpsConfigControllerC(GUI::ControllerC* poParent, ConfigModelC* poModel, long lFlag);

    ConfigModelC* GetGpsConfigModel() const;
    bool ReadConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;

private:
    void SetGpsDefaults();
};
} // namespace REF::GPS
