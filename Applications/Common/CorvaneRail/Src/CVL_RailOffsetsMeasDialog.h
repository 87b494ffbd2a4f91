#pragma once
#include "CV_OffsetsMeasDialog.h"

namespace CVL
{
// The offsets page of a rail task: the defined offsets of the point to stake, typed or
// taken from a stored fix point (whose reference rail becomes the task's rail while it is
// used), and the pendulum (its switch and length), each change staking anew.
class RailOffsetsMeasDialogC : public CV::OffsetsMeasDialogC
{
public:
    enum LineE : long
    {
        LINE_OffsetSource = 13,
        LINE_FixPoint = 14,
        LINE_UsePendulum = 15,
        LINE_PendulumLength = 16
    };

    RailOffsetsMeasDialogC();

    long GetCtrlLineId(long lPosition) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    void UpdateCtrlStates() override;
    void UpdateCtrls() override;
    void OnCommand(long lEventId, long lArgument) override;
    void OnModelItemChanged(long lItemId, long lArgument) override;
    // The task's rail, kept to be given back when the fix point is no longer used.
    void OnDialogActivated() override;

private:
    // The fix point of line 14 becomes the defined offsets and the task's rail.
    void TakeFixPoint();
    // The rail the task had when the page came up, given back.
    void RestoreSavedRail();
    void ShowOffsetSource();

    int m_nSavedRail = 1;
};
} // namespace CVL
