#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SAE
{
class ConfigModelC;
class PointDataCombolineC;

// The delimiter and the eight column contents of the ASCII export.
class ConfigDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long CTRL_Delimiter = 1;
    // Columns 1 to 8 are lines CTRL_FirstColumn to CTRL_FirstColumn + 7.
    static constexpr long CTRL_FirstColumn = 2;

    explicit ConfigDialogC(ConfigModelC* poConfigModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    ConfigModelC* GetConfigModel() const;

    GUI::ComboLineCtrlC* m_poDelimiterCtrl = nullptr;
    PointDataCombolineC* m_apoColumnCtrls[8] = {};
};
} // namespace SAE
