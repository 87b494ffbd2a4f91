#pragma once
#include "CV_OffsetsMeasDialog.h"

namespace CVN
{
// The offsets page (20) of the profile check and the profile scan: the road's switch of the
// defined offsets, under the tunnel's text, with the horizontal and the vertical offset.
class TunnelOffsetsCheckMeasDialogC : public CV::OffsetsMeasDialogC
{
public:
    TunnelOffsetsCheckMeasDialogC() = default;
    ~TunnelOffsetsCheckMeasDialogC() override = default;

    long GetCtrlLineId(long lPosition) override;
    GUI::BaseCtrlC* CreateCtrl(long lLineId, unsigned short& unIndentation) override;
};
} // namespace CVN
