#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace STW
{
class ControlMeasModelC;

// The machine PC's results for a control point, shown only: two values, the point it
// names, its code and two more values.
class ControlMeasResultDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit ControlMeasResultDlgC(ControlMeasModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;

private:
    GUI::ComboLineCtrlC* m_apoValueCtrl[4] = {};
    GUI::ComboLineCtrlC* m_poTextCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCodeCtrl = nullptr;
};
} // namespace STW
