#pragma once
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "GUI/TextCtrlC.h"

namespace STW
{
class ConfigModelC;

// The tie-point check's result: the verdict and the orientation, easting, northing and
// height differences (the coordinates in the surveyor's order); F4 closes it.
class TiepointCheckResultDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit TiepointCheckResultDialogC(ConfigModelC* poModel);

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void OnF4Pressed() override;

private:
    GUI::TextCtrlC* m_poCtrlStatus = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlDiffOri = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlDiffEast = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlDiffNorth = nullptr;
    GUI::ComboLineCtrlC* m_poCtrlDiffHeight = nullptr;
};
} // namespace STW
