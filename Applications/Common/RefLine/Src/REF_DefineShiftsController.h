#pragma once
#include "GUI/ControllerC.h"

namespace REF
{
class DefineShiftsDialogC;
class RefLineModelC;

// The page of the line's shifts, opened from the line and segment pages without the
// rotation and from the quickline with it. F1 hands the values to the model and goes back
// to the opener with continue.
class DefineShiftsControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_SHIFTS = 1;

    DefineShiftsControllerC(RefLineModelC* poModel, bool bWithRotation);
    ~DefineShiftsControllerC() override;

    DefineShiftsDialogC* GetShiftsDialog() const { return m_poDialog; }

    void Setup() override;
    void OnF1Pressed() override;

private:
    DefineShiftsDialogC* m_poDialog = nullptr;
};
} // namespace REF
