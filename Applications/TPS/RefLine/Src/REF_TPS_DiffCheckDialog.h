#pragma once
#include "STO_DiffCheckDialog.h"

namespace REF::TPS
{
class RefTpsStakeoutModelC;

// The difference check of staking to the line with the total station: beside the
// framework's lines the angle to turn and the distance (stake mode 0), or the offset and
// along-line differences to the line (stake mode 1, oriented to the line) or the left/right
// and in/out differences (other orientations), and a note of the height difference.
class RefTpsDiffCheckDialogC : public STO::DiffCheckDialogC
{
public:
    enum TokenE : unsigned long
    {
        TOK_DeltaAngle = 58,
        TOK_DeltaDistance = 59,
        TOK_DeltaAlongLine = 61,
        TOK_DeltaInOut = 62,
        TOK_DeltaOffset = 63,
        TOK_DeltaLeftRight = 64,
        TOK_DeltaHeight = 68,
        TOK_LimitExceeded = 188
    };
    static constexpr long LINE_HeightNote = 8;
    // The orientation to the reference line.
    static constexpr long ORI_ToLine = 11;

    explicit RefTpsDiffCheckDialogC(RefTpsStakeoutModelC* poModel);

    void LayoutControls(long lArgument, long lReserved) override;
    GUI::ComboLineCtrlC* CreateSensorLineA() override;
    GUI::ComboLineCtrlC* CreateSensorLineB() override;
    void UpdateCtrls() override;

private:
    // Null, reported, when the model is not the total station's reference-line one.
    RefTpsStakeoutModelC* GetRefTpsStakeModel() const;
    // The stake mode of the settings; -1 without them.
    long GetStakeMode() const;
    bool IsOrientedToLine() const;
    void ShowDeltaLines(RefTpsStakeoutModelC& oModel, long lStakeMode);
    void ShowHeightNote(RefTpsStakeoutModelC& oModel);
};
} // namespace REF::TPS
