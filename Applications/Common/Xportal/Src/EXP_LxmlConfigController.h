#pragma once
#include "GUI/ControllerC.h"

namespace EXP
{
class LxmlConfigDialogC;
class LxmlModelC;

// The settings page of the LandXML export: F1 keeps what it shows, and the settings are
// stored for the next start; ESC leaves them as they were.
class LxmlConfigControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Config = 1;

    explicit LxmlConfigControllerC(LxmlModelC* poModel);

    void OnControllerActivated() override;
    void OnF1Pressed() override;

private:
    LxmlConfigDialogC* m_poDialog = nullptr;
};
} // namespace EXP
