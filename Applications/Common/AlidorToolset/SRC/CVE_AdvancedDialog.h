#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CVE
{
class ConfigModelC;

// The configuration's advanced page: how vertical parabolas are entered, and whether the
// plan and the profile are designed by their intersection points. The design switches
// cannot change while the plan or the profile is being edited.
class AdvancedDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_VtInput = 1,
        CTRL_VtPIDesign = 2,
        CTRL_HzPIDesign = 3
    };

    explicit AdvancedDialogC(ConfigModelC* poConfig);

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    // A changed vertical input choice is announced once on the configuration's notifier.
    void StoreCtrls() override;
    // What the editor is doing while the page is shown.
    void SetCurrentTask(short nTask) { m_nCurrentTask = nTask; }

private:
    GUI::ComboLineCtrlC* m_pVtInput = nullptr;
    GUI::CheckBoxCtrlC* m_pVtPIDesign = nullptr;
    GUI::CheckBoxCtrlC* m_pHzPIDesign = nullptr;
    short m_nCurrentTask = 1;
};
} // namespace CVE
