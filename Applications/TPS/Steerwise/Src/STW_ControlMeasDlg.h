#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace STW
{
class ControlMeasModelC;

// The control measurement's screen: the point id of the next control point, the reflector
// height and the reflector, framework lines bound to the model. The reflector line shows
// the instrument's reflector whenever the screen is drawn, but for the drawing right after
// the surveyor chose one.
class ControlMeasDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit ControlMeasDlgC(ControlMeasModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void OnWindowRefresh() override;

private:
    GUI::ComboLineCtrlC* m_poPtIdCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReflHtCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReflListCtrl = nullptr;
};
} // namespace STW
