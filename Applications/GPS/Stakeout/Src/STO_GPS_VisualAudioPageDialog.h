#pragma once
#include "STO_VisualAudioPageDialog.h"

namespace STO::GPS
{
// The receiver's orientation, stake mode and beep page. Its orientations: north (0),
// the sun (10), the last stored point (2), a point of the design or measurement job
// (3, 4), a line of either (5, 6) and the receiver's own kind 1.
class StoGpsVisualAudioPageDialogC : public VisualAudioPageDialogC
{
public:
    StoGpsVisualAudioPageDialogC(long lApplType, ConfigModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;
};
} // namespace STO::GPS
