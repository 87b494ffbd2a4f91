#pragma once
#include "STO_DiffCheckDialog.h"

namespace STO::GPS
{
class StoGpsStakeoutModelC;

// The receiver's difference check page: beside the framework's lines, the direction and
// the plan distance (stake mode 0), or how far in or out and left or right (stake mode
// 1), labelled by the sign of the way to go.
class StoGpsDiffCheckDialogC : public DiffCheckDialogC
{
public:
    enum TokenE : unsigned long
    {
        TOK_Direction = 95,
        TOK_Distance = 143
    };

    explicit StoGpsDiffCheckDialogC(StoGpsStakeoutModelC* poModel);

    GUI::ComboLineCtrlC* CreateSensorLineA() override;
    GUI::ComboLineCtrlC* CreateSensorLineB() override;
    void UpdateCtrls() override;

    // Null, reported, when the model is not the receiver's.
    StoGpsStakeoutModelC* GetGpsStakeModel() const;

private:
    void ShowSensorLines();
};
} // namespace STO::GPS
