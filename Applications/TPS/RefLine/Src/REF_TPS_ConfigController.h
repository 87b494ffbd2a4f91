#pragma once
#include "REF_SensorConfigController.h"

namespace GUI
{
class ControllerC;
}

namespace REF::TPS
{
class ConfigModelC;

// The settings of the reference-line applications with the total station: General,
// Checks, Design, Graphics (the last three for staking tasks only), Info and Log; the
// total station's items follow the reference-line items in part 0 of the set.
class TpsConfigControllerC : public REF::SensorConfigControllerC
{
public:
    // Without a model the controller makes one.
    TpsConfigControllerC(GUI::ControllerC* poParent, ConfigModelC* poModel, long lFlag);

    ConfigModelC* GetTpsConfigModel() const;
    // A set whose total-station items cannot all be read counts as none, like one whose
    // reference-line items break off.
    bool ReadConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;

private:
    void SetTpsDefaults();
};
} // namespace REF::TPS
