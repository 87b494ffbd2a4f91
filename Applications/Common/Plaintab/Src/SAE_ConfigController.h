#pragma once
#include "GUI/ControllerC.h"

namespace SAE
{
class ConfigDialogC;
class ConfigModelC;

// The configuration of the ASCII export: F1 stores and keeps the choices, F5 shows the
// defaults (stored only by a later F1), SHIFT F5 names the application and its version.
class ConfigControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Config = 0;

    explicit ConfigControllerC(ConfigModelC* poConfigModel);

    void OnControllerActivated() override;
    void OnF1Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF5Pressed() override;

private:
    ConfigModelC* GetConfigModel() const;

    ConfigDialogC* m_poDialog = nullptr;
};
} // namespace SAE
