#pragma once
#include "REP_PlanePageDialog.h"

namespace GUI
{
class RadioButtonCtrlC;
}

namespace REP
{
// How the plane's grid is turned: along its fall line, or towards a point.
class OrientationPageDialog : public PlanePageDialogC
{
public:
    explicit OrientationPageDialog(DefineReferencePlaneModelC* poModel);

    void UpdateCtrls() override;

private:
    GUI::RadioButtonCtrlC* m_poFallLineRadioButton = nullptr;
};
} // namespace REP
