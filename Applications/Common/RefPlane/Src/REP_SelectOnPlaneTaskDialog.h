#pragma once
#include "GUI/StandardDialogC.h"

namespace GUI
{
class RadioButtonCtrlC;
}

namespace REP
{
// What to do on the plane: its task, editing the plane or ending the task. It opens on the
// task whatever was chosen before.
class SelectOnPlaneTaskDialogC : public GUI::StandardDialogC
{
public:
    enum ChoiceE : long
    {
        CHOICE_Edit = 1,
        CHOICE_Task = 2,
        CHOICE_End = 3,
    };
    static constexpr long LINE_Task = 2;
    static constexpr long LINE_Edit = 3;
    static constexpr long LINE_End = 4;

    long GetSelectedTask() const;
    void SetSelectedTask(long lChoice);
    void OnDialogActivated() override;

protected:
    SelectOnPlaneTaskDialogC(unsigned long ulTitle, unsigned long ulTask, unsigned long ulEnd);

private:
    GUI::RadioButtonCtrlC* m_poRadioEdit;
};
} // namespace REP
