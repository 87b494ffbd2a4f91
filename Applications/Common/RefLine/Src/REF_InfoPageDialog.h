#pragma once
#include "REF_ConfigPageDialog.h"

#include <array>

namespace ABL
{
class DisplayMaskCtrlC;
}

namespace REF
{
// The Info page: whether the stake-out shows a display mask and which, the task the
// layout belongs to, and the 16 lines of the info page chosen among the descriptions of
// the task's group. F4 clears the lines, F5 brings the group's default back.
class InfoPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_UseDisplayMask = 1,
        LINE_TaskName = 2,
        LINE_First = 10
    };

    InfoPageDialogC(long lTextModule, ConfigModelC* poModel);

    void Execute(long lEventId, long lLineId) override;
    void OnDisplayMaskChanged();
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;

    GUI::ComboLineCtrlC* GetLineCtrl(size_t nLine) const { return m_apoLineCtrls[nLine]; }
    ABL::DisplayMaskCtrlC* GetDisplayMaskCtrl() const { return m_poDisplayMaskCtrl; }

private:
    void ShowTaskName(long lTask);
    void FillLineChoices(const ConfigModelC& oModel);

    GUI::CheckBoxCtrlC* m_poUseDisplayMaskCtrl;
    ABL::DisplayMaskCtrlC* m_poDisplayMaskCtrl = nullptr;
    GUI::ComboLineCtrlC* m_pEdtTaskName;
    std::array<GUI::ComboLineCtrlC*, 16> m_apoLineCtrls{};
    // The task the line choices were filled for; none at first.
    long m_lFilledTask = -1;
};
} // namespace REF
