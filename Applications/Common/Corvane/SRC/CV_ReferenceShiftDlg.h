#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CV
{
class ReferenceShiftControllerC;
class ReferenceShiftModelC;

// The reference shift: on or off, the reference segment by its left line (its list key
// opens the map), its right line, the mode and the distance.
class ReferenceShiftDlgC : public OBS::CommandC, public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    static constexpr long DLG_EX_RefShift = 26;
    enum CtrlIdE : long
    {
        CTRL_ShiftOn = 1,
        CTRL_LeftLine = 2,
        CTRL_RightLine = 3,
        CTRL_ShiftMode = 4,
        CTRL_Distance = 5
    };

    explicit ReferenceShiftDlgC(ReferenceShiftControllerC* poOwner);
    ~ReferenceShiftDlgC() override;

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void OnDialogDeactivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void Execute(long lEventId, long lArgument) override;

private:
    void OnCtrlEvent(long lEventId, long lCtrlId);
    void OnShiftToggled(ReferenceShiftModelC& oModel);
    void OnLeftLineChosen(ReferenceShiftModelC& oModel);
    void ShowRightLine(const ReferenceShiftModelC& oModel);
    void FillSegmentList(ReferenceShiftModelC& oModel);
    ReferenceShiftModelC* GetShiftModel() const;

    ReferenceShiftControllerC* m_poOwner;
    GUI::CheckBoxCtrlC* m_poShiftOn = nullptr;
    GUI::ComboLineCtrlC* m_poLeftLine = nullptr;
    GUI::ComboLineCtrlC* m_poRightLine = nullptr;
    GUI::ComboLineCtrlC* m_poShiftMode = nullptr;
    GUI::ComboLineCtrlC* m_poDistance = nullptr;
};
} // namespace CV
