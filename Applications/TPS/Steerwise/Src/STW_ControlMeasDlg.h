#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace STW
{
class ControlMeasModelC;

// The control measurement's screen: the point id of the next control point and the
// reflector height, framework lines bound to the model.
class ControlMeasDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit ControlMeasDlgC(ControlMeasModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;

private:
    GUI::ComboLineCtrlC* m_poPtIdCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReflHtCtrl = nullptr;
};
} // namespace STW
