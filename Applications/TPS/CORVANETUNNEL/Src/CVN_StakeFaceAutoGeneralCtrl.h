#pragma once
#include "GUI/ControllerC.h"

namespace CVN
{
class StakeFaceAutoGeneralDlgC;

// The automatic face stake-out's general page: its settings are the stake model's items,
// read from set (10130, 13) when the page is made and written there only when the set-up
// is left with CONT.
class StakeFaceAutoGeneralCtrlC : public GUI::ControllerC
{
public:
    static constexpr long DLG_General = 1;
    static constexpr unsigned long CFG_SET_Settings = 13;

    StakeFaceAutoGeneralCtrlC();

    void OnControllerDeactivated(long lExitCode) override;

    // False, the items at their defaults, when the set is missing or of another version.
    static bool LoadSettings();
    static bool StoreSettings();
    StakeFaceAutoGeneralDlgC* GetGeneralDlg() const { return m_poDialog; }

private:
    StakeFaceAutoGeneralDlgC* m_poDialog = nullptr;
};
} // namespace CVN
