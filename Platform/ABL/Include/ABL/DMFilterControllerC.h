#pragma once
#include "GUI/ControllerC.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
class DMFilterDialogC;
class DMPointFilterSettingC;

// The framework's point filter: one page of the setting's lines; F1 writes them into the
// setting and ends with EC_KEY_CONT, ESC ends with EC_KEY_ESC and leaves the setting as
// it was. The job (null: none) names the reference point.
class DMFilterControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Filter = 1;

    DMFilterControllerC(const ODM::DbDatabaseC* poDatabase, DMPointFilterSettingC& oSetting);

    void OnF1Pressed() override;

private:
    DMFilterDialogC* m_poDialog = nullptr;
};
} // namespace ABL
