#pragma once
#include "STO_VisualAudioPageDialog.h"

namespace STO::TPS
{
// The total station's orientation, stake mode and beep page. Its orientations: the
// stake page's own kinds 7 (the default), 8, 9, 0 and 1, the last stored point (2), a
// point of the design or measurement job (3, 4) and a line of either (5, 6).
class TpsVisualAudioPageDialogC : public VisualAudioPageDialogC
{
public:
    TpsVisualAudioPageDialogC(long lApplType, ConfigModelC* poModel);
    ~TpsVisualAudioPageDialogC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;
};
} // namespace STO::TPS
