#pragma once
#include "REF_ConfigController.h"

namespace GUI
{
class ControllerC;
}

namespace REF::GPS
{
class ConfigModelC;
class RefGpsGraphicsPageDialogC;

// The settings of the reference-line applications with the GNSS receiver: General,
// Checks, Design, Graphics (the last three for staking tasks only), Info and Log; the
// two orientation points follow the reference-line items in part 1 of the set.
class GpsConfigControllerC : public REF::ConfigControllerC
{
public:
    static constexpr short PAGE_GRAPHICS = 3;

    // Without a model the controller makes one.
    GpsConfigControllerC(GUI::ControllerC* poParent, ConfigModelC* poModel, long lFlag);

    ConfigModelC* GetGpsConfigModel() const;
    bool ReadConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lPart, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
    // An orientation to a point needs the point before anything is stored.
    void OnF1Pressed() override;

    bool HasStakePages() const { return m_bStakePages; }

private:
    void AddPages();
    void SetGpsDefaults();
    RefGpsGraphicsPageDialogC* GetGraphicsPage() const;

    bool m_bStakePages = false;
};
} // namespace REF::GPS
