#pragma once
#include "REF_RefLineModelHandler.h"

#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace REF
{
class RefLineModelC;

// The shifts of the reference line: whether they apply, the shift across the line and the
// vertical one, and for a quickline its rotation. The value lines are hidden while the
// shifts are off; their values stay and are stored with the box.
class DefineShiftsDialogC : public OBS::CommandC, public GUI::StandardDialogC, public RefLineModelHandlerC
{
public:
    enum CtrlE : long
    {
        CTL_ApplyShifts = 1,
        CTL_LeftRightShift = 2,
        CTL_VerticalShift = 3,
        CTL_Rotation = 4
    };

    DefineShiftsDialogC(RefLineModelC* poModel, bool bWithRotation);
    ~DefineShiftsDialogC() override;

    void Execute(long lEventId, long lCtrlId) override;
    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;

private:
    void CreateCtrls();
    void OnApplyShiftsChanged(long lEventId);
    bool HasFixedCtrls() const;

    GUI::CheckBoxCtrlC* m_poApplyShiftsCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poLeftRightShiftCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poVerticalShiftCtrl = nullptr;
    bool m_bWithRotation;
    GUI::ComboLineCtrlC* m_poRotationCtrl = nullptr;
};
} // namespace REF
