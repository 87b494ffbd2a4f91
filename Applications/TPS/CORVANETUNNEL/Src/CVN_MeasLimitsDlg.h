#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/SubjectC.h"
#include "OBS/SubjectC.h"

#include <functional>

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace CVN
{
class AngularLimitsModelC;

// The entry of one angular sector: its name, the readings where it starts and ends (taken
// with the laser pointer), whether it is scanned and its point spacing, which is switched
// off while the sector is not scanned. It edits the angular-limits model's edit buffer.
class MeasLimitsDlgC : public GUI::StandardDialogC, public GUI::ModelHandlerC, public OBS::CommandC
{
public:
    enum LineE : long
    {
        LINE_Name = 1,
        LINE_AngleStart = 2,
        LINE_AngleEnd = 3,
        LINE_Active = 4,
        LINE_DistIncrement = 5
    };
    static constexpr long CONTEXT_Number = 529;

    explicit MeasLimitsDlgC(AngularLimitsModelC* poModel);

    void OnDialogCreated() override;
    void OnDialogActivated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    // The focused line, announced on the focus subject.
    void SetCurrentLine(long lLineId) override;
    void Execute(long lEventId, long lParameter) override;

    // Into the focused angle line: the start line passes the focus on to the end line.
    void SetMeasuredAngle(double dAngle);
    // The input complete and consistent; the surveyor told what is not.
    bool ValidateInput(bool bShowMessages);
    // The focused angle line's value; 0 when no angle line has the focus.
    double GetFocusedAngle() const;
    long GetFocusedLine() const { return m_lFocusId; }
    OBS::SubjectC& GetFocusSubject() { return m_oFocusSubject; }

private:
    AngularLimitsModelC* Model() const;
    GUI::ComboLineCtrlC* AngleLine(long lId) const;
    void SwitchDistanceLine();

    GUI::ComboLineCtrlC* m_poName = nullptr;
    GUI::ComboLineCtrlC* m_poAngleStart = nullptr;
    GUI::ComboLineCtrlC* m_poAngleEnd = nullptr;
    GUI::CheckBoxCtrlC* m_poActive = nullptr;
    GUI::ComboLineCtrlC* m_poDistIncrement = nullptr;
    OBS::SubjectC m_oFocusSubject;
    long m_lFocusId = 0;
};
} // namespace CVN
