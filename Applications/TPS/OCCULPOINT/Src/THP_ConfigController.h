#pragma once
#include "ABL/AppConfigControllerC.h"

namespace THP
{
class ConfigDialogC;
class ConfigModelC;
class THPModelC;

// The configuration of the hidden point survey: its one page, F1 checking the rod's
// geometry before the values are taken over (the controller then closes with
// EXIT_Config when it was opened from the survey, else with CONT), SHIFT F5 the version
// page, SHIFT F6 quits. The settings are kept in the configuration set of 10160.
class ConfigControllerC : public ABL::AppConfigControllerC
{
public:
    static constexpr long MSG_DistanceMissing = 5305;
    static constexpr long MSG_RodTooShort = 5310;
    static constexpr long MSG_R1R3TooLong = 5304;
    static constexpr long EXIT_Config = 10;
    static constexpr long EXIT_Next = 11;

    explicit ConfigControllerC(THPModelC* poThpModel);

    bool ReadConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    bool StoreConfigData(long lKind, ConfigSetArchiveC* poArchive) override;
    using ABL::AppConfigControllerC::StoreConfigData;
    void OnControllerActivated() override;
    void OnActiveDialogClosed(long) override {}
    void OnF1Pressed() override;
    void OnShiftF5Pressed() override;
    void OnShiftF6Pressed() override;

    ConfigModelC* GetThpConfigModel() const;
    ConfigDialogC* GetConfigDialog() const { return m_pConfigDialog; }
    // F3 edits the display mask while one is chosen.
    void SetMaskKey(bool bMask);

private:
    // The first rule of the rod the page's values break, shown with its message and the
    // focus on its line; false when they keep all.
    bool ShowRodGeometryFault() const;

    ConfigDialogC* m_pConfigDialog = nullptr;
    THPModelC* m_poThpModel;
};
} // namespace THP
