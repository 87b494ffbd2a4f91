#pragma once
#include "GUI/ControllerC.h"

namespace SES
{
class ConfigModelC;
class SelectJobDialogC;

// The seismic stake-out's first screen: the data job whose seismic lines are staked. CONT
// goes on, QUIT leaves.
class SelectJobControllerC : public GUI::ControllerC
{
public:
    explicit SelectJobControllerC(ConfigModelC* poConfigModel);

    void Setup() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    void OnF1Pressed() override;
    void OnShiftF6Pressed() override;

private:
    SelectJobDialogC* m_poSelectJobDialog = nullptr;
    ConfigModelC* m_poConfigModel;
};
} // namespace SES
