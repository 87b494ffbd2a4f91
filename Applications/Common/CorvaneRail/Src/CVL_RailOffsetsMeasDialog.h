#pragma once
#include "CV_OffsetsMeasDialog.h"

namespace CVL
{
// The offsets page of a rail task: the defined offsets of the point to stake and the
// pendulum (its switch and length), each change staking anew.
class RailOffsetsMeasDialogC : public CV::OffsetsMeasDialogC
{
public:
    enum LineE : long
    {
        LINE_UsePendulum = 15,
        LINE_PendulumLength = 16
    };

    RailOffsetsMeasDialogC();

    long GetCtrlLineId(long lPosition) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
    void UpdateCtrlStates() override;
    void UpdateCtrls() override;
    void OnCommand(long lEventId, long lArgument) override;
};
} // namespace CVL
