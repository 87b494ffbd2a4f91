#pragma once
#include "STO_ConfigPageDialog.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace STO
{
// The Heights page: the design height typed by hand, and a height offset offered only
// while it is used.
class HeightsPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_UseDesignHeight = 1,
        LINE_UseHeightOffset = 2,
        LINE_HeightOffset = 3
    };

    HeightsPageDialogC(long lApplType, ConfigModelC* poModel);

    void Execute(long lEventId, long lLineId) override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnHeightOffsetChanged();

private:
    GUI::CheckBoxCtrlC* m_poUseDesignHeightCtrl;
    GUI::CheckBoxCtrlC* m_poUseHeightOffsetCtrl;
    GUI::ComboLineCtrlC* m_poHeightOffsetCtrl;
};
} // namespace STO
