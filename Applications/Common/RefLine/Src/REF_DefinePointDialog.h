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
// The point page: the line's name and start chainage, the point's distance or chainage
// (as the settings show stations; the other is kept in step), offset, and height offset
// or design height (height mode 2), and the increments with which F4 and F5 move the
// point: one on straights and one on tighter curves, and what follows a stored point.
// SHIFT F4 and SHIFT F5 go to the start and the end of the line or segment.
class DefinePointDialogC : public OBS::CommandC, public GUI::StandardDialogC, public RefLineModelHandlerC
{
public:
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_StartChainage = 2,
        LINE_Distance = 3,
        LINE_Chainage = 4,
        LINE_Offset = 5,
        LINE_HeightOffset = 6,
        LINE_UseIncrements = 7,
        LINE_Increment = 8,
        LINE_ActionAfterStoring = 9,
        LINE_DifferentIncrements = 10,
        LINE_CurveIncrement = 11,
        LINE_RadiusLimit = 12,
        LINE_DesignHeight = 13,
    };
    static constexpr long DIALOG_NUMBER = 442;
    // The dialog's own notice that the lines' states are to follow the boxes.
    static constexpr long EVT_STATES = 12;

    explicit DefinePointDialogC(RefLineModelC* poModel);
    ~DefinePointDialogC() override;

    void Execute(long lEventId, long lCtrlId) override;
    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;
    void OnShiftF4Pressed() override;
    void OnShiftF5Pressed() override;

    void StepDefinedPoint(bool bForward);

private:
    void CreateControls();
    void UpdateFunctionKeys(bool bChainageInput);
    void UpdateStates();
    void TakeDistance();
    void MoveTo(double dDistance);
    bool IsChainageInput() const;

    GUI::ComboLineCtrlC* m_poNameCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poStartChainageCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDistanceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poChainageCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poOffsetCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDesignHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHeightOffsetCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poUseIncrementsCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poIncrementCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poActionCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poDifferentIncrementsCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCurveIncrementCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poRadiusLimitCtrl = nullptr;
};
} // namespace REF
