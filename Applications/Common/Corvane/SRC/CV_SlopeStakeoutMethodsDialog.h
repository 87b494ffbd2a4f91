#pragma once
#include "CV_RoadBaseDialog.h"

namespace GUI
{
class ComboBoxDynCtrlC;
}

namespace CV
{
// How the batter of a slope task is staked: the advanced slope stake-out on or off, the
// method among those offered, the batter side and the distances the method needs, and a
// picture of it. Every edit goes straight into the task.
class SlopeStakeoutMethodsDialogC : public RoadBaseDialogC
{
public:
    SlopeStakeoutMethodsDialogC();

    GUI::BaseCtrlC* CreateCtrl(unsigned short unLineId, bool& bIndent) override;
    unsigned short GetLineId(unsigned short unPosition) override;
    void OnCtrlEvent(long lEvent, unsigned short unLineId) override;
    void UpdateCtrls() override;

private:
    void FillMethodList(GUI::ComboBoxDynCtrlC& oList);
    // The lines below the list anew, after the method changed.
    void RebuildLines();
};
} // namespace CV
