#pragma once
#include "STO_DeltaValue.h"
#include "STO_DiffCheckDialog.h"

namespace STO::TPS
{
class TpsStakeoutModelC;

// The total station's difference check page: beside the framework's lines, the angle to
// turn and the distance along the sight (stake mode 0), or how far in or out and left or
// right (stake mode 1), labelled by the sign of the way to go.
class TpsDiffCheckDialogC : public DiffCheckDialogC
{
public:
    // The stake-out texts of the sensor's lines.
    enum TokenE : unsigned long
    {
        TOK_Angle = 191,
        TOK_Distance = 181
    };
    static constexpr long ORI_Mirrored = 8;

    explicit TpsDiffCheckDialogC(TpsStakeoutModelC* poModel);

    GUI::ComboLineCtrlC* CreateSensorLineA() override;
    GUI::ComboLineCtrlC* CreateSensorLineB() override;
    void UpdateCtrls() override;

    // The label of an in/out or left/right difference by its sign: the way to go, turned
    // round by the mirrored orientation; out and right for none.
    static unsigned long InOutLabel(const DeltaValueC& oDelta, bool bMirrored);
    static unsigned long LeftRightLabel(const DeltaValueC& oDelta, bool bMirrored);

    // Null, reported, when the model is not the total station's.
    TpsStakeoutModelC* GetTpsStakeModel() const;

private:
    void ShowSensorLines();
};
} // namespace STO::TPS
