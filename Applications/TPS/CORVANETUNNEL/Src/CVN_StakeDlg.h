#pragma once
#include "CV_StakeMeasDialog.h"

namespace CVN
{
// The stake page (21) of the face and the profile stake-out: the measured chainage, the
// measured offset from the centreline and the distance to the tangent point, apart.
class StakeDlgC : public CV::StakeMeasDialogC
{
public:
    static constexpr long HELP_ID = 526;

    StakeDlgC();

    long GetLineId(long lIndex) override;
};
} // namespace CVN
