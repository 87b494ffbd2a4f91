#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace STW
{
class MachineConfigModelC;

// The machine configuration's measuring screen: the name of the point to measure, the
// reflector height, which counts only for the B points, and the reflector, which shows the
// instrument's whenever the screen is drawn but for the drawing right after the surveyor
// chose one.
class MachineConfigDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long ID_PointId = 1701;

    explicit MachineConfigDlgC(MachineConfigModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void OnWindowRefresh() override;
    // The reflector height is the surveyor's for the B points only.
    void SetBMode(bool bOn);

private:
    GUI::ComboLineCtrlC* m_poPtIdCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReflHtCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReflListCtrl = nullptr;
};
} // namespace STW
