#pragma once
#include "REF_ConfigPageDialog.h"

namespace REF
{
// The Graphics page: the build's orientation choice, the stake mode, the beep with its
// distance type and distance (greyed while the beep is off) and the bull's-eye. The build
// fills the orientation choice and places the lines (PlaceCtrls).
class GraphicsPageDialogC : public ConfigPageDialogC
{
public:
    enum LineE : long
    {
        LINE_Orientation = 1,
        LINE_StakeMode = 2,
        LINE_Beep = 3,
        LINE_BeepDistType = 4,
        LINE_BeepDist = 5,
        LINE_BullsEye = 6
    };

    GraphicsPageDialogC(long lTextModule, ConfigModelC* poModel);
    ~GraphicsPageDialogC() override;

    void Execute(long lEventId, long lLineId) override;
    // The build's orientation lines follow the chosen kind.
    virtual void OnOrientationChanged(long lEventId, long lArgument) = 0;
    void OnBeepChanged();
    void UpdateCtrls() override;
    void StoreCtrls() override;

    GUI::ComboLineCtrlC* GetOrientationCtrl() const { return m_poOrientCtrl; }
    GUI::ComboLineCtrlC* GetStakeModeCtrl() const { return m_poStakeModeCtrl; }

protected:
    // The orientation line, the build's line below it (when there is one), then the others.
    void PlaceCtrls(GUI::BaseCtrlC* poBelowOrientation);

    GUI::ComboLineCtrlC* m_poOrientCtrl;
    GUI::ComboLineCtrlC* m_poStakeModeCtrl;
    GUI::CheckBoxCtrlC* m_poBeepCtrl;
    GUI::ComboLineCtrlC* m_poBeepDistTypeCtrl;
    GUI::ComboLineCtrlC* m_poBeepDistCtrl;
    GUI::CheckBoxCtrlC* m_poBullsEyeCtrl;

private:
    bool m_bPlaced = false;
};
} // namespace REF
