#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace STO
{
class ConfigModelC;

// What the stake-out settings pages share: the settings model they edit, and how a line
// that depends on another is switched on and off.
class ConfigPageDialogC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    ConfigModelC* GetConfigModel() const;

protected:
    explicit ConfigPageDialogC(ConfigModelC* poModel);
    ~ConfigPageDialogC() override;

    // Enabled: read-write and not greyed out; disabled: neither.
    static void SetEnabled(GUI::BaseCtrlC* poCtrl, bool bEnabled);
    // Watches the line: a change comes to Execute with the line's id.
    void Watch(GUI::BaseCtrlC* poCtrl);
    // A setting written only when it differs by more than 1e-10.
    static bool Differs(double dA, double dB) { return dA - dB > 1e-10 || dB - dA > 1e-10; }
};
} // namespace STO
