#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace STW
{
class MachineConfigModelC;

// The machine PC's result after the A points; F4 goes on with the B points.
class MachineConfigResultDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit MachineConfigResultDlgC(MachineConfigModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;

private:
    GUI::ComboLineCtrlC* m_poResultCtrl = nullptr;
};
} // namespace STW
